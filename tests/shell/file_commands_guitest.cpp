// The File menu's commands, as the menu, the keys and the toolbar give them
// to the main frame.
#include <gtest/gtest.h>
#include <wx/aui/aui.h>
#include <wx/filehistory.h>
#include <algorithm>

#include "editor/ui/corvane_doc.h"
#include "editor/ui/open_source_documents.h"
#include "support/file_dialog_answers.h"
#include "support/main_frame_fixture.h"

namespace corvane {
namespace {

class FileCommandsTest : public test::MainFrameFixture {
  protected:
    // A command as a menu item or key sends it to the frame.
    void Command(int id) {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(frame_);
        frame_->ProcessWindowEvent(event);
        Settle();
    }
    // A click on the toolbar button of the command.
    void ToolbarClick(const char* bar, int id) {
        auto* tools =
            dynamic_cast<wxAuiToolBar*>(wxAuiManager::GetManager(frame_)->GetPane(bar).window);
        ASSERT_NE(tools, nullptr);
        ASSERT_NE(tools->FindTool(id), nullptr);
        wxCommandEvent event(wxEVT_TOOL, id);
        event.SetEventObject(tools);
        tools->ProcessWindowEvent(event);
        Settle();
    }
};

TEST_F(FileCommandsTest, OpenAsksWithTheSharedDialogAndOpensASolutionAsOne) {
    CreateFrame();
    test::FileDialogAnswers answers;
    const std::string source = dir_ / "notes.c";
    test::WriteFileBytes(source, "int notes;\n");
    answers.Choose(source);
    Command(wxID_OPEN);
    EXPECT_EQ(answers.Titles(), std::vector<std::string>{"Open Document In Corvane"});
    ASSERT_EQ(OpenSourceDocuments(*manager_).size(), 1u);
    EXPECT_EQ(OpenSourceDocuments(*manager_)[0]->Path(), source);

    std::filesystem::copy(CORVANE_SOURCE_DIR "/examples/kestrel-blinky", dir_.path() / "blinky",
                          std::filesystem::copy_options::recursive);
    answers.Choose(dir_ / "blinky/kestrel-blinky.esl");
    ToolbarClick("Standard", wxID_OPEN);
    EXPECT_EQ(answers.Titles().size(), 2u);
    EXPECT_TRUE(
        WaitFor([&] { return frame_->Solutions().IsSolutionOpen(); }, "the solution to open"));
    EXPECT_EQ(frame_->Solutions().SolutionPath(), dir_ / "blinky/kestrel-blinky.esl");
    for (CCorvaneDoc* doc : OpenSourceDocuments(*manager_))
        EXPECT_NE(doc->Path(), dir_ / "blinky/kestrel-blinky.esl") << "not opened as text";
}

TEST_F(FileCommandsTest, RecentFilesOpenThroughTheSameRouteAndAFailedOneLeaves) {
    CreateFrame();
    std::filesystem::copy(CORVANE_SOURCE_DIR "/examples/kestrel-blinky", dir_.path() / "blinky",
                          std::filesystem::copy_options::recursive);
    wxFileHistory& history = *manager_->GetFileHistory();
    history.AddFileToHistory(wxString::FromUTF8(dir_ / "gone.c"));
    history.AddFileToHistory(wxString::FromUTF8(dir_ / "blinky/kestrel-blinky.esl"));

    const std::string solution = dir_ / "blinky/kestrel-blinky.esl";
    Command(wxID_FILE1);  // the newest entry
    EXPECT_TRUE(
        WaitFor([&] { return frame_->Solutions().IsSolutionOpen(); }, "the solution to open"));
    for (CCorvaneDoc* doc : OpenSourceDocuments(*manager_))
        EXPECT_NE(doc->Path(), solution) << "not opened as text";

    auto entries = [&] {
        std::vector<std::string> files;
        for (size_t i = 0; i < history.GetCount(); ++i)
            files.push_back(history.GetHistoryFile(i).utf8_string());
        return files;
    };
    const auto before = entries();
    const auto gone = std::find(before.begin(), before.end(), dir_ / "gone.c");
    ASSERT_NE(gone, before.end());
    Command(wxID_FILE1 + static_cast<int>(gone - before.begin()));
    auto after = before;
    after.erase(after.begin() + (gone - before.begin()));
    EXPECT_EQ(entries(), after);
    ASSERT_EQ(sink_->Messages().size(), 1u);
    EXPECT_NE(sink_->Messages()[0].find("gone.c"), std::string::npos);
}

}  // namespace
}  // namespace corvane
