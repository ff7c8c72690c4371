#include "shell/ui/customize_dialog.h"

#include <wx/aui/aui.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/tooltip.h>

namespace corvane {

namespace {

void AddCommandsOf(wxMenu& menu, wxArrayString& out) {
    for (wxMenuItem* item : menu.GetMenuItems()) {
        if (item->IsSeparator()) continue;
        if (item->IsSubMenu())
            AddCommandsOf(*item->GetSubMenu(), out);
        else
            out.Add(item->GetItemLabelText());
    }
}

}  // namespace

CustomizeDialog::CustomizeDialog(wxWindow* parent, wxAuiManager& manager, wxMenuBar& menus)
    : wxDialog(parent, wxID_ANY, "Customize", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      manager_(manager),
      menus_(menus) {
    auto* book = new wxNotebook(this, wxID_ANY);
    book->AddPage(CreateToolbarsPage(book), "Toolbars");
    book->AddPage(CreateCommandsPage(book), "Commands");
    book->AddPage(CreateOptionsPage(book), "Options");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(book, 1, wxEXPAND | wxALL, 8);
    sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 8);
    SetSizerAndFit(sizer);
    SetSize(wxSize(460, 380));
}

wxWindow* CustomizeDialog::CreateToolbarsPage(wxWindow* parent) {
    auto* page = new wxPanel(parent);
    toolbars_ = new wxCheckListBox(page, wxID_ANY);
    // The frame's own toolbars, in the order it made them: each program has
    // its own set.
    wxAuiPaneInfoArray& panes = manager_.GetAllPanes();
    for (size_t i = 0; i < panes.GetCount(); ++i) {
        const wxAuiPaneInfo& pane = panes.Item(i);
        if (!pane.IsToolbar()) continue;
        barNames_.push_back(pane.name);
        int index = toolbars_->Append(pane.caption.empty() ? pane.name : pane.caption);
        toolbars_->Check(index, pane.IsShown());
    }
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(page, wxID_ANY, "Toolbars:"), 0, wxALL, 4);
    sizer->Add(toolbars_, 1, wxEXPAND | wxALL, 4);
    page->SetSizer(sizer);
    return page;
}

wxWindow* CustomizeDialog::CreateCommandsPage(wxWindow* parent) {
    auto* page = new wxPanel(parent);
    auto* categories = new wxListBox(page, wxID_ANY);
    for (size_t i = 0; i < menus_.GetMenuCount(); ++i)
        categories->Append(wxMenuItem::GetLabelText(menus_.GetMenuLabel(i)));
    commands_ = new wxListBox(page, wxID_ANY);
    categories->Bind(wxEVT_LISTBOX, [this](wxCommandEvent& e) { ShowCategory(e.GetSelection()); });
    auto* lists = new wxBoxSizer(wxHORIZONTAL);
    lists->Add(categories, 1, wxEXPAND | wxALL, 4);
    lists->Add(commands_, 2, wxEXPAND | wxALL, 4);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(page, wxID_ANY, "Categories and commands:"), 0, wxALL, 4);
    sizer->Add(lists, 1, wxEXPAND);
    page->SetSizer(sizer);
    if (menus_.GetMenuCount() > 0) {
        categories->SetSelection(0);
        ShowCategory(0);
    }
    return page;
}

wxWindow* CustomizeDialog::CreateOptionsPage(wxWindow* parent) {
    auto* page = new wxPanel(parent);
    tooltips_ = new wxCheckBox(page, wxID_ANY, "Show ScreenTips on toolbars");
    tooltips_->SetValue(true);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(tooltips_, 0, wxALL, 8);
    page->SetSizer(sizer);
    return page;
}

void CustomizeDialog::ShowCategory(int index) {
    wxArrayString names;
    if (index >= 0 && static_cast<size_t>(index) < menus_.GetMenuCount())
        AddCommandsOf(*menus_.GetMenu(index), names);
    commands_->Set(names);
}

void CustomizeDialog::Apply() {
    for (size_t i = 0; i < barNames_.size(); ++i)
        manager_.GetPane(barNames_[i]).Show(toolbars_->IsChecked(static_cast<unsigned>(i)));
    wxToolTip::Enable(tooltips_->GetValue());
    manager_.Update();
}

}  // namespace corvane
