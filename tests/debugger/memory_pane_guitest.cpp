/*
 * Drives a CMemoryPane inside a real wx frame and checks what reaches its callbacks. The fixture's
 * lambdas play the debugger: a changed field ends up in commands_, while a row edit leaves its
 * question in asked_, the answer in console_ and a count in reads_. Rows come from recorded
 * answers run through MemoryParser, so the pane is shown what the parser really publishes. An
 * answer to a modal dialog has to be set up before the edit button is pressed, because the press
 * runs until the dialog closes.
 */
#include "debugger/ui/memory_pane.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/toolbar.h>

#include <string>
#include <vector>

#include "debugger/memory_parser.h"
#include "debugger/modal_user.h"
#include "debugger/recorded_gdb_output.h"
#include "debugger/ui/debug_list_pane.h"
#include "debugger/ui/masked_hex_field.h"
#include "debugger/ui/memory_edit_dialog.h"
#include "shell/ui/command_ids.h"
#include "support/gui_wait.h"
#include "support/modal_answers.h"

namespace corvane {
namespace {

// The rows the pane gets for a recorded answer.
PaneRows MemoryRows(std::initializer_list<const char*> answers) {
    PaneRows rows;
    // One parser takes the answers in turn and each publication replaces rows, so with several
    // answers the caller gets the last one.
    MemoryParser parser([&](PaneRows parsed) { rows = std::move(parsed); });
    for (const char* answer : answers) {
        parser.Take(kBeginSentinel);
        for (const auto& line : test::RecordedLines(test::RecordedGdbOutput(answer)))
            parser.Take(line);
        parser.Take(kEndSentinel);
    }
    return rows;
}

class MemoryPaneTest : public testing::Test {
  protected:
    void SetUp() override {
        frame_ = new wxFrame(nullptr, wxID_ANY, "main", wxDefaultPosition, wxSize(900, 400));
        MemoryPaneActions actions;
        actions.setCommand = [&](std::string command) { commands_.push_back(command); };
        actions.read = [&] { ++reads_; };
        actions.canAsk = [&] { return canAsk_; };
        // The answer is made up from the count of questions, so the first is "$1 = 0x7" whatever
        // the command was.
        actions.ask = [&](const std::string& command) -> std::optional<std::string> {
            asked_.push_back(command);
            return "$" + std::to_string(asked_.size()) + " = 0x7";
        };
        actions.appendConsole = [&](const std::string& text) { console_ += text; };
        actions.prompt = [] { return std::string("(kestrel-gdb)"); };
        pane_ = new CMemoryPane(frame_, std::move(actions));
        frame_->Show();
        test::HandleAllQueuedEvents();
    }
    void TearDown() override {
        // Destroy() only schedules a top-level window for deletion, so the events are pumped
        // afterwards; the pane is a child of the frame and goes with it.
        frame_->Destroy();
        test::HandleAllQueuedEvents();
    }

    // Types the text at the field's insertion point, one key after the other.
    static void Type(CMaskedHexField& field, const std::string& keys) {
        for (char key : keys) {
            field.WriteText(wxString(key));
            test::HandleAllQueuedEvents();
        }
    }
    void Select(long row) {
        pane_->List().SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    }
    void PressEdit() {
        wxToolBar& tools = pane_->Tools();
        wxCommandEvent event(wxEVT_TOOL, WxIdOfCommand(kEditSelectedMemoryCommand));
        event.SetEventObject(&tools);
        tools.ProcessWindowEvent(event);
    }

    wxFrame* frame_ = nullptr;
    CMemoryPane* pane_ = nullptr;
    bool canAsk_ = true;
    std::vector<std::string> commands_;
    std::vector<std::string> asked_;
    std::string console_;
    int reads_ = 0;
};

TEST_F(MemoryPaneTest, TypingInTheFieldsBuildsTheMemoryCommand) {
    pane_->SendCommand();
    EXPECT_EQ(commands_.back(), "x/32xh 0x00000000\n");

    CMaskedHexField& address = pane_->AddressField();
    // Position 2 is just behind 0x. The accepted digits 2, 0, 0, 0, 1 overwrite the first five
    // zeros, and the last three stay.
    address.SetInsertionPoint(2);
    Type(address, "2g;0001");  // letters beyond f and punctuation are refused
    EXPECT_EQ(address.Text(), "0x20001000");
    EXPECT_EQ(commands_.back(), "x/32xh 0x20001000\n");
    const size_t sent = commands_.size();
    address.SetInsertionPoint(0);
    Type(address, "7");
    EXPECT_EQ(address.Text(), "0x20001000") << "the fixed 0x stays";
    EXPECT_EQ(commands_.size(), sent) << "nothing changed";

    CMaskedHexField& size = pane_->SizeField();
    // The size counts rows of eight halfwords: 0xF is 15 rows, and 15 * 8 gives the 120 in the
    // command.
    size.SetInsertionPoint(2);
    Type(size, "F");
    EXPECT_EQ(size.Text(), "0xF");
    EXPECT_EQ(commands_.back(), "x/120xh 0x20001000\n");
    size.Remove(2, 3);  // Backspace
    EXPECT_EQ(size.Text(), "0x0");
    EXPECT_EQ(commands_.back(), "x/32xh 0x20001000\n") << "a size of 0 reads four rows";
}

TEST_F(MemoryPaneTest, EditingARowWritesTheChangedHalfwordsAndReadsAgain) {
    pane_->SetRows(MemoryRows({"x_32xh_ram"}));
    Select(0);
    test::InNextModal<CMemoryEditDialog>([](CMemoryEditDialog& dialog) {
        EXPECT_EQ(dialog.GetTitle(), "Memory Edit");
        EXPECT_EQ(dialog.Field(0).Text(), "0x01f4");
        // Characters 2 to 5 are the four digits behind 0x, so the typed ones replace them all.
        dialog.Field(2).SetSelection(2, 6);
        Type(dialog.Field(2), "0007");
        dialog.EndModal(wxID_OK);
    });
    PressEdit();
    // Only the third halfword differs, so there is one write, to 0x20000000 + 2 * 2.
    EXPECT_EQ(asked_, std::vector<std::string>{"print *(unsigned short*)0x20000004=0x0007"});
    EXPECT_EQ(console_, "\n$1 = 0x7\n(kestrel-gdb)");
    EXPECT_EQ(reads_, 1);
}

TEST_F(MemoryPaneTest, NothingIsWrittenWithoutAnEditableRowOrAStoppedTarget) {
    pane_->SetRows(MemoryRows({"x_32xh_unmapped"}));
    test::ModalAnswers answers(wxID_OK);
    PressEdit();  // no row selected
    Select(0);    // "Cannot access memory …"
    PressEdit();
    EXPECT_TRUE(answers.Asked().empty()) << "no dialog for a row without halfwords";

    pane_->SetRows(MemoryRows({"x_32xh_ram"}));
    Select(0);
    canAsk_ = false;
    PressEdit();
    EXPECT_TRUE(answers.Asked().empty()) << "no dialog while the target runs";
    canAsk_ = true;
    // With a good row and a stopped target the same press does open the dialog, so the empty lists
    // above come from the pane's checks. Cancelling must neither write nor read again.
    answers.SetAnswer(wxID_CANCEL);
    PressEdit();
    EXPECT_EQ(answers.Asked().size(), 1u);
    EXPECT_TRUE(asked_.empty());
    EXPECT_EQ(reads_, 0);
}

}  // namespace
}  // namespace corvane
