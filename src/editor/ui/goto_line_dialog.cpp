#include "editor/ui/goto_line_dialog.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace corvane {

bool AskGotoLine(wxWindow* parent, std::string& text) {
    wxDialog dialog(parent, wxID_ANY, "Goto Line");
    auto* field = new wxTextCtrl(&dialog, wxID_ANY, "", wxDefaultPosition, wxSize(160, -1));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(&dialog, wxID_ANY, kGotoLineLabel), 0, wxTOP | wxLEFT | wxRIGHT,
               10);
    sizer->Add(field, 0, wxEXPAND | wxALL, 10);
    sizer->Add(dialog.CreateButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxBOTTOM | wxLEFT | wxRIGHT,
               10);
    dialog.SetSizerAndFit(sizer);
    field->SetFocus();
    if (dialog.ShowModal() != wxID_OK) return false;
    text = field->GetValue().utf8_string();
    return true;
}

}  // namespace corvane
