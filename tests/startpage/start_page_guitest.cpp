// The start page in a real main frame: what it shows, and what its links
// and buttons do when clicked.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/html/htmlcell.h>
#include <wx/statusbr.h>

#include <filesystem>
#include <memory>

#include "shell/frame_commands.h"
#include "shell/recent_lists.h"
#include "shell/ui/command_ids.h"
#include "shell/ui/main_frame.h"
#include "startpage/start_page_file.h"
#include "startpage/ui/frame_start_page.h"
#include "startpage/ui/start_page_doc.h"
#include "startpage/ui/start_page_view.h"
#include "startpage/ui/start_page_window.h"
#include "support/dialog_hook.h"
#include "support/file_dialog_answers.h"
#include "support/main_frame_fixture.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

// Drives a real frame through the base fixture. Recent entries and settings go in before
// CreateFrame(), the page is opened after it, and Settle() lets pending work run before the result
// is looked at.
class StartPageGuiTest : public test::MainFrameFixture {
  protected:
    // Takes away the whole user root, not just the page. A root that does not exist is no error
    // for remove_all.
    void SetUp() override {
        MainFrameFixture::SetUp();
        // Every test starts without a page on disk.
        fs::remove_all(StartPageUserRoot());
    }
    // The position becomes part of the entry name, so position 2 is stored as "file2". Numbering
    // starts at 1.
    void AddRecentFile(int position, const std::string& path) {
        store_.PutText(kRecentFileSection, "file" + std::to_string(position), path);
    }
    void AddRecentSolution(int position, const std::string& path) {
        store_.PutText(kRecentSolutionSection, "file" + std::to_string(position), path);
    }

    // Picks the pages out by their dynamic type, which leaves source documents out. The pointers
    // are borrowed from the document manager and are valid only while the pages stay open.
    std::vector<CStartPageDoc*> StartPages() const {
        std::vector<CStartPageDoc*> pages;
        for (wxDocument* doc : manager_->GetDocumentsVector())
            if (auto* page = dynamic_cast<CStartPageDoc*>(doc)) pages.push_back(page);
        return pages;
    }
    CStartPageWindow& Html(CStartPageDoc& page) {
        auto* view = dynamic_cast<CStartPageView*>(page.GetFirstView());
        EXPECT_NE(view, nullptr);
        return *view->Html();
    }
    // The page's text as the window shows it.
    std::string ShownText(CStartPageDoc& page) {
        // ToText() gives the laid out text without tags, so a path is found here in its plain form
        // and not with entities.
        return std::string(Html(page).ToText().utf8_str());
    }

    // Clicks the link whose address is href, as the mouse would, and lets
    // what it started run.
    void ClickLink(CStartPageDoc& page, const std::string& href) {
        CStartPageWindow& html = Html(page);
        const wxHtmlCell* cell = FindLinkCell(html.GetInternalRepresentation(), href);
        ASSERT_NE(cell, nullptr) << href;
        // A cell's position counts from the top of the page, but a mouse event counts from the top
        // of the window, so the scroll offset has to be taken off. One pixel in and half the
        // height down lands inside the cell: a cell at (10, 40) that is 16 high is clicked at (11,
        // 48), or at (11, 18) when the page is scrolled down by 30 pixels.
        const wxPoint at =
            html.CalcScrolledPosition(cell->GetAbsPos() + wxPoint(1, cell->GetHeight() / 2));
        // Press and release go straight to the window's handlers, so the real pointer is not
        // moved. The button counts as held only in the first of the two events.
        for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
            wxMouseEvent click(type);
            click.SetPosition(at);
            click.m_leftDown = type == wxEVT_LEFT_DOWN;
            click.SetEventObject(&html);
            html.ProcessWindowEvent(click);
        }
        Settle();
    }
    // Searches depth first: the loop walks the siblings and the recursion enters the children of
    // each, ending at a null first child. The first cell that reports the address is returned, so
    // of two links with the same address the earlier one is clicked.
    static const wxHtmlCell* FindLinkCell(const wxHtmlCell* cell, const std::string& href) {
        for (; cell; cell = cell->GetNext()) {
            if (const wxHtmlLinkInfo* link = cell->GetLink();
                link && link->GetHref().utf8_string() == href)
                return cell;
            if (const wxHtmlCell* found = FindLinkCell(cell->GetFirstChild(), href)) return found;
        }
        return nullptr;
    }
    // Presses the page's button with the given label.
    void PressButton(CStartPageDoc& page, const std::string& label) {
        // The buttons are real controls placed as children of the HTML window, not cells of the
        // page, so they are looked up by label among its children.
        wxButton* button = nullptr;
        for (wxWindow* child : Html(page).GetChildren())
            if (auto* b = dynamic_cast<wxButton*>(child); b && b->GetLabel() == label) button = b;
        ASSERT_NE(button, nullptr) << label;
        // The event carries the button's id and object, as a real press does, and being a command
        // event it can travel up from the button to its parents.
        wxCommandEvent press(wxEVT_BUTTON, button->GetId());
        press.SetEventObject(button);
        button->ProcessWindowEvent(press);
        Settle();
    }
    // Sends the command to the frame as a menu choice without opening a menu. Command numbers are
    // not toolkit ids, so they are translated first.
    void RunCommand(int command) {
        wxCommandEvent run(wxEVT_MENU, WxIdOfCommand(command));
        frame_->ProcessWindowEvent(run);
        Settle();
    }
    // Keeps the order in which OpenSourceDocuments() lists the documents. The file link test
    // compares whole lists and counts on that being the order of opening.
    std::vector<std::string> OpenSourcePaths() const {
        std::vector<std::string> paths;
        for (CCorvaneDoc* doc : OpenSourceDocuments(*manager_)) paths.push_back(doc->Path());
        return paths;
    }
    // Works on a copy, so whatever is written beside the solution lands in dir_ and not in the
    // source tree.
    fs::path CopyExampleSolution() {
        fs::copy(CORVANE_SOURCE_DIR "/examples/kestrel-blinky", dir_.path() / "blinky",
                 fs::copy_options::recursive);
        return dir_.path() / "blinky/kestrel-blinky.esl";
    }
    static std::string PageFile() { return StartPageUserRoot() + kStartPageFileName; }
};

