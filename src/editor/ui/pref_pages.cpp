#include "editor/ui/pref_pages.h"

#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <climits>

#include "editor/ui/sample_preview.h"

namespace corvane {

namespace {

struct EditorOption {
    const char* label;
    bool CEditorSettings::*field;
    bool inverse = false;  // the box is checked while the field is off
};

const EditorOption kEditorOptions[] = {
    {"Color Syntax Highlight", &CEditorSettings::syntaxHighLight},
    {"View Line Numbers", &CEditorSettings::viewLineNumber},
    {"View Bookmark Margin", &CEditorSettings::viewBookMarkMargin},
    {"View Fold Margin", &CEditorSettings::viewFold},
    {"View End of Line", &CEditorSettings::viewEOL},
    {"HighLight Current Line", &CEditorSettings::caretLineHighLight},
    {"Show Horizontal ScrollBar", &CEditorSettings::viewHScrollBar},
    {"Show Vertical ScrollBar", &CEditorSettings::viewVScrollBar},
    {"Convert tabs to spaces while typing", &CEditorSettings::useTab, true},
    {"View Indent GuideLine", &CEditorSettings::indentationGuides},
    {"Enable Right Margin Warning", &CEditorSettings::enableMarginWarning},
};

const char* const kIndentModes[] = {"None", "Previous", "Smart(C language scope)"};

wxSpinCtrl* IntegerField(wxWindow* parent, const char* name, int min, int max, int value) {
    return new wxSpinCtrl(parent, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS,
                          min, max, value, name);
}

void AddLabelled(wxWindow* parent, wxFlexGridSizer* grid, const char* label, wxWindow* field) {
    grid->Add(new wxStaticText(parent, wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(field, 0, wxEXPAND);
}

}  // namespace

CPrefPage::CPrefPage(wxWindow* parent, const std::string& caption) : wxPanel(parent) {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* title = new wxStaticText(this, wxID_ANY, wxString::FromUTF8(caption));
    title->SetFont(title->GetFont().Bold().Larger());
    sizer->Add(title, 0, wxALL, 6);
    content_ = new wxBoxSizer(wxVERTICAL);
    sizer->Add(content_, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 6);
    SetSizer(sizer);
}

wxListBox* CPrefPage::AddItemList(const wxArrayString& names, const char* listName,
                                  wxSizer* controls, SamplePreview*& sample) {
    auto* items = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxSize(140, -1), names,
                                wxLB_SINGLE, wxDefaultValidator, listName);
    // Every item in sight without scrolling (a row is a line and its padding).
    const int rows = static_cast<int>(names.size());
    items->SetMinClientSize(wxSize(-1, rows * (items->GetCharHeight() + 10)));
    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    columns->Add(items, 0, wxEXPAND | wxRIGHT, 10);
    columns->Add(controls, 1, wxEXPAND);
    content_->Add(columns, 1, wxEXPAND | wxBOTTOM, 8);
    content_->Add(SampleBox(this, sample), 0, wxEXPAND);
    items->SetSelection(0);
    return items;
}

CPrefFlagPage::CPrefFlagPage(wxWindow* parent, const std::string& caption, const std::string& label,
                             bool PreferenceValues::*flag, const PreferenceValues& values)
    : CPrefPage(parent, caption), flag_(flag) {
    box_ = new wxCheckBox(this, wxID_ANY, wxString::FromUTF8(label));
    box_->SetValue(values.*flag_);
    Content()->Add(box_, 0, wxALL, 4);
}

void CPrefFlagPage::WriteBack(PreferenceValues& values) const {
    values.*flag_ = box_->GetValue();
}

CPrefGeneral::CPrefGeneral(wxWindow* parent, const PreferenceValues& values)
    : CPrefFlagPage(parent, "General", "Show Start Page on startup",
                    &PreferenceValues::showStartPage, values) {}

CPrefBuild::CPrefBuild(wxWindow* parent, const PreferenceValues& values)
    : CPrefFlagPage(parent, "Build", "Write Build Log(.blg)", &PreferenceValues::writeBuildLog,
                    values) {}

CPrefPage* ChildHintPage(wxWindow* parent, const std::string& nodeName) {
    auto* page = new CPrefPage(parent, nodeName);
    page->Content()->Add(new wxStaticText(page, wxID_ANY, wxString::FromUTF8(ChildHint(nodeName))),
                         0, wxALL, 10);
    return page;
}

CPrefEditor::CPrefEditor(wxWindow* parent, const PreferenceValues& values)
    : CPrefPage(parent, "Editor") {
    const CEditorSettings& editor = values.editor;
    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    auto* options = new wxBoxSizer(wxVERTICAL);
    for (const EditorOption& option : kEditorOptions) {
        auto* box = new wxCheckBox(this, wxID_ANY, option.label);
        box->SetValue(editor.*option.field != option.inverse);
        options->Add(box, 0, wxALL, 3);
        options_.push_back(box);
    }
    columns->Add(options, 1, wxEXPAND);

    auto* right = new wxBoxSizer(wxVERTICAL);
    auto* indent = new wxStaticBoxSizer(wxVERTICAL, this, "Indent Mode");
    for (const char* mode : kIndentModes) {
        auto* radio = new wxRadioButton(indent->GetStaticBox(), wxID_ANY, mode, wxDefaultPosition,
                                        wxDefaultSize, indentModes_.empty() ? wxRB_GROUP : 0);
        indent->Add(radio, 0, wxALL, 3);
        indentModes_.push_back(radio);
    }
    if (editor.indentMode >= 0 && editor.indentMode < static_cast<int>(indentModes_.size()))
        indentModes_[editor.indentMode]->SetValue(true);
    right->Add(indent, 0, wxEXPAND | wxBOTTOM, 8);

    auto* fields = new wxFlexGridSizer(2, 6, 6);
    tabSize_ =
        IntegerField(this, "tabSize", kMinTabWidth, kMaxTabWidth, KeepTabWidth(editor.tabWidth));
    rightMargin_ = IntegerField(this, "rightMargin", INT_MIN, INT_MAX, editor.rightMarginPos);
    AddLabelled(this, fields, "Tab Size", tabSize_);
    AddLabelled(this, fields, "Right Margin Position", rightMargin_);
    right->Add(fields, 0, wxEXPAND);
    columns->Add(right, 0, wxLEFT, 12);
    Content()->Add(columns, 1, wxEXPAND);
}

void CPrefEditor::WriteBack(PreferenceValues& values) const {
    CEditorSettings& editor = values.editor;
    for (size_t i = 0; i < options_.size(); ++i)
        editor.*kEditorOptions[i].field = options_[i]->GetValue() != kEditorOptions[i].inverse;
    for (size_t mode = 0; mode < indentModes_.size(); ++mode)
        if (indentModes_[mode]->GetValue()) editor.indentMode = static_cast<int>(mode);
    editor.tabWidth = KeepTabWidth(tabSize_->GetValue());
    editor.rightMarginPos = rightMargin_->GetValue();
}

}  // namespace corvane
