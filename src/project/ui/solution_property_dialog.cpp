#include "project/ui/solution_property_dialog.h"

#include <wx/button.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>
#include <wx/sizer.h>

#include "project/solution.h"

namespace corvane {

namespace {
void AddReadOnly(wxPropertyGrid* grid, const wxString& label, const std::string& value) {
    wxPGProperty* item =
        grid->Append(new wxStringProperty(label, wxPG_LABEL, wxString::FromUTF8(value.c_str())));
    grid->SetPropertyReadOnly(item);
}
}  // namespace

CSolutionPropertyDlg::CSolutionPropertyDlg(wxWindow* parent, const Solution& solution)
    : wxDialog(parent, wxID_ANY, "Solution Property", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER) {
    grid_ = new wxPropertyGrid(this, wxID_ANY, wxDefaultPosition, wxSize(420, 120),
                               wxPG_DEFAULT_STYLE | wxPG_SPLITTER_AUTO_CENTER);
    grid_->Append(new wxPropertyCategory("Solution Properties"));
    AddReadOnly(grid_, "Solution Name", solution.name);
    AddReadOnly(grid_, "Solution Path", solution.directory);

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(grid_, 1, wxEXPAND | wxALL, 10);
    top->Add(new wxButton(this, wxID_OK, "OK"), 0, wxALIGN_RIGHT | wxRIGHT | wxBOTTOM, 10);
    SetSizerAndFit(top);
    CentreOnParent();
}

}  // namespace corvane
