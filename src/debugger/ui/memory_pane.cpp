/*
 * Builds the Memory pane, turns its two fields into a command for the session and writes an edited
 * row back. A field edit hands over a new command, while reading is a separate action, started
 * from the toolbar or after a write. The rows come in later through SetRows. The pane reaches the
 * debugger only through actions_, whose functions are called unchecked, so all of them must be
 * set.
 */
#include "debugger/ui/memory_pane.h"

#include <algorithm>

#include <wx/artprov.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/toolbar.h>

#include "debugger/memory_command.h"
#include "debugger/memory_parser.h"
#include "debugger/ui/debug_list_pane.h"
#include "debugger/ui/masked_hex_field.h"
#include "debugger/ui/memory_edit_dialog.h"
#include "shell/ui/command_ids.h"

namespace corvane {

CMemoryPane::CMemoryPane(wxWindow* parent, MemoryPaneActions actions)
    : wxPanel(parent), actions_(std::move(actions)) {
    tools_ = new wxToolBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                           wxTB_HORIZONTAL | wxTB_FLAT | wxTB_NODIVIDER | wxTB_HORZ_TEXT);
    tools_->SetToolBitmapSize(FromDIP(wxSize(16, 16)));
    // The tools and the handlers bound below must use the same ids.
    const int read = WxIdOfCommand(kReadMemoryCommand);
    const int edit = WxIdOfCommand(kEditSelectedMemoryCommand);
    tools_->AddTool(read, "", wxArtProvider::GetBitmapBundle(wxART_REDO, wxART_TOOLBAR),
                    "Read Memory");
    tools_->AddSeparator();
    tools_->AddTool(edit, "Edit Selected Memory",
                    wxArtProvider::GetBitmapBundle(wxART_EDIT, wxART_TOOLBAR),
                    "Edit Selected Memory");
    tools_->AddControl(new wxStaticText(tools_, wxID_ANY, " Address: "));
    // The mask ends in a fixed 0, so an address such as 0x20000010 is a multiple of 16 and starts
    // a full row.
    address_ = new CMaskedHexField(tools_, "0xHHHHHHH0", "0x00000000", FromDIP(100));
    tools_->AddControl(address_);
    tools_->AddControl(new wxStaticText(tools_, wxID_ANY, " Read Size = 16byte x "));
    size_ = new CMaskedHexField(tools_, "0xH", "0x4", FromDIP(48));
    tools_->AddControl(size_);
    tools_->Realize();

    list_ = new CDebugListPane(this, {{"Address", 80},
                                      {"0x0", 50},
                                      {"0x2", 50},
                                      {"0x4", 50},
                                      {"0x6", 50},
                                      {"0x8", 50},
                                      {"0xa", 50},
                                      {"0xc", 50},
                                      {"0xe", 50},
                                      {"ASCII", 100}});
    // The widths above cut an address or a halfword short in most fonts:
    // show each one whole.
    const auto atLeast = [this](int column, const char* sample) {
        // Columns only grow. At normal scaling a sample 60 pixels wide needs 60 + 14 = 74, which
        // widens a column of 50 and leaves one of 80 alone.
        const int width = list_->GetTextExtent(sample).x + FromDIP(14);
        list_->SetColumnWidth(column, std::max(list_->GetColumnWidth(column), width));
    };
    atLeast(0, "0x00000000");
    for (int column = 1; column <= 8; ++column) atLeast(column, "0x0000");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(tools_, 0, wxEXPAND);
    sizer->Add(list_, 1, wxEXPAND);
    SetSizer(sizer);

    tools_->Bind(
        wxEVT_TOOL, [this](wxCommandEvent&) { actions_.read(); }, read);
    tools_->Bind(
        wxEVT_TOOL, [this](wxCommandEvent&) { EditSelectedMemory(); }, edit);
    // Answered here, before the frame judges the commands it knows.
    tools_->Bind(
        wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(true); }, read);
    tools_->Bind(
        wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(actions_.canAsk()); }, edit);
    // Set after the fields have their first values, so only later edits send a command; the
    // creator calls SendCommand once itself.
    for (CMaskedHexField* field : {address_, size_}) field->OnChanged([this] { SendCommand(); });
}

void CMemoryPane::SetRows(PaneRows rows) {
    list_->SetRows(std::move(rows));
}

void CMemoryPane::SendCommand() {
    // When the fields give no command, setCommand is not called and the earlier command stands.
    if (auto command = MemoryCommand(address_->Text(), size_->Text()))
        actions_.setCommand(std::move(*command));
}

void CMemoryPane::EditSelectedMemory() {
    const long selected = list_->SelectedRow();
    if (selected < 0 || !actions_.canAsk()) return;
    // A copy: the rows may be replaced while the dialog and the questions wait.
    const PaneRow row = list_->Rows().rows[static_cast<size_t>(selected)];
    // This must come before the copy below, which reads cells 1 to 8 without checking that they
    // exist.
    if (!HoldsHalfwords(row)) return;
    MemoryHalfwords values;
    // Cell 0 is the address, so the halfword at offset 0x0 comes from cell 1 and the one at 0xe
    // from cell 8.
    std::copy(row.cells.begin() + 1, row.cells.begin() + 1 + values.size(), values.begin());
    const auto edited = EditMemoryRow(this, values);
    if (!edited) return;
    bool written = false;
    for (const std::string& command : MemoryEditCommands(row.cells, *edited)) {
        const auto answer = actions_.ask(command);
        // No answer ends the loop, but the commands answered before it are not undone.
        if (!answer) break;
        actions_.appendConsole("\n" + *answer + "\n" + actions_.prompt());
        written = true;
    }
    // Reads again even after a partial write, so that the rows show what the memory now holds.
    if (written) actions_.read();
}

}  // namespace corvane