TEST_F(StartPageGuiTest, StartWithoutAFileShowsThePageWithTheRecentEntries) {
    AddRecentFile(1, dir_ / "main.c");
    AddRecentFile(2, dir_ / "my dir/util.h");
    AddRecentSolution(1, dir_ / "blinky.esl");
    CreateFrame();
    ASSERT_TRUE(frame_->StartPage().ShowAtStartup(""));
    Settle();

    auto pages = StartPages();
    ASSERT_EQ(pages.size(), 1u);
    // The page is the only document, with no empty source window beside it, and it stays out of
    // the manager's file history.
    ASSERT_EQ(manager_->GetDocumentsVector().size(), 1u);
    EXPECT_EQ(pages[0]->GetTitle(), "Start Page");
    EXPECT_EQ(manager_->GetFileHistory()->GetCount(), 0u);
    const std::string shown = ShownText(*pages[0]);
    for (const std::string& text : {std::string("Recent Files"), std::string("Recent Solutions"),
                                    dir_ / "main.c", dir_ / "my dir/util.h", dir_ / "blinky.esl"})
        EXPECT_NE(shown.find(text), std::string::npos) << text;
    // The script and style blocks are not shown as text.
    EXPECT_EQ(shown.find("cell_rollover"), std::string::npos);
    EXPECT_EQ(shown.find("nmsw_MyStyle"), std::string::npos);
    // The file on disk and the text held by the document have to be the same page.
    EXPECT_EQ(test::ReadFileBytes(PageFile()), pages[0]->PageText());
}

TEST_F(StartPageGuiTest, StartWithAFileOpensItAndNoPage) {
    test::WriteFileBytes(dir_.path() / "main.c", "int main(void) { return 0; }\n");
    CreateFrame();
    ASSERT_TRUE(frame_->StartPage().ShowAtStartup(dir_ / "main.c"));
    Settle();
    EXPECT_TRUE(StartPages().empty());
    EXPECT_EQ(OpenSourcePaths(), std::vector<std::string>{dir_ / "main.c"});
    // False is the answer for a named file that cannot be opened, and no page is expected to make
    // up for it.
    EXPECT_FALSE(frame_->StartPage().ShowAtStartup(dir_ / "missing.c"));
}

TEST_F(StartPageGuiTest, SwitchedOffNoPageIsWrittenOrShown) {
    settings_.showStartPage = false;
    CreateFrame();
    // Showing nothing because of the setting still counts as success.
    ASSERT_TRUE(frame_->StartPage().ShowAtStartup(""));
    Settle();
    EXPECT_TRUE(manager_->GetDocumentsVector().empty());
    EXPECT_FALSE(fs::exists(PageFile()));
}

