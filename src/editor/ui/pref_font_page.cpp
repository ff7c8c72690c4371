#include "editor/ui/pref_font_page.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/fontenum.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <charconv>

#include "editor/ui/sample_preview.h"

namespace corvane {

namespace {

// The size typed or chosen; 0 for anything but a plain number.
int SizeOf(const wxString& text) {
    const std::string digits = text.Strip(wxString::both).utf8_string();
    int size = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), size);
    return error == std::errc() && end == digits.data() + digits.size() ? size : 0;
}

wxArrayString SystemFaces() {
    wxArrayString faces = wxFontEnumerator::GetFacenames();
    faces.Sort();
    return faces;
}

}  // namespace

CPrefFont::CPrefFont(wxWindow* parent, const PreferenceValues& values)
    : CPrefPage(parent, "Font"), model_(values.editor) {
    wxArrayString names;
    for (const FontItem& item : FontItems()) names.Add(item.name);
    fontName_ = new wxComboBox(this, wxID_ANY, "", wxDefaultPosition, wxSize(220, -1),
                               SystemFaces(), wxCB_READONLY, wxDefaultValidator, "fontName");
    wxArrayString sizes;
    for (const char* size : {"10", "12", "14"}) sizes.Add(size);
    // Editable: any other size may be typed.
    size_ = new wxComboBox(this, wxID_ANY, "", wxDefaultPosition, wxSize(80, -1), sizes, 0,
                           wxDefaultValidator, "fontSize");
    bold_ = new wxCheckBox(this, wxID_ANY, "Bold");
    underline_ = new wxCheckBox(this, wxID_ANY, "Under Line");
    italic_ = new wxCheckBox(this, wxID_ANY, "Italic");
    selectAll_ = new wxCheckBox(this, wxID_ANY, "Sellect All");

    auto* fields = new wxFlexGridSizer(2, 6, 6);
    fields->Add(new wxStaticText(this, wxID_ANY, "Font"), 0, wxALIGN_CENTER_VERTICAL);
    fields->Add(fontName_, 1, wxEXPAND);
    fields->Add(new wxStaticText(this, wxID_ANY, "Size"), 0, wxALIGN_CENTER_VERTICAL);
    fields->Add(size_);
    auto* right = new wxBoxSizer(wxVERTICAL);
    right->Add(fields, 0, wxEXPAND | wxBOTTOM, 6);
    for (wxCheckBox* box : {bold_, underline_, italic_, selectAll_}) right->Add(box, 0, wxALL, 3);
    items_ = AddItemList(names, "fontItems", right, sample_);

    items_->Bind(wxEVT_LISTBOX, [this](wxCommandEvent& event) {
        model_.Select(event.GetInt());
        LoadItem();
    });
    fontName_->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent& event) {
        model_.SetFontName(event.GetString().utf8_string());
        ShowSample();
    });
    for (const auto& type : {wxEVT_COMBOBOX, wxEVT_TEXT})
        size_->Bind(type, [this](wxCommandEvent& event) {
            if (model_.SetSize(SizeOf(event.GetString()))) ShowSample();
        });
    bold_->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& event) {
        model_.SetBold(event.IsChecked());
        ShowSample();
    });
    underline_->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& event) {
        model_.SetUnderline(event.IsChecked());
        ShowSample();
    });
    italic_->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& event) {
        model_.SetItalic(event.IsChecked());
        ShowSample();
    });
    selectAll_->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& event) {
        model_.SetSelectAll(event.IsChecked());
        items_->Enable(model_.ItemListEnabled());
    });
    LoadItem();
}

void CPrefFont::WriteBack(PreferenceValues& values) const {
    model_.WriteBack(values.editor);
}

void CPrefFont::LoadItem() {
    const EditorStyle& item = model_.Current();
    ShowFontName(item.fontName);
    size_->ChangeValue(std::to_string(item.size));
    bold_->SetValue(item.bold);
    italic_->SetValue(item.italic);
    underline_->SetValue(item.underline);
    underline_->Enable(model_.UnderlineEnabled());
    ShowSample();
}

void CPrefFont::ShowFontName(const std::string& name) {
    const wxString face = wxString::FromUTF8(name);
    // A stored face the system lacks ("Fixedsys") is still the item's font.
    if (fontName_->FindString(face, true) == wxNOT_FOUND) fontName_->Insert(face, 0);
    fontName_->SetStringSelection(face);
}

void CPrefFont::ShowSample() {
    EditorStyle sample = model_.Current();
    sample.foreColour = 0x000000;
    sample.backColour = 0xFFFFFF;
    sample_->ShowStyle(sample);
}

}  // namespace corvane
