#include "debugger/ui/memory_edit_dialog.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

#include "debugger/ui/masked_hex_field.h"

namespace corvane {

// Lets the user change a row's halfwords in a modal dialog, one masked field for each.
// EditMemoryRow reads the fields after ShowModal returns, while the dialog still exists, and
// Cancel or closing gives nothing.
CMemoryEditDialog::CMemoryEditDialog(wxWindow* parent, const MemoryHalfwords& values)
    : wxDialog(parent, wxID_ANY, "Memory Edit") {
    auto* top = new wxBoxSizer(wxVERTICAL);
    // The offsets start ten characters apart and line up only in a fixed-width font, which the
    // fields share.
    auto* label = new wxStaticText(
        this, wxID_ANY,
        "0x0       0x2       0x4       0x6       0x8       0xa       0xc       0xe");
    label->SetFont(wxFontInfo().Family(wxFONTFAMILY_TELETYPE));
    top->Add(label, 0, wxLEFT | wxRIGHT | wxTOP, 10);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    for (size_t i = 0; i < fields_.size(); ++i) {
        // The dialog is the parent and destroys the fields; the array only points at them. Index i
        // belongs to offset 2 * i, so field 3 is 0x6.
        fields_[i] = new CMaskedHexField(this, "0xHHHH", values[i], FromDIP(70));
        fields_[i]->SetFont(label->GetFont());
        row->Add(fields_[i], 0, wxRIGHT, 4);
    }
    top->Add(row, 0, wxALL, 10);
    top->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 10);
    SetSizerAndFit(top);
    CentreOnParent();
}

MemoryHalfwords CMemoryEditDialog::Values() const {
    MemoryHalfwords values;
    for (size_t i = 0; i < fields_.size(); ++i) values[i] = fields_[i]->Text();
    return values;
}

std::optional<MemoryHalfwords> EditMemoryRow(wxWindow* parent, const MemoryHalfwords& values) {
    CMemoryEditDialog dialog(parent, values);
    if (dialog.ShowModal() != wxID_OK) return std::nullopt;
    return dialog.Values();
}

}  // namespace corvane