TEST_F(StartPageGuiTest, PageThatCannotBeWrittenIsShownFromTheTextJustMade) {
    // An old page on disk, and a folder the new one cannot be written to.
    test::WriteFileBytes(PageFile(), "<html><body>old page</body></html>");
    // Putting a plain file where the page folder belongs makes the write fail for every user,
    // while folder permissions would not stop an administrator. The old page survives in the
    // renamed folder.
    fs::rename(StartPageUserRoot() + "StartPage", StartPageUserRoot() + "Old");
    test::WriteFileBytes(StartPageUserRoot() + "StartPage", "");
    AddRecentFile(1, dir_ / "current.c");
    CreateFrame();
    frame_->StartPage().OpenStartPage();
    Settle();
    auto pages = StartPages();
    ASSERT_EQ(pages.size(), 1u);
    const std::string shown = ShownText(*pages[0]);
    EXPECT_NE(shown.find(dir_ / "current.c"), std::string::npos);
    EXPECT_EQ(shown.find("old page"), std::string::npos);
    // The plain file has to go first, since a folder cannot be renamed onto it.
    fs::remove(StartPageUserRoot() + "StartPage");
    fs::rename(StartPageUserRoot() + "Old", StartPageUserRoot() + "StartPage");
}

TEST_F(StartPageGuiTest, FileLinksOpenTheirFilesWhateverTheirNames) {
    // Each name has something that one step between page and click could change: blanks, a literal
    // "%20" that must not be decoded, markup characters and a quote, and an apostrophe with a hash
    // that could pass for a fragment.
    const std::vector<std::string> names = {"main.c", "my dir/a b.c", "100%20off.c",
                                            "odd/<b>x&y\".c", "it's #1.c"};
    int position = 1;
    for (const auto& name : names) {
        test::WriteFileBytes(dir_.path() / name, "/* " + name + " */\n");
        AddRecentFile(position++, dir_ / name);
    }
    CreateFrame();
    frame_->StartPage().OpenStartPage();
    Settle();
    CStartPageDoc* page = StartPages().at(0);
    // The names are shown as they are, with no markup of their own.
    EXPECT_NE(ShownText(*page).find(dir_ / "odd/<b>x&y\".c"), std::string::npos);
    std::vector<std::string> expected;
    for (const auto& name : names) {
        // The division binds tighter than the plus, so the full path is joined first and then
        // appended to the command. The address is looked for with the raw name, as it reads once
        // the page's entities are resolved.
        ClickLink(*page, "CORVANE://FileOpen|" + dir_ / name);
        expected.push_back(dir_ / name);
        // The expected list grows with each click, so this also proves that the files opened
        // earlier are still open.
        EXPECT_EQ(OpenSourcePaths(), expected) << name;
    }
    EXPECT_TRUE(sink_->Messages().empty());
    // Opening files leaves the page open.
    EXPECT_EQ(StartPages().size(), 1u);
}

TEST_F(StartPageGuiTest, SolutionLinkOpensTheSolution) {
    const fs::path solution = CopyExampleSolution();
    AddRecentSolution(1, solution.string());
    CreateFrame();
    frame_->StartPage().OpenStartPage();
    Settle();
    ClickLink(*StartPages().at(0), "CORVANE://SolutionOpen|" + solution.string());
    // The click only starts the opening, so the test waits for the solution to be reported open.
    ASSERT_TRUE(WaitFor([&] { return frame_->Solutions().IsSolutionOpen(); }, "the solution"));
    EXPECT_EQ(frame_->Solutions().SolutionPath(), solution.string());
    // No message so far means that the one expected below comes from the second click.
    EXPECT_TRUE(sink_->Messages().empty());

    // A second solution link while it is open is refused.
    ClickLink(*StartPages().at(0), "CORVANE://SolutionOpen|" + solution.string());
    EXPECT_EQ(sink_->Messages(),
              std::vector<std::string>{"Close Current Solution before Open Selected Solution"});
    EXPECT_EQ(frame_->Solutions().SolutionPath(), solution.string());
}

