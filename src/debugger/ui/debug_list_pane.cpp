/*
 * Keeps a pane's rows in rows_ and lets the list control ask for the text and colour of a row when
 * it draws it. SetRows swaps the data and tells the control the new count; the two OnGetItem
 * methods only read, and answer indexes outside the data with nothing.
 */
#include "debugger/ui/debug_list_pane.h"

namespace corvane {

CDebugListPane::CDebugListPane(wxWindow* parent, const std::vector<ListColumn>& columns)
    : wxListCtrl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                 wxLC_REPORT | wxLC_VIRTUAL | wxLC_SINGLE_SEL | wxLC_HRULES | wxLC_VRULES |
                     wxBORDER_NONE) {
    long index = 0;
    for (const auto& column : columns)
        InsertColumn(index++, wxString::FromUTF8(column.title), wxLIST_FORMAT_LEFT, column.width);
    black_.SetTextColour(*wxBLACK);
    red_.SetTextColour(*wxRED);
}

// Equal rows also leave the user's scroll position alone, since the focus row is not brought into
// view again.
void CDebugListPane::SetRows(PaneRows rows) {
    // Most panes show the same after a step: nothing to draw again then.
    if (rows == rows_) return;
    // The rows must be in place before the count changes, because the control may ask for items as
    // soon as it knows of them.
    rows_ = std::move(rows);
    SetItemCount(static_cast<long>(rows_.rows.size()));
    Refresh();
    if (rows_.focus >= 0 && rows_.focus < GetItemCount()) EnsureVisible(rows_.focus);
}

long CDebugListPane::SelectedRow() const {
    // Starting from -1 makes the search include row 0.
    return GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
}

wxString CDebugListPane::OnGetItemText(long item, long column) const {
    if (item < 0 || static_cast<size_t>(item) >= rows_.rows.size()) return {};
    const auto& cells = rows_.rows[static_cast<size_t>(item)].cells;
    // A row may have fewer cells than the list has columns; the rest stay blank.
    if (column < 0 || static_cast<size_t>(column) >= cells.size()) return {};
    return wxString::FromUTF8(cells[static_cast<size_t>(column)].c_str());
}

wxItemAttr* CDebugListPane::OnGetItemAttr(long item) const {
    if (item < 0 || static_cast<size_t>(item) >= rows_.rows.size()) return nullptr;
    // The control does not take over the attribute, so two members serve all rows. They are
    // mutable because this const method must hand out a non-const pointer.
    return rows_.rows[static_cast<size_t>(item)].changed ? &red_ : &black_;
}

}  // namespace corvane
