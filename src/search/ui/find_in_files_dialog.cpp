#include "search/ui/find_in_files_dialog.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/dcmemory.h>
#include <wx/dirdlg.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "common/menu_ids.h"
#include "common/show_message.h"
#include "common/ui/wx_text.h"
#include "search/regex_menu.h"

namespace corvane {

namespace {

constexpr int kBrowseId = wxID_HIGHEST + 1;
constexpr int kRegexButtonId = wxID_HIGHEST + 2;
constexpr int kGap = 6;

// The arrow button's picture: a small triangle pointing right, where the
// menu opens.
wxBitmap ArrowPicture() {
    constexpr int kSide = 9;
    wxBitmap bitmap(kSide, kSide);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetBrush(*wxBLACK_BRUSH);
    dc.SetPen(*wxBLACK_PEN);
    const wxPoint triangle[] = {{1, 0}, {kSide - 2, kSide / 2}, {1, kSide - 1}};
    dc.DrawPolygon(3, triangle);
    dc.SelectObject(wxNullBitmap);
    bitmap.SetMask(new wxMask(bitmap, *wxWHITE));
    return bitmap;
}

}  // namespace

CFindInFilesDlg::CFindInFilesDlg(wxWindow* parent, SettingsStore& store,
                                 const SearchSettings& settings)
    : PlacedDialog(parent, "Find in Files", store, kFindInFilesPlacement) {
    auto* top = new wxBoxSizer(wxVERTICAL);
    AddFields(*top, settings);
    AddOptionsAndButtons(*top);
    SetSizerAndFit(top);
    SetMinSize(GetSize());

    Bind(wxEVT_BUTTON, &CFindInFilesDlg::OnRegexButton, this, kRegexButtonId);
    Bind(wxEVT_BUTTON, &CFindInFilesDlg::OnBrowse, this, kBrowseId);
    Bind(wxEVT_BUTTON, &CFindInFilesDlg::OnFind, this, wxID_OK);
    Bind(wxEVT_BUTTON, &CFindInFilesDlg::OnCancel, this, wxID_CANCEL);
    for (const auto& item : kRegexMenuItems)
        Bind(wxEVT_MENU, &CFindInFilesDlg::OnRegexItem, this, MenuIdForCommand(item.id));
    RestorePlacement();
    findWhat_->SetFocus();
}

void CFindInFilesDlg::AddFields(wxSizer& top, const SearchSettings& settings) {
    // Label, stretching field, button: the buttons keep to the right edge.
    auto* grid = new wxFlexGridSizer(3, kGap, kGap);
    grid->AddGrowableCol(1);
    const auto label = [&](const char* text) {
        grid->Add(new wxStaticText(this, wxID_ANY, text), 0, wxALIGN_CENTER_VERTICAL);
    };

    label("Find What :");
    wxArrayString history;
    for (const auto& text : settings.history) history.Add(FromUtf8(text));
    findWhat_ = new wxComboBox(this, wxID_ANY, history.IsEmpty() ? wxString() : history[0],
                               wxDefaultPosition, wxSize(320, -1), history, wxCB_DROPDOWN);
    grid->Add(findWhat_, 1, wxEXPAND | wxALIGN_CENTER_VERTICAL);
    regexButton_ = new wxBitmapButton(this, kRegexButtonId, ArrowPicture());
    grid->Add(regexButton_, 0, wxALIGN_CENTER_VERTICAL);

    label("In files/file types:");
    fileTypes_ = new wxTextCtrl(this, wxID_ANY, FromUtf8(settings.fileTypes));
    grid->Add(fileTypes_, 1, wxEXPAND | wxALIGN_CENTER_VERTICAL);
    grid->AddSpacer(0);

    label("In Folder :");
    folder_ = new wxTextCtrl(this, wxID_ANY, FromUtf8(settings.folder));
    grid->Add(folder_, 1, wxEXPAND | wxALIGN_CENTER_VERTICAL);
    browse_ = new wxButton(this, kBrowseId, "...", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    grid->Add(browse_, 0, wxEXPAND | wxALIGN_CENTER_VERTICAL);

    top.Add(grid, 0, wxEXPAND | wxALL, 10);
}

void CFindInFilesDlg::AddOptionsAndButtons(wxSizer& top) {
    auto* options = new wxBoxSizer(wxVERTICAL);
    const auto box = [&](const char* text, bool ticked) {
        auto* check = new wxCheckBox(this, wxID_ANY, text);
        check->SetValue(ticked);
        options->Add(check, 0, wxBOTTOM, kGap);
        return check;
    };
    matchCase_ = box("Match case", false);
    subfolders_ = box("Look in subfolders", true);
    regularExpression_ = box("Regular Expression", false);
    secondPane_ = box("Output to pane 2", false);

    auto* buttons = new wxBoxSizer(wxVERTICAL);
    auto* find = new wxButton(this, wxID_OK, "FIND");
    find->SetDefault();
    buttons->Add(find, 0, wxEXPAND | wxBOTTOM, kGap);
    buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"), 0, wxEXPAND);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(options, 0);
    row->AddStretchSpacer();
    row->Add(buttons, 0);
    top.Add(row, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
}

FindDialogValues CFindInFilesDlg::Values() const {
    FindDialogValues values;
    values.findText = Utf8(findWhat_->GetValue());
    values.fileTypes = Utf8(fileTypes_->GetValue());
    values.folder = Utf8(folder_->GetValue());
    values.matchCase = matchCase_->GetValue();
    values.subfolders = subfolders_->GetValue();
    values.regularExpression = regularExpression_->GetValue();
    values.secondPane = secondPane_->GetValue();
    return values;
}

wxMenu* CFindInFilesDlg::CreateRegexMenu() const {
    auto* menu = new wxMenu;
    for (const auto& item : kRegexMenuItems) menu->Append(MenuIdForCommand(item.id), item.text);
    return menu;
}

void CFindInFilesDlg::ApplyRegexItem(int id) {
    const auto token = RegexToken(id);
    if (!token) return;
    // Taking the focus may select the whole text; the token goes where the
    // caret (or the selection) was.
    long from = 0;
    long to = 0;
    findWhat_->GetSelection(&from, &to);
    findWhat_->SetFocus();
    findWhat_->SetSelection(from, to);
    findWhat_->WriteText(wxString::FromUTF8(token->data(), token->size()));
    regularExpression_->SetValue(true);
}

void CFindInFilesDlg::OnRegexButton(wxCommandEvent&) {
    std::unique_ptr<wxMenu> menu(CreateRegexMenu());
    const wxRect button = regexButton_->GetRect();
    PopupMenu(menu.get(), wxPoint(button.GetRight() + 1, button.GetTop()));
}

void CFindInFilesDlg::OnRegexItem(wxCommandEvent& event) {
    ApplyRegexItem(CommandForMenuId(event.GetId()));
}

void CFindInFilesDlg::OnBrowse(wxCommandEvent&) {
    wxDirDialog chooser(this, kFindFolderTitle, folder_->GetValue());
    if (chooser.ShowModal() == wxID_OK) folder_->SetValue(chooser.GetPath());
}

void CFindInFilesDlg::OnFind(wxCommandEvent&) {
    const std::string problem = FindDialogProblem(Values());
    if (!problem.empty()) {
        ShowMessage(problem);
        return;
    }
    Finish(wxID_OK);
}

void CFindInFilesDlg::OnCancel(wxCommandEvent&) {
    Finish(wxID_CANCEL);
}

}  // namespace corvane
