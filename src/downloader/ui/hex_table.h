#pragma once
// The binary viewer's table: a virtual report list whose rows are read from
// the file when they are drawn.
#include <wx/listctrl.h>

#include <cstdint>
#include <memory>

#include "downloader/binary_file.h"

namespace corvane {

inline constexpr int kHexTableId = 255;

class HexTable : public wxListCtrl {
  public:
    explicit HexTable(wxWindow* parent);

    // Shows rows of file from offset, at most maxLength bytes; a null file
    // empties the table.
    void Show(std::shared_ptr<const BinaryFile> file, uint64_t offset, uint64_t maxLength);
    uint64_t Offset() const { return offset_; }
    // The text of one cell, as drawn.
    wxString CellText(long row, long column) const { return OnGetItemText(row, column); }

  private:
    wxString OnGetItemText(long item, long column) const override;
    const HexRow& Row(long item) const;

    std::shared_ptr<const BinaryFile> file_;
    uint64_t offset_ = 0;
    mutable long cachedItem_ = -1;
    mutable HexRow cachedRow_;
};

}  // namespace corvane
