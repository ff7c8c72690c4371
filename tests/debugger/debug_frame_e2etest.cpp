// A debug session through the real main frame, with the kit's debugger and
// the QEMU board: start (with the rebuild), the stored breakpoint, steps,
// Continue until Cursor, breakpoints set from the editor and the console,
// Interrupt of a target that runs for ever, and Stop.
#include <gtest/gtest.h>
#include <wx/listbox.h>

#include "debugger/debug_frame_fixture.h"
#include "debugger/ui/breakpoint_info_pane.h"
#include "debugger/ui/debug_console.h"
#include "debugger/ui/debug_list_pane.h"
#include "debugger/ui/debugger_exchange.h"
#include "debugger/ui/frame_debugger.h"
#include "editor/editor_commands.h"
#include "editor/editor_control.h"
#include "editor/ui/corvane_view.h"
#include "project/project.h"
#include "shell/frame_commands.h"
#include "shell/ui/command_ids.h"
#include "shell/ui/frame_panes.h"
#include "shell/ui/main_frame.h"
#include "toolchain/kit_test_support.h"

namespace corvane::test {
namespace {

namespace fs = std::filesystem;

class DebugFrameTest : public DebugFrameFixture {
  protected:
    std::string Arrow() {
        return Debugger().ArrowTitle() + ":" + std::to_string(Debugger().ArrowLine());
    }
    [[nodiscard]] testing::AssertionResult ArrowAt(const std::string& place) {
        return WaitFor([&] { return Arrow() == place; },
                       "the arrow at " + place + " (" + Arrow() + ")");
    }
    CCorvaneView& ActiveView() {
        CCorvaneView* view = ActiveSourceWindow(*manager_);
        EXPECT_NE(view, nullptr);
        return *view;
    }
    CDebugConsole& Console() {
        return *dynamic_cast<CDebugConsole*>(frame_->Panes().Window(pane::Debug));
    }
    // Types a command after the console's last prompt and presses Enter.
    void TypeInConsole(const std::string& command) {
        CDebugConsole& console = Console();
        console.SetInsertionPointEnd();
        console.WriteText(wxString::FromUTF8(command.c_str()));
        wxKeyEvent enter(wxEVT_KEY_DOWN);
        enter.m_keyCode = WXK_RETURN;
        enter.SetEventObject(&console);
        console.ProcessWindowEvent(enter);
    }
    std::vector<std::string> Rows(int paneId) {
        std::vector<std::string> rows;
        if (auto* info = dynamic_cast<CBreakpointInfoPane*>(frame_->Panes().Window(paneId))) {
            for (const wxString& row : info->Rows()->GetStrings())
                rows.emplace_back(row.utf8_str());
        }
        return rows;
    }
    Project& ActiveProject() { return *frame_->Workspace().ActiveProject(); }
};

TEST_F(DebugFrameTest, ADebugSessionOnTheBoardFromStartToStop) {
    // The example stores a breakpoint at main.c:121; the first start builds.
    ASSERT_TRUE(Command(cmd::StartDebugger));
    ASSERT_TRUE(WaitFor([&] { return Idle(); }, "the debugger's first prompt"));
    ASSERT_TRUE(ArrowAt("start.S:32"));
    EXPECT_TRUE(fs::exists(folder_ / "output/kestrel-blinky.elf"));
    EXPECT_FALSE(frame_->IsCommandEnabled(cmd::StartDebugger));
    EXPECT_FALSE(frame_->IsCommandEnabled(cmd::Interrupt)) << "the target is stopped";

    ASSERT_TRUE(Command(cmd::ViewBreakpoints));
    ASSERT_TRUE(
        WaitFor([&] { return Rows(pane::BreakpointInfo).size() == 2; }, "the breakpoint table"));
    EXPECT_NE(Rows(pane::BreakpointInfo)[1].find("in main at main.c:121"), std::string::npos);

    ASSERT_TRUE(Run(cmd::Continue));
    ASSERT_TRUE(ArrowAt("main.c:121"));
    // The console shows the debugger's output once, in order.
    const std::string console(Console().GetValue().utf8_str());
    const std::string stop = "Breakpoint 1, main () at main.c:121\n";
    EXPECT_NE(console.find(stop), std::string::npos) << console;
    EXPECT_EQ(console.find(stop), console.rfind(stop)) << console;
    ASSERT_TRUE(Run(cmd::Next));
    ASSERT_TRUE(ArrowAt("main.c:122"));
    EXPECT_FALSE(ActiveView().Control()->LineHasMarker(120, kDebugLineMarker)) << "arrow moved";
    ASSERT_TRUE(Run(cmd::Step));
    ASSERT_TRUE(ArrowAt("main.c:123"));

    ActiveView().GoToLine(123);  // line 124, counted from 1
    ASSERT_TRUE(Run(cmd::ContinueUntilCursor));
    ASSERT_TRUE(ArrowAt("main.c:124"));

    // F9 on a line without code: the debugger settles on the next line,
    // and the marker and the project's entry follow it there.
    ActiveView().GoToLine(125);
    ASSERT_TRUE(ActiveView().RunCommandIfEnabled(kCmdToggleBreakpoint));  // F9
    ASSERT_TRUE(
        WaitFor([&] { return ActiveView().Control()->LineHasMarker(126, kBreakpointMarker); },
                "the marker on line 127"));
    EXPECT_TRUE(WaitFor([&] { return Idle(); }, "the prompt after break"));
    EXPECT_FALSE(ActiveView().Control()->LineHasMarker(125, kBreakpointMarker));
    const BreakpointFile* main = ActiveProject().breakpoints.Find("main.c");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->breakpoints, (std::vector<Breakpoint>{{"121", BreakpointKind::Software},
                                                          {"127", BreakpointKind::Software}}));

