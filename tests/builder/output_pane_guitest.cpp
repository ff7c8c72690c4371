/*
 * Drives the output pane in a real window and checks its text, colours, mouse and menu handling,
 * capacity and delivery from other threads. Text is gathered as runs in a RichTextWriter, and
 * TakePending hands them to the pane's AppendRuns, which holds them back until an idle event or
 * Flush inserts them, so a test has to flush before it looks at the text. Output from a worker
 * takes a longer way, through a PaneOutputChannel and the GUI event queue. Going to a line ends in
 * the callback given to the pane, which the fixture records in opened_.
 */
#include "builder/ui/output_pane.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/menu.h>

#include <filesystem>
#include <thread>

#include "builder/build_monitor.h"
#include "builder/pane_output_channel.h"
#include "shell/ui/wx_ui_bridge.h"
#include "support/gui_wait.h"
#include "support/test_environment.h"

namespace corvane {
namespace {

struct Opened {
    std::string file;
    int line = 0;
};

class OutputPaneTest : public testing::Test {
  protected:
    void SetUp() override {
        // Both windows are made with new and not deleted by the tests: wxWidgets has a parent
        // destroy its children, so Destroy on the frame in TearDown takes the panes along.
        frame_ = new wxFrame(nullptr, wxID_ANY, "panes", wxDefaultPosition, wxSize(600, 400));
        build_ = new COutputPane(frame_, OutputPaneKind::Build, Recorder());
        frame_->Show();
    }
    void TearDown() override { frame_->Destroy(); }

    OpenFileAtLine Recorder() {
        return [this](const SourceLocation& at) { opened_.push_back({at.file, at.line}); };
    }
    static void Append(COutputPane& pane, RichTextWriter& writer) {
        pane.AppendRuns(writer.TakePending());
        pane.Flush();
    }
    // One position past the start of the line, so the caret stands inside it and not on the border
    // to the line before.
    static void PlaceCaretOnLine(COutputPane& pane, int line) {
        pane.GotoPos(pane.PositionFromLine(line) + 1);
    }
    // The event carries no mouse position; the pane acts on the line of the caret, which is why
    // PlaceCaretOnLine has to come first.
    static void Send(COutputPane& pane, wxEventType type) {
        wxMouseEvent event(type);
        event.SetEventObject(&pane);
        pane.GetEventHandler()->ProcessEvent(event);
    }
    // Gives the style of the first character of the first match, or -1 when the text is not in the
    // pane.
    static int StyleAtText(COutputPane& pane, const std::string& text) {
        const int at = pane.FindText(0, pane.GetLength(), wxString::FromUTF8(text));
        return at < 0 ? -1 : pane.GetStyleAt(at);
    }

