#include "shell/ui/information_dialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/hyperlink.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace corvane {

CInformationDialog::CInformationDialog(wxWindow* parent, const std::string& productPageUrl)
    : wxDialog(parent, wxID_ANY, "Information") {
    wxString url = wxString::FromUTF8(productPageUrl.c_str());
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(new wxStaticText(this, wxID_ANY, "New version is available."), 0, wxALL, 10);

    auto* link = new wxBoxSizer(wxHORIZONTAL);
    link->Add(new wxStaticText(this, wxID_ANY, "More Infomation:"), 0,
              wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
    link->Add(new wxHyperlinkCtrl(this, wxID_ANY, url, url), 0, wxALIGN_CENTER_VERTICAL);
    top->Add(link, 0, wxLEFT | wxRIGHT | wxBOTTOM, 10);

    doNotAlarm_ = new wxCheckBox(this, wxID_ANY, "Do not alarm this version");
    top->Add(doNotAlarm_, 0, wxLEFT | wxRIGHT | wxBOTTOM, 10);
    top->Add(new wxButton(this, wxID_OK, "OK"), 0, wxALIGN_CENTER | wxBOTTOM, 10);
    SetSizerAndFit(top);
    CentreOnParent();
}

bool CInformationDialog::DoNotAlarm() const {
    return doNotAlarm_->GetValue();
}

bool ShowNewVersionInformation(wxWindow* parent, const std::string& productPageUrl) {
    CInformationDialog dialog(parent, productPageUrl);
    dialog.ShowModal();
    return dialog.DoNotAlarm();
}

}  // namespace corvane