    // A hardware breakpoint typed into the console opens its file and is kept.
    TypeInConsole("hbreak uart.c:10");
    ASSERT_TRUE(WaitFor(
        [&] {
            const BreakpointFile* uart = ActiveProject().breakpoints.Find("uart.c");
            return uart &&
                   uart->breakpoints == std::vector<Breakpoint>{{"10", BreakpointKind::Hardware}};
        },
        "uart.c:10 in the project's breakpoints"));
    EXPECT_EQ(std::string(ActiveView().GetDocument()->GetTitle().utf8_str()), "uart.c");
    EXPECT_TRUE(ActiveView().Control()->LineHasMarker(9, kHardwareBreakpointMarker));
    ASSERT_TRUE(WaitFor([&] { return Idle(); }, "the prompt after hbreak"));

    // Without breakpoints the firmware ends in its idle loop; Interrupt
    // brings the prompt back with the arrow where the core was.
    TypeInConsole("delete");
    ASSERT_TRUE(WaitFor([&] { return Idle(); }, "the prompt after delete"));
    ASSERT_TRUE(Command(cmd::Continue));
    ASSERT_TRUE(WaitFor(
        [&] {
            return std::string(Console().GetValue().utf8_str()).find("done") != std::string::npos;
        },
        "the firmware's last line"));
    ASSERT_TRUE(Command(cmd::Interrupt));
    ASSERT_TRUE(WaitFor([&] { return Debugger().ArrowTitle() == "start.S"; },
                        "the arrow in start.S after Interrupt (" + Arrow() + ")"));
    ASSERT_TRUE(WaitFor([&] { return Idle(); }, "the prompt after Interrupt"));