    wxFrame* frame_ = nullptr;
    COutputPane* build_ = nullptr;
    std::vector<Opened> opened_;
};

TEST_F(OutputPaneTest, ShowsTheWritersColoursAndBoldReadOnly) {
    RichTextWriter writer;
    writer.Size(kPaneHalfPoints).Blue().Append(kBuildStartLine).Bold().Append("make all");
    Append(*build_, writer);
    // A second writer starts without the bold set on the first. AppendBuildLine puts " ! " before
    // a diagnostic and picks its colour, red for the error and brown for the warning.
    RichTextWriter lines;
    lines.Size(kPaneHalfPoints).Black().Append("\ngcc -c main.c\n");
    AppendBuildLine(lines, "main.c:3: error: x\n");
    AppendBuildLine(lines, "main.c:4: warning: y\n");
    Append(*build_, lines);

    EXPECT_EQ(build_->PlainText(), std::string(kBuildStartLine) +
                                       "make all\ngcc -c main.c\n ! main.c:3: error: x\n"
                                       " ! main.c:4: warning: y\n");
    const auto look = [&](const std::string& text) {
        const int style = StyleAtText(*build_, text);
        return std::make_pair(build_->StyleGetForeground(style), build_->StyleGetBold(style));
    };
    EXPECT_EQ(look("Build Command Start"), std::make_pair(wxColour(0, 0, 255), false));
    EXPECT_EQ(look("make all"), std::make_pair(wxColour(0, 0, 255), true));
    EXPECT_EQ(look("gcc -c"), std::make_pair(wxColour(0, 0, 0), false));
    EXPECT_EQ(look("main.c:3"), std::make_pair(wxColour(255, 0, 0), false));
    EXPECT_EQ(look("main.c:4"), std::make_pair(wxColour(184, 83, 22), false));
    EXPECT_EQ(build_->StyleGetSizeFractional(StyleAtText(*build_, "gcc")), 1000);  // 10 pt
    EXPECT_TRUE(build_->GetReadOnly());
    EXPECT_EQ(build_->GetCurrentPos(), build_->GetLength());  // the caret follows the end
}

TEST_F(OutputPaneTest, DoubleClickOnADiagnosticOpensTheFileAtItsLine) {
    RichTextWriter writer;
    writer.Black().Append("\ngcc -c main.c\n");
    AppendBuildLine(writer, "main.c:12:3: error: expected ';'\n");
    AppendBuildLine(writer, "make: *** [all] Error 1\n");
    AppendBuildLine(writer, "main.c:0: error: no line\n");
    Append(*build_, writer);

    PlaceCaretOnLine(*build_, 2);
    Send(*build_, wxEVT_LEFT_DCLICK);
    ASSERT_EQ(opened_.size(), 1u);
    // As printed: the frame resolves it against the folder make ran in.
    EXPECT_EQ(opened_[0].file, "main.c");
    EXPECT_EQ(opened_[0].line, 12);
    EXPECT_EQ(build_->GetSelectedText(), " ! main.c:12:3: error: expected ';'\n");

    for (int line : {1, 3, 4}) {  // a black line, make's error, line 0
        PlaceCaretOnLine(*build_, line);
        Send(*build_, wxEVT_LEFT_DCLICK);
    }
    EXPECT_EQ(opened_.size(), 1u);
    // A line that names no place is still selected by the double click, line break included, but
    // opens nothing.
    PlaceCaretOnLine(*build_, 1);
    Send(*build_, wxEVT_LEFT_DCLICK);
    EXPECT_EQ(build_->GetSelectedText(), "gcc -c main.c\n");  // only selected
}

TEST_F(OutputPaneTest, ContextMenusAndTheirEnabling) {
    auto* find = new COutputPane(frame_, OutputPaneKind::Find, Recorder());
    RichTextWriter writer;
    writer.Append("\nmain.c\n");
    AppendBuildLine(writer, "main.c:5: error: x\n");
    Append(*build_, writer);
    RichTextWriter results;
    results.Blue().Append("Searching for \"x\"\n").Black().Append("src/a.c:9:int x;\n");
    Append(*find, results);

    struct Case {
        COutputPane* pane;
        int line;
        std::string goToLabel;
        bool enabled;
    };
    // Whether the goto entry is enabled is settled when the menu is created, from the line the
    // caret is on, so the caret is placed before the menu is asked for.
    for (const auto& c :
         {Case{build_, 1, "goto Error Line", false}, Case{build_, 2, "goto Error Line", true},
          Case{find, 0, "goto Line", false}, Case{find, 1, "goto Line", true}}) {
        PlaceCaretOnLine(*c.pane, c.line);
        std::unique_ptr<wxMenu> menu(c.pane->CreateContextMenu());
        // A find pane also offers to stop its search, only while it runs.
        const bool findPane = c.pane->Kind() == OutputPaneKind::Find;
        ASSERT_EQ(menu->GetMenuItemCount(), findPane ? 4u : 3u);
        EXPECT_EQ(menu->FindItemByPosition(0)->GetItemLabelText(), "Clear");
        EXPECT_EQ(menu->FindItemByPosition(1)->GetItemLabelText(), "Copy");
        EXPECT_EQ(menu->FindItemByPosition(2)->GetItemLabelText(), c.goToLabel);
        if (findPane) {
            EXPECT_EQ(menu->FindItemByPosition(3)->GetItemLabelText(), "Stop");
            // No search was started and SetBusy was not called, so there is nothing to stop.
            EXPECT_FALSE(menu->IsEnabled(kPaneStopId));
        }
        EXPECT_EQ(menu->IsEnabled(kPaneGoToId), c.enabled) << c.goToLabel << c.line;
        EXPECT_TRUE(menu->IsEnabled(kPaneClearId));
    }
    std::unique_ptr<wxMenu> menu(build_->CreateContextMenu());
    EXPECT_EQ(menu->GetHelpString(kPaneGoToId), "Moves to the containing the current Error");

    PlaceCaretOnLine(*find, 1);
    wxCommandEvent goTo(wxEVT_MENU, kPaneGoToId);
    find->GetEventHandler()->ProcessEvent(goTo);
    ASSERT_EQ(opened_.size(), 1u);
    EXPECT_EQ(opened_[0].file, "src/a.c");  // handed over unchanged
    EXPECT_EQ(opened_[0].line, 9);

    // Clearing has to reset the character count along with the text, or the emptied pane would
    // still count as partly full.
    wxCommandEvent clear(wxEVT_MENU, kPaneClearId);
    build_->GetEventHandler()->ProcessEvent(clear);
    EXPECT_EQ(build_->GetLength(), 0);
    EXPECT_EQ(build_->CharacterCount(), 0u);
}

TEST_F(OutputPaneTest, BusyFindPaneIgnoresLeftButtonPresses) {
    auto* find = new COutputPane(frame_, OutputPaneKind::Find, Recorder());
    RichTextWriter writer;
    writer.Append("a.c:1:x\nb.c:2:y\n");
    Append(*find, writer);
    PlaceCaretOnLine(*find, 1);
    find->SetBusy(true);
    Send(*find, wxEVT_LEFT_DCLICK);
    EXPECT_TRUE(opened_.empty());
    EXPECT_TRUE(find->GetSelectedText().empty());
    // The caret has not moved, so the same double click now opens b.c; only the busy state had
    // held it back.
    find->SetBusy(false);
    Send(*find, wxEVT_LEFT_DCLICK);
    ASSERT_EQ(opened_.size(), 1u);
    EXPECT_EQ(opened_[0].file, "b.c");
}

TEST_F(OutputPaneTest, HoldsSixteenMegaCharactersAndNoMore) {
    std::string block;
    while (block.size() < (1u << 20)) block += std::string(63, 'x') + "\n";
    RichTextWriter writer;
    for (int i = 0; i < 15; ++i) writer.Append(block);
    build_->AppendRuns(writer.TakePending());
    EXPECT_EQ(build_->GetLength(), 0);  // appended when the GUI is idle, in pieces
    build_->ProcessWindowEvent(*std::make_unique<wxIdleEvent>());
    EXPECT_GT(build_->GetLength(), 0);
    EXPECT_LT(build_->GetLength(), 1 << 20);
    build_->Flush();
    EXPECT_EQ(build_->CharacterCount(), 15u << 20);
    // Offers one character more than the space left: 15 << 20 are held and (1 << 20) + 1 arrive,
    // so the last one is cut off. The limit counts characters, not bytes, which the two-byte
    // character at the front brings out.
    RichTextWriter more;
    more.Append("\xC3\xA9" + block);  // starts with a two-byte character
    Append(*build_, more);
    EXPECT_EQ(build_->CharacterCount(), kOutputPaneCapacity);
    EXPECT_EQ(static_cast<size_t>(build_->GetLength()), kOutputPaneCapacity + 1);  // é is 2 bytes
    RichTextWriter after;
    after.Append("lost");
    Append(*build_, after);
    EXPECT_EQ(build_->CharacterCount(), kOutputPaneCapacity);
}

TEST_F(OutputPaneTest, WorkerOutputArrivesInOrderThroughTheGuiQueue) {
    WxUiBridge bridge;
    auto channel = PaneOutputChannel::Create(bridge, build_->Target());
    std::thread worker([&] {
        for (int i = 0; i < 20000; ++i) {
            RichTextWriter writer;
            AppendBuildLine(writer, "a.c:" + std::to_string(i + 1) + ": error: e\n");
            channel->Write(writer);
        }
        RichTextWriter end;
        end.Blue().Append("end\n");
        channel->Write(end);
    });
    // An EXPECT on purpose: an ASSERT would leave the test before join, and destroying a thread
    // that is still joinable ends the whole program. The 20001 line breaks written give 20002
    // lines, the last one empty.
    EXPECT_TRUE(test::PumpUntil([&] { return build_->GetLineCount() >= 20002; },
                                "every line the worker wrote"));
    worker.join();
    ASSERT_EQ(build_->GetLineCount(), 20002);
    EXPECT_EQ(build_->GetLine(19999), " ! a.c:20000: error: e\n");
    EXPECT_EQ(build_->GetLine(20000), "end\n");
}

// A pane closed while output for it is on its way: the delivery finds the
// pane gone and hands its text and tasks to nobody, while the output of a
// pane still open, queued behind it, arrives as usual.
TEST_F(OutputPaneTest, QueuedOutputForADestroyedPaneIsDropped) {
    WxUiBridge bridge;
    auto* find = new COutputPane(frame_, OutputPaneKind::Find, Recorder());
    // Held weakly, so that the test does not itself keep the target alive after the pane is gone.
    const std::weak_ptr<OutputPaneTarget> target = find->Target();
    auto channel = PaneOutputChannel::Create(bridge, target);
    RichTextWriter writer;
    writer.Append("late text");
    channel->Write(writer);
    bool taskRan = false;
    channel->Then([&](OutputPaneTarget&) { taskRan = true; });
    find->Destroy();
    EXPECT_TRUE(target.expired());
    // Makes sure the delivery is still queued; had it already run, the checks below would say
    // nothing about a destroyed pane.
    ASSERT_TRUE(wxTheApp->HasPendingEvents()) << "the delivery ran before the pane went";

    auto open = PaneOutputChannel::Create(bridge, build_->Target());
    RichTextWriter own;
    own.Append("own text");
    open->Write(own);
    // Runs both deliveries in one go. The one for the open pane lies behind the dropped one, so
    // its text arriving shows that the queue went on.
    wxTheApp->ProcessPendingEvents();
    build_->Flush();
    EXPECT_EQ(build_->PlainText(), "own text");
    EXPECT_FALSE(taskRan);
}

}  // namespace
}  // namespace corvane
