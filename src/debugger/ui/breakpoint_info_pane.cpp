/*
 * Shows the debugger's breakpoint table in a list box and turns clicks and toolbar buttons into
 * calls of the actions its owner supplied. The row texts are the pane's only record of the
 * breakpoints: source positions and removal commands are read back from the selected row. The
 * handlers for adding and removing leave the rows as they are; the texts change only through
 * SetRows and Clear, so a new debugger answer has to be passed in to show the effect of a command.
 */
#include "debugger/ui/breakpoint_info_pane.h"

#include <wx/artprov.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/toolbar.h>

#include "debugger/breakpoint_info_rows.h"
#include "debugger/ui/add_breakpoint_dialog.h"
#include "shell/ui/command_ids.h"

namespace corvane {

CBreakpointInfoPane::CBreakpointInfoPane(wxWindow* parent, BreakpointInfoActions actions)
    : wxPanel(parent), actions_(std::move(actions)) {
    tools_ = new wxToolBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                           wxTB_HORIZONTAL | wxTB_FLAT | wxTB_NODIVIDER);
    tools_->SetToolBitmapSize(FromDIP(wxSize(16, 16)));
    // The same two ids create the tools and bind their handlers below, so a button press reaches
    // the right one.
    const int add = WxIdOfCommand(kAddBreakpointCommand);
    const int remove = WxIdOfCommand(kRemoveSelectedBreakpointCommand);
    tools_->AddTool(add, "Add Breakpoint",
                    wxArtProvider::GetBitmapBundle(wxART_PLUS, wxART_TOOLBAR), "Add Breakpoint");
    tools_->AddTool(remove, "Remove Selected Breakpoint",
                    wxArtProvider::GetBitmapBundle(wxART_MINUS, wxART_TOOLBAR),
                    "Remove Selected Breakpoint");
    // Realize lays out the tools added so far, so it comes after the last AddTool.
    tools_->Realize();

    rows_ = new wxListBox(this, wxID_ANY);
    // The debugger lines its table up with blanks.
    rows_->SetFont(wxFontInfo().Family(wxFONTFAMILY_TELETYPE));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(tools_, 0, wxEXPAND);
    sizer->Add(rows_, 1, wxEXPAND);
    SetSizer(sizer);

    tools_->Bind(wxEVT_TOOL, &CBreakpointInfoPane::OnAdd, this, add);
    tools_->Bind(wxEVT_TOOL, &CBreakpointInfoPane::OnRemoveSelected, this, remove);
    // Both buttons are greyed out while the debugger cannot take a command; an unset canTalk
    // counts as that case too.
    for (int id : {add, remove})
        tools_->Bind(
            wxEVT_UPDATE_UI,
            [this](wxUpdateUIEvent& event) {
                event.Enable(actions_.canTalk && actions_.canTalk());
            },
            id);
    rows_->Bind(wxEVT_LEFT_DOWN, &CBreakpointInfoPane::OnLeftDown, this);
}

void CBreakpointInfoPane::SetRows(const std::vector<std::string>& responseLines) {
    wxArrayString rows;
    for (const std::string& line : responseLines)
        rows.Add(wxString::FromUTF8(BreakpointInfoRow(line)));
    rows_->Set(rows);
}

void CBreakpointInfoPane::Clear() {
    rows_->Clear();
}

void CBreakpointInfoPane::OnLeftDown(wxMouseEvent& event) {
    // Skip passes the press on to the list box, which would otherwise miss its own mouse handling.
    event.Skip();
    const int row = rows_->HitTest(event.GetPosition());
    // The row under the mouse is selected here because ShowSelectedPosition, which runs later,
    // knows the row only by the selection.
    if (row != wxNOT_FOUND) rows_->SetSelection(row);
    // Opening a document in the middle of the press would leave the list
    // holding the mouse; act once the press is handled.
    CallAfter(&CBreakpointInfoPane::ShowSelectedPosition);
}

void CBreakpointInfoPane::ShowSelectedPosition() {
    const int row = rows_->GetSelection();
    if (row == wxNOT_FOUND) return;
    // A row from which no position can be read opens nothing.
    if (auto position = BreakpointInfoRowPosition(rows_->GetString(row).utf8_string()))
        actions_.openAt(position->file, position->line);
}

void CBreakpointInfoPane::OnAdd(wxCommandEvent&) {
    // The place goes into the command as typed, and the line feed ends the command. Cancel or an
    // empty text sends nothing.
    if (auto place = AskBreakpointPlace(this)) actions_.sendCommand("break " + *place + "\n");
}

void CBreakpointInfoPane::OnRemoveSelected(wxCommandEvent&) {
    const int row = rows_->GetSelection();
    if (row == wxNOT_FOUND) return;
    // The command is worked out from the row's text; a row that yields none, such as one that
    // describes no breakpoint, is left alone.
    auto removal = BreakpointInfoRowRemoval(rows_->GetString(row).utf8_string());
    if (!removal) return;
    actions_.sendCommand(removal->command);
    // The debugger is told in either case, but the project's list can be updated only when the row
    // gave a file.
    if (removal->file) actions_.removeBreakpoint(*removal->file, removal->line);
}

}  // namespace corvane