    ASSERT_TRUE(Command(cmd::StopDebugger));
    EXPECT_FALSE(frame_->Debugger().active);
    EXPECT_EQ(Debugger().ArrowLine(), 0);
    EXPECT_FALSE(frame_->Panes().IsShown(pane::BreakpointInfo));
    EXPECT_TRUE(frame_->Panes().IsShown(pane::Build));
    EXPECT_TRUE(kit::NoProcessesLeftIn(folder_, "gdb-multiarch"));
    EXPECT_TRUE(kit::NoProcessesLeftIn(folder_, "qemu-system-arm"));
}

// The processor-model views can be shown during a session and fill with
// the model's tables after every stop.
TEST_F(DebugFrameTest, TheProcessorViewsFillAfterEveryStop) {
    EXPECT_FALSE(frame_->IsCommandEnabled(cmd::ViewPipeline)) << "no session yet";
    ASSERT_TRUE(Command(cmd::StartDebugger));
    ASSERT_TRUE(WaitFor([&] { return Idle(); }, "the debugger's first prompt"));
    const std::pair<int, int> views[] = {{cmd::ViewPipeline, pane::Pipeline},
                                         {cmd::ViewProcessorState, pane::ProcessorState},
                                         {cmd::ViewDataAccess, pane::DataAccess},
                                         {cmd::ViewFetchData, pane::FetchData},
                                         {cmd::ViewInstructionQueue, pane::InstructionQueue}};
    for (auto [command, paneId] : views) ASSERT_TRUE(Run(command));  // each fills at once
    ASSERT_TRUE(Run(cmd::Continue));
    ASSERT_TRUE(Run(cmd::StepInstruction));
    for (auto [command, paneId] : views) {
        auto* list = dynamic_cast<CDebugListPane*>(frame_->Panes().Window(paneId));
        ASSERT_NE(list, nullptr) << paneId;
        EXPECT_TRUE(WaitFor([&] { return !list->Rows().rows.empty(); },
                            "rows in pane " + std::to_string(paneId)));
        EXPECT_FALSE(list->Rows().rows.front().cells.front().starts_with("Error:"))
            << list->Rows().rows.front().cells.front();
    }
    auto* state = dynamic_cast<CDebugListPane*>(frame_->Panes().Window(pane::ProcessorState));
    EXPECT_EQ(state->Rows().rows.front().cells, (std::vector<std::string>{"core", "kestrel"}));
    ASSERT_TRUE(Command(cmd::StopDebugger));
    EXPECT_FALSE(frame_->IsCommandEnabled(cmd::ViewPipeline));
}

// A dialog's question waits for the answer with the window alive, gets the
// whole answer at a stop, and gives up with a message when the target runs.
TEST_F(DebugFrameTest, ADialogsQuestionIsAnsweredAtAStopAndGivenUpWhileTheTargetRuns) {
    ASSERT_TRUE(Command(cmd::StartDebugger));
    ASSERT_TRUE(WaitFor([&] { return Idle(); }, "the debugger's first prompt"));
    ASSERT_TRUE(Run(cmd::Continue));
    EXPECT_EQ(Debugger().Ask("ptype int"), "type = int");
    EXPECT_EQ(Debugger().Ask("print g_ticks"), "$1 = 0x0");
    EXPECT_TRUE(Idle());

    TypeInConsole("delete");
    ASSERT_TRUE(WaitFor([&] { return Idle(); }, "the prompt after delete"));
    sink_->Clear();
    EXPECT_EQ(AskDebugger(Debugger().Session(), frame_->Debugger(), bridge_, "continue",
                          std::chrono::milliseconds(300)),
              std::nullopt);
    EXPECT_EQ(sink_->Messages(),
              std::vector<std::string>{"The debugger did not answer \"continue\" in time."});
    EXPECT_EQ(Debugger().Ask("ptype int"), std::nullopt) << "no question while the target runs";
    ASSERT_TRUE(Command(cmd::Interrupt));
    ASSERT_TRUE(WaitFor([&] { return Idle(); }, "the prompt after Interrupt"));
    EXPECT_EQ(Debugger().Ask("ptype int"), "type = int");
}

}  // namespace
}  // namespace corvane::test
