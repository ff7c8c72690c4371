#pragma once
// A debug pane's list: a virtual report list that draws only the rows on
// screen, so an answer of thousands of rows (a long disassembly, fifteen
// rows of memory per read) is shown at once, each row black or red.
#include <wx/listctrl.h>

#include <string>
#include <vector>

#include "debugger/pane_rows.h"

namespace corvane {

struct ListColumn {
    const char* title;
    int width;
};

class CDebugListPane : public wxListCtrl {
  public:
    CDebugListPane(wxWindow* parent, const std::vector<ListColumn>& columns);

    // Replaces the rows; scrolls the focus row, if any, into view.
    void SetRows(PaneRows rows);
    const PaneRows& Rows() const { return rows_; }
    // The selected row's index, or -1.
    long SelectedRow() const;

  private:
    wxString OnGetItemText(long item, long column) const override;
    wxItemAttr* OnGetItemAttr(long item) const override;

    PaneRows rows_;
    mutable wxItemAttr black_;
    mutable wxItemAttr red_;
};

}  // namespace corvane