TEST_F(StartPageGuiTest, MissingSolutionIsReportedAndLeavesTheSettings) {
    // Neither solution exists on disk, yet kept.esl stays in the list: only the entry that was
    // clicked is dropped.
    const std::string gone = dir_ / "gone/old.esl";
    AddRecentSolution(1, dir_ / "kept.esl");
    AddRecentSolution(2, gone);
    CreateFrame();
    frame_->StartPage().OpenStartPage();
    Settle();
    ClickLink(*StartPages().at(0), "CORVANE://SolutionOpen|" + gone);
    EXPECT_EQ(sink_->Messages(), std::vector<std::string>{"Fail to open :" + gone});
    EXPECT_EQ(ReadRecentSolutions(store_), std::vector<std::string>{dir_ / "kept.esl"});
    EXPECT_FALSE(frame_->Solutions().IsSolutionOpen());
}

TEST_F(StartPageGuiTest, ButtonsRunOpenSolutionAndNewProject) {
    CreateFrame();
    frame_->StartPage().OpenStartPage();
    Settle();
    CStartPageDoc* page = StartPages().at(0);
    {
        // The block limits these answers to the first button, so they are gone before the hook for
        // the second one is set up.
        test::FileDialogAnswers files;  // cancels
        PressButton(*page, "Open Existing Solution");
        EXPECT_EQ(files.Titles(), std::vector<std::string>{"Open Solution"});
    }
    std::vector<std::string> dialogs;
    // Notes the title and answers Cancel, so the dialog is never shown and no project is made.
    test::OnModalDialog answer([&](wxDialog& dialog) {
        dialogs.push_back(dialog.GetTitle().utf8_string());
        return wxID_CANCEL;
    });
    PressButton(*page, "Create New Project");
    EXPECT_EQ(dialogs, std::vector<std::string>{"Create New Project"});
}

TEST_F(StartPageGuiTest, CloseSolutionRefreshesTheOnePage) {
    CreateFrame();
    frame_->StartPage().ShowAtStartup("");
    Settle();
    CStartPageDoc* page = StartPages().at(0);
    // The window is destroyed at the latest when the test ends.
    auto windowDestroyed = std::make_shared<bool>(false);
    CStartPageWindow* html = &Html(*page);
    // The handler can run after the locals of this test are gone, so it holds the flag by shared
    // pointer and the window pointer by value. Destroy events of child windows, such as the page's
    // buttons, also travel up to here, and comparing the event's object keeps them from counting
    // as the page's own end.
    html->Bind(wxEVT_DESTROY, [windowDestroyed, html](wxWindowDestroyEvent& event) {
        *windowDestroyed = *windowDestroyed || event.GetEventObject() == html;
        // Lets the remaining handlers see the event too.
        event.Skip();
    });
    const fs::path solution = OpenExampleSolution();
    // The page was made before this solution was opened and has not been refreshed yet, so finding
    // the path after the close proves a refresh.
    EXPECT_EQ(ShownText(*page).find(solution.string()), std::string::npos);
    // The first round closes the solution opened above, and the second opens it again and closes
    // it once more. Two refreshes in a row must reuse the same document and window.
    for (int round = 0; round < 2; ++round) {
        if (round > 0) {
            frame_->Solutions().StartOpenSolution(solution.string());
            ASSERT_TRUE(WaitFor([&] { return frame_->Solutions().IsSolutionOpen(); }, "reopen"));
        }
        RunCommand(cmd::CloseSolution);
        ASSERT_FALSE(frame_->Solutions().IsSolutionOpen());
        // Compares pointers, so a page that was closed and replaced by a new one would fail even
        // with the same text.
        ASSERT_EQ(StartPages(), std::vector<CStartPageDoc*>{page}) << round;
        EXPECT_FALSE(*windowDestroyed) << round;
        // The solution opened since is now among the recent ones.
        EXPECT_NE(ShownText(*page).find(solution.string()), std::string::npos);
        EXPECT_EQ(manager_->GetCurrentDocument(), page);
        // The closed source window's caret place is not shown for the page.
        frame_->UpdateWindowUI();
        // Runs idle handling now, so the status bar is up to date before it is read. Fields count
        // from 0, so field 1 is the second.
        wxTheApp->ProcessIdle();
        EXPECT_EQ(frame_->GetStatusBar()->GetStatusText(1), "") << round;
    }
}

TEST_F(StartPageGuiTest, CloseSolutionWithThePageSwitchedOffShowsNone) {
    settings_.showStartPage = false;
    CreateFrame();
    OpenExampleSolution();
    RunCommand(cmd::CloseSolution);
    // Holds for all kinds of document: closing the solution also closes its source windows, and no
    // page takes their place.
    EXPECT_TRUE(manager_->GetDocumentsVector().empty());
}

}  // namespace
}  // namespace corvane
