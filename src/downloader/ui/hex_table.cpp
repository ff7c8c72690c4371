#include "downloader/ui/hex_table.h"

#include "editor/ui/font_faces.h"

namespace corvane {

HexTable::HexTable(wxWindow* parent)
    : wxListCtrl(parent, kHexTableId, wxDefaultPosition, wxDefaultSize,
                 wxLC_REPORT | wxLC_VIRTUAL | wxLC_SINGLE_SEL) {
    wxFont font = GetFont();
    font.SetFaceName(ResolveFontFace("Fixedsys"));
    SetFont(font);
    AppendColumn("ADDRESS", wxLIST_FORMAT_CENTRE, FromDIP(100));
    for (int i = 0; i < kBytesPerRow; ++i)
        AppendColumn(wxString::Format("%X", i), wxLIST_FORMAT_CENTRE, FromDIP(30));
    AppendColumn("  ASCII  ", wxLIST_FORMAT_CENTRE, FromDIP(150));
}

void HexTable::Show(std::shared_ptr<const BinaryFile> file, uint64_t offset, uint64_t maxLength) {
    file_ = std::move(file);
    offset_ = offset;
    cachedItem_ = -1;
    const uint64_t rows = file_ ? RowCount(file_->Size(), offset, maxLength) : 0;
    SetItemCount(static_cast<long>(rows));
    if (rows > 0) EnsureVisible(0);
    Refresh();
}

const HexRow& HexTable::Row(long item) const {
    if (item != cachedItem_) {
        cachedRow_ = file_->RowAt(offset_ + static_cast<uint64_t>(item) * kBytesPerRow);
        cachedItem_ = item;
    }
    return cachedRow_;
}

wxString HexTable::OnGetItemText(long item, long column) const {
    if (!file_ || item < 0 || item >= GetItemCount()) return "";
    const HexRow& row = Row(item);
    if (column == 0) return row.address;
    if (column <= kBytesPerRow) return row.hex[column - 1];
    return wxString::From8BitData(row.text.data(), row.text.size());
}

}  // namespace corvane
