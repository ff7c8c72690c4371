/*
 * Shows rows in whichever control the pane has: a breakpoint info pane takes them as they are,
 * otherwise a text control is tried before a list. A pane with none of these stays unchanged.
 */
#include "debugger/ui/plain_pane_rows.h"

#include <wx/listctrl.h>
#include <wx/textctrl.h>
#include <wx/wupdlock.h>

#include "debugger/ui/breakpoint_info_pane.h"

namespace corvane {

namespace {

// A list pane may sit in a panel under its toolbar.
template <class Control>
Control* Find(wxWindow* pane) {
    if (auto* control = dynamic_cast<Control*>(pane)) return control;
    // Only direct children are searched, so a control nested deeper is not found.
    for (wxWindow* child : pane->GetChildren())
        if (auto* control = dynamic_cast<Control*>(child)) return control;
    return nullptr;
}

}  // namespace

void ShowPlainRows(wxWindow* pane, const std::vector<std::string>& rows) {
    if (!pane) return;
    if (auto* info = dynamic_cast<CBreakpointInfoPane*>(pane)) return info->SetRows(rows);
    if (auto* text = Find<wxTextCtrl>(pane)) {
        std::string joined;
        // Rows "a" and "b" become two lines, each ended by a newline; no rows clear the text.
        for (const auto& row : rows) joined += row + "\n";
        text->ChangeValue(wxString::FromUTF8(joined.c_str()));
        return;
    }
    auto* list = Find<wxListCtrl>(pane);
    if (!list) return;
    // Holds back repainting until the function returns, so the list is not drawn half filled.
    wxWindowUpdateLocker frozen(list);
    list->DeleteAllItems();
    long index = 0;
    for (const auto& row : rows) list->InsertItem(index++, wxString::FromUTF8(row.c_str()));
}

}  // namespace corvane
