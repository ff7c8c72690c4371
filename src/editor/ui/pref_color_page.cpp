#include "editor/ui/pref_color_page.h"

#include <wx/button.h>
#include <wx/clrpicker.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "editor/ui/sample_preview.h"

namespace corvane {

CPrefColor::CPrefColor(wxWindow* parent, PreferenceValues& working)
    : CPrefPage(parent, "Color"), model_(working.editor), settings_(working.editor) {
    wxArrayString names;
    for (const ColourItem& item : ColourItems()) names.Add(item.name);
    fore_ = new wxColourPickerCtrl(this, wxID_ANY, *wxBLACK, wxDefaultPosition, wxDefaultSize,
                                   wxCLRP_DEFAULT_STYLE, wxDefaultValidator, "textColour");
    back_ = new wxColourPickerCtrl(this, wxID_ANY, *wxWHITE, wxDefaultPosition, wxDefaultSize,
                                   wxCLRP_DEFAULT_STYLE, wxDefaultValidator, "backgroundColour");
    auto* reset = new wxButton(this, wxID_ANY, "Reset Default");

    auto* pickers = new wxFlexGridSizer(2, 6, 6);
    pickers->Add(new wxStaticText(this, wxID_ANY, "Text Color"), 0, wxALIGN_CENTER_VERTICAL);
    pickers->Add(fore_);
    pickers->Add(new wxStaticText(this, wxID_ANY, "Background Color"), 0, wxALIGN_CENTER_VERTICAL);
    pickers->Add(back_);
    auto* right = new wxBoxSizer(wxVERTICAL);
    right->Add(pickers, 0, wxBOTTOM, 10);
    right->Add(reset, 0);
    items_ = AddItemList(names, "colourItems", right, sample_);

    items_->Bind(wxEVT_LISTBOX, [this](wxCommandEvent& event) {
        model_.Select(event.GetInt());
        LoadItem();
    });
    fore_->Bind(wxEVT_COLOURPICKER_CHANGED, [this](wxColourPickerEvent& event) {
        model_.SetFore(FromWxColour(event.GetColour()));
        LoadItem();
    });
    back_->Bind(wxEVT_COLOURPICKER_CHANGED, [this](wxColourPickerEvent& event) {
        model_.SetBack(FromWxColour(event.GetColour()));
        LoadItem();
    });
    reset->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        model_.Reset();
        LoadItem();
    });
    LoadItem();
}

void CPrefColor::LoadItem() {
    const int item = model_.Selected();
    fore_->SetColour(ToWxColour(model_.Fore(item)));
    back_->SetColour(ToWxColour(model_.Back(item)));
    EditorStyle sample;
    const ColourItem& shown = ColourItems()[item];
    if (shown.source == ColourSource::Styles) sample = settings_.styles[shown.styles.front()];
    sample.foreColour = model_.Fore(item);
    sample.backColour = model_.Back(item);
    sample_->ShowStyle(sample);
}

}  // namespace corvane
