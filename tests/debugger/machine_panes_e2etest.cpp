// The Register, BackTrace, Disassemble and Memory panes through the real
// main frame, with the kit's debugger and the QEMU board: the current
// instruction follows single steps, registers that a step changes turn red,
// and a halfword edited in the Memory pane changes the target's memory.
#include <gtest/gtest.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>

#include "debugger/debug_frame_fixture.h"
#include "debugger/modal_user.h"
#include "debugger/ui/debug_list_pane.h"
#include "debugger/ui/frame_debugger.h"
#include "debugger/ui/masked_hex_field.h"
#include "debugger/ui/memory_edit_dialog.h"
#include "debugger/ui/memory_pane.h"
#include "shell/frame_commands.h"
#include "shell/ui/command_ids.h"
#include "shell/ui/frame_panes.h"
#include "shell/ui/main_frame.h"
#include "toolchain/kit_test_support.h"

namespace corvane::test {
namespace {

class MachinePanesTest : public DebugFrameFixture {
  protected:
    // Shows a pane once the debugger is free to fill it.
    [[nodiscard]] testing::AssertionResult Show(int command) {
        if (auto idle = WaitFor([&] { return Idle(); }, "the prompt"); !idle) return idle;
        return Command(command);
    }

    CDebugListPane& List(int paneId) {
        wxWindow* window = frame_->Panes().Window(paneId);
        if (auto* memory = dynamic_cast<CMemoryPane*>(window)) return memory->List();
        return *dynamic_cast<CDebugListPane*>(window);
    }
    std::string MemoryText() {
        std::string text;
        for (const PaneRow& row : List(pane::Memory).Rows().rows) {
            for (const std::string& cell : row.cells) text += cell + "|";
            text += "\n";
        }
        return text;
    }
    std::string Console() {
        auto* console = dynamic_cast<wxTextCtrl*>(frame_->Panes().Window(pane::Debug));
        return console ? std::string(console->GetValue().utf8_str()) : "";
    }
    CMemoryPane& Memory() {
        return *dynamic_cast<CMemoryPane*>(frame_->Panes().Window(pane::Memory));
    }
    // The current instruction's Address cell ("" when none is marked).
    std::string CurrentInstruction() {
        const PaneRows& rows = List(pane::Disassembly).Rows();
        if (rows.focus < 0 || !rows.rows[rows.focus].changed) return "";
        return rows.rows[rows.focus].cells[0];
    }
    size_t RedRows(int paneId) {
        size_t red = 0;
        for (const PaneRow& row : List(paneId).Rows().rows) red += row.changed;
        return red;
    }
    const PaneRow* Register(const std::string& name) {
        for (const PaneRow& row : List(pane::Registers).Rows().rows)
            if (row.cells[0] == name) return &row;
        return nullptr;
    }
    // Types the text at the field's insertion point, one key after the other.
    static void Type(CMaskedHexField& field, const std::string& keys) {
        for (char key : keys) {
            field.WriteText(wxString(key));
            test::HandleAllQueuedEvents();
        }
    }
    void Press(int command) {
        wxToolBar& tools = Memory().Tools();
        wxCommandEvent event(wxEVT_TOOL, WxIdOfCommand(command));
        event.SetEventObject(&tools);
        tools.ProcessWindowEvent(event);
    }
};

TEST_F(MachinePanesTest, TheCurrentInstructionAndTheRegistersFollowSingleSteps) {
    ASSERT_TRUE(Command(cmd::StartDebugger));
    ASSERT_TRUE(WaitFor([&] { return Idle(); }, "the debugger's first prompt"));
    ASSERT_TRUE(Run(cmd::Continue));  // the stored breakpoint, main.c:121
    for (int show : {cmd::ViewRegisters, cmd::ViewBackTrace, cmd::ViewDisassembly})
        ASSERT_TRUE(Show(show));
    ASSERT_TRUE(WaitFor([&] { return CurrentInstruction() == "0x00000368 <+40>"; },
                        "the breakpoint's instruction in red"));
    EXPECT_EQ(RedRows(pane::Disassembly), 1u);
    ASSERT_TRUE(WaitFor([&] { return Register("pc") && Register("pc")->cells[1] == "0x368"; },
                        "the registers at the breakpoint"));
    EXPECT_EQ(Register("pc")->cells[2], "872");
    auto* backtrace = dynamic_cast<wxTextCtrl*>(frame_->Panes().Window(pane::BackTrace));
    ASSERT_NE(backtrace, nullptr);
    ASSERT_TRUE(
        WaitFor([&] { return backtrace->GetValue().StartsWith("#0  main () at main.c:121"); },
                "the call stack"));

    // ldr r3, [r7, #4]: pc and r3 change, the stack pointer does not.
    ASSERT_TRUE(Run(cmd::StepInstruction));
    ASSERT_TRUE(WaitFor([&] { return CurrentInstruction() == "0x0000036a <+42>"; },
                        "the red row one instruction further"));
    EXPECT_EQ(RedRows(pane::Disassembly), 1u) << "the previous row went back to black";
    ASSERT_TRUE(WaitFor([&] { return Register("pc")->cells[1] == "0x36a"; }, "the new pc"));
    EXPECT_TRUE(Register("pc")->changed);
    EXPECT_FALSE(Register("sp")->changed);

    // Next Asm steps over the call of led_set and stays in main, one red
    // row all the way.
    for (int i = 0; i < 12 && CurrentInstruction() != "0x00000380 <+64>"; ++i) {
        ASSERT_TRUE(Run(cmd::NextInstruction));
        Settle();
        ASSERT_EQ(List(pane::Disassembly).Rows().rows.front().cells[0], "0x00000340 <+0>");
        ASSERT_EQ(RedRows(pane::Disassembly), 1u) << CurrentInstruction();
    }
    EXPECT_EQ(CurrentInstruction(), "0x00000380 <+64>");

    // Step Asm follows the call of report into report's code.
    for (int i = 0; i < 16 && CurrentInstruction() != "0x0000022c <+0>"; ++i) {
        ASSERT_TRUE(Run(cmd::StepInstruction));
        Settle();
    }
    EXPECT_EQ(CurrentInstruction(), "0x0000022c <+0>");
    EXPECT_EQ(List(pane::Disassembly).Rows().rows.front().cells[0], "0x0000022c <+0>");
}

TEST_F(MachinePanesTest, AHalfwordEditedInTheMemoryPaneChangesTheTarget) {
    ASSERT_TRUE(Command(cmd::StartDebugger));
    ASSERT_TRUE(WaitFor([&] { return Idle(); }, "the debugger's first prompt"));
    ASSERT_TRUE(Run(cmd::Continue));
    ASSERT_TRUE(Show(cmd::ViewMemory));
    // The fields start at the vector table, four rows.
    ASSERT_TRUE(WaitFor([&] { return Idle() && List(pane::Memory).Rows().rows.size() == 4; },
                        "the first read"))
        << MemoryText();
    EXPECT_EQ(List(pane::Memory).Rows().rows[0].cells[0], "0x0 <vector_table>");
    // g_delay_loops and g_ticks start the RAM.
    Memory().AddressField().SetInsertionPoint(2);
    Type(Memory().AddressField(), "2");
    EXPECT_EQ(Memory().AddressField().Text(), "0x20000000");
    Press(kReadMemoryCommand);
    ASSERT_TRUE(WaitFor(
        [&] {
            const auto& rows = List(pane::Memory).Rows().rows;
            return rows.size() == 4 && rows[0].cells[0] == "0x20000000 <g_delay_loops>";
        },
        "four rows of RAM"))
        << MemoryText();
    EXPECT_EQ(List(pane::Memory).Rows().rows[0].cells[1], "0x01f4") << "g_delay_loops is 500";

    ASSERT_TRUE(WaitFor([&] { return Idle(); }, "the prompt after reading"));
    List(pane::Memory).SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    InNextModal<CMemoryEditDialog>([](CMemoryEditDialog& dialog) {
        dialog.Field(2).SetValue("0x0007");  // the low halfword of g_ticks
        dialog.EndModal(wxID_OK);
    });
    Press(kEditSelectedMemoryCommand);
    EXPECT_NE(Console().find("\n$1 = 0x7\n(kestrel-gdb)"), std::string::npos) << Console();
    ASSERT_TRUE(WaitFor(
        [&] {
            const auto& rows = List(pane::Memory).Rows().rows;
            return !rows.empty() && rows[0].cells[3] == "0x0007";
        },
        "the pane read again"));
    ASSERT_TRUE(WaitFor([&] { return Idle(); }, "the prompt after reading again"));
    EXPECT_EQ(frame_->DebuggerUi().Ask("print g_ticks"), "$2 = 0x7");
    const PaneRow& row = List(pane::Memory).Rows().rows[0];
    EXPECT_TRUE(row.changed);
}

}  // namespace
}  // namespace corvane::test
