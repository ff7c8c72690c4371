#include "editor/ui/page_setup_dialog.h"

#include <wx/button.h>
#include <wx/cmndata.h>
#include <wx/printdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "editor/ui/print_commands.h"

namespace corvane {

namespace {

constexpr const char* kSideLabels[4] = {"&Left:", "&Top:", "&Right:", "&Bottom:"};

int* Side(PrintMargins& m, int side) {
    int* sides[4] = {&m.left, &m.top, &m.right, &m.bottom};
    return sides[side];
}

}  // namespace

CPageSetupDialog::CPageSetupDialog(wxWindow* parent, const PrintMargins& margins, bool metric)
    : wxDialog(parent, wxID_ANY, "Page Setup"), margins_(margins), metric_(metric) {
    auto* grid = new wxFlexGridSizer(3, 5, 8);
    const char* unit = metric ? "mm" : "inches";
    for (int side = 0; side < 4; ++side) {
        fields_[side] = new wxTextCtrl(this, wxID_ANY, MarginText(*Side(margins_, side), metric));
        grid->Add(new wxStaticText(this, wxID_ANY, kSideLabels[side]), 0, wxALIGN_CENTER_VERTICAL);
        grid->Add(fields_[side], 0, wxEXPAND);
        grid->Add(new wxStaticText(this, wxID_ANY, unit), 0, wxALIGN_CENTER_VERTICAL);
    }
    auto* margins_box = new wxStaticBoxSizer(wxVERTICAL, this, "Margins");
    margins_box->Add(grid, 0, wxALL, 5);
    auto* paper = new wxButton(this, wxID_ANY, "&Paper and Printer...");
    paper->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ChoosePaper(); });

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(margins_box, 0, wxEXPAND | wxALL, 10);
    sizer->Add(paper, 0, wxLEFT | wxRIGHT, 10);
    sizer->Add(CreateButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 10);
    SetSizerAndFit(sizer);
    Bind(
        wxEVT_BUTTON,
        [this](wxCommandEvent& event) {
            if (TakeFields()) event.Skip();
        },
        wxID_OK);
}

bool CPageSetupDialog::TakeFields() {
    PrintMargins entered;
    for (int side = 0; side < 4; ++side) {
        if (!ParseMarginText(fields_[side]->GetValue().utf8_string(), metric_,
                             *Side(entered, side))) {
            fields_[side]->SetFocus();
            fields_[side]->SelectAll();
            return false;
        }
    }
    margins_ = entered;
    return true;
}

void CPageSetupDialog::ChoosePaper() {
    wxPageSetupDialogData data(ApplicationPrintData());
    wxPageSetupDialog dialog(this, &data);
    if (dialog.ShowModal() == wxID_OK)
        ApplicationPrintData() = dialog.GetPageSetupDialogData().GetPrintData();
}

bool AskPageSetup(wxWindow* parent, PrintMargins& margins) {
    CPageSetupDialog dialog(parent, margins, LocaleIsMetric());
    if (dialog.ShowModal() != wxID_OK) return false;
    margins = dialog.Margins();
    return true;
}

}  // namespace corvane
