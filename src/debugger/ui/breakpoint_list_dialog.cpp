/*
 * Lists the project's breakpoints in a two-column table and removes the selected ones or all of
 * them. The table is filled once, in the constructor, so each removal has to update both the
 * project's list and the table. Forget carries it further, to the editor marker and to a running
 * debugger. Changes take effect at once: closing the dialog does not undo them.
 */
#include "debugger/ui/breakpoint_list_dialog.h"

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>

#include "project/project.h"

namespace corvane {

namespace {

// Gives the text back in UTF-8, the form it had when the constructor filled the table, so it can
// be compared with the project's entries.
std::string CellText(const wxListCtrl& list, long row, int column) {
    return list.GetItemText(row, column).utf8_string();
}

}  // namespace

CBreakpointListDlg::CBreakpointListDlg(wxWindow* parent, Project& project,
                                       BreakpointListActions actions)
    : wxDialog(parent, wxID_ANY, kBreakpointListTitle, wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      project_(project),
      actions_(std::move(actions)) {
    list_ = new wxListCtrl(this, wxID_ANY, wxDefaultPosition, wxSize(320, 200),
                           wxLC_REPORT | wxLC_HRULES | wxLC_VRULES);
    const int columnWidth = ConvertDialogToPixels(wxSize(85, 0)).x;
    list_->AppendColumn("File Name", wxLIST_FORMAT_LEFT, columnWidth);
    list_->AppendColumn("Line Number", wxLIST_FORMAT_LEFT, columnWidth);
    for (const BreakpointFile& entry : project_.breakpoints.Files()) {
        for (const Breakpoint& breakpoint : entry.breakpoints) {
            // Inserting at the current count appends the row, which keeps the order of the
            // project's list; the returned index is needed to fill the second column.
            long row = list_->InsertItem(list_->GetItemCount(), wxString::FromUTF8(entry.file));
            list_->SetItem(row, 1, wxString::FromUTF8(breakpoint.line));
        }
    }

    auto* remove = new wxButton(this, kRemoveBreakpointsId, "REMOVE");
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(remove);
    buttons->Add(new wxButton(this, kRemoveAllBreakpointsId, "RemoveAll"), 0, wxLEFT, 8);
    // With the id wxID_CANCEL the dialog closes on this button and on Escape without a handler of
    // its own.
    buttons->Add(new wxButton(this, wxID_CANCEL, "EXIT"), 0, wxLEFT, 8);
    remove->SetDefault();

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(list_, 1, wxALL | wxEXPAND, 10);
    sizer->Add(buttons, 0, wxLEFT | wxRIGHT | wxBOTTOM | wxALIGN_RIGHT, 10);
    SetSizerAndFit(sizer);

    Bind(wxEVT_BUTTON, &CBreakpointListDlg::OnRemove, this, kRemoveBreakpointsId);
    Bind(wxEVT_BUTTON, &CBreakpointListDlg::OnRemoveAll, this, kRemoveAllBreakpointsId);
}

void CBreakpointListDlg::Forget(const std::string& file, const std::string& line) {
    // Either function may be unset and is then skipped. The debugger gets a command such as "clear
    // main.c:12" only while debugging is set; the marker does not depend on that.
    if (actions_.removeMarker) actions_.removeMarker(file, line);
    if (actions_.debugging && actions_.sendToDebugger)
        actions_.sendToDebugger("clear " + file + ":" + line + "\n");
}

void CBreakpointListDlg::OnRemove(wxCommandEvent&) {
    std::vector<long> selected;
    // GetNextItem searches after the row it is given, so -1 starts at the top; it returns -1 when
    // no selected row is left.
    for (long row = -1;
         (row = list_->GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED)) != -1;)
        selected.push_back(row);
    // Rows are deleted from the bottom up because a deletion moves the later rows up by one. With
    // rows 1 and 3 selected, deleting 1 first would put the former row 4 at index 3, and the wrong
    // breakpoint would go.
    for (auto row = selected.rbegin(); row != selected.rend(); ++row) {
        // Both cells are copied before DeleteItem takes their row away; Forget still needs them
        // afterwards.
        const std::string file = CellText(*list_, *row, 0);
        const std::string line = CellText(*list_, *row, 1);
        project_.breakpoints.Remove(file, line);
        list_->DeleteItem(*row);
        Forget(file, line);
    }
    project_.ProjectListModified = true;
}

void CBreakpointListDlg::OnRemoveAll(wxCommandEvent&) {
    // The markers and the debugger come first, since the loop reads the very entries that Clear
    // removes below.
    for (const BreakpointFile& entry : project_.breakpoints.Files())
        for (const Breakpoint& breakpoint : entry.breakpoints) Forget(entry.file, breakpoint.line);
    project_.ProjectListModified = true;
    project_.breakpoints.Clear();
    list_->DeleteAllItems();
}

void ShowBreakpointList(wxWindow* parent, Project& project, BreakpointListActions actions) {
    // The dialog keeps a reference to the project; ShowModal returns only once it is closed, so
    // the project need not outlive this call.
    CBreakpointListDlg dialog(parent, project, std::move(actions));
    dialog.ShowModal();
}

}  // namespace corvane
