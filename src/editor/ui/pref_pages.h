#pragma once
// The pages of the Preferences dialog. Each page copies its values from the
// dialog's working values when it is made and writes them back only when
// the dialog is accepted.
#include <wx/panel.h>

#include <string>
#include <vector>

#include "editor/preferences_model.h"

class wxCheckBox;
class wxListBox;
class wxRadioButton;
class wxSpinCtrl;

namespace corvane {

class SamplePreview;

class CPrefPage : public wxPanel {
  public:
    // The page shows its caption above its controls.
    CPrefPage(wxWindow* parent, const std::string& caption);
    virtual void WriteBack(PreferenceValues& values) const {}
    // Where the page's controls go, below the caption.
    wxSizer* Content() const { return content_; }

  protected:
    // The layout of the Font and Color pages: the list of item names (a
    // window called listName) left of the controls, the sample below them.
    wxListBox* AddItemList(const wxArrayString& names, const char* listName, wxSizer* controls,
                           SamplePreview*& sample);

  private:
    wxSizer* content_;
};

// A page with one check box for one flag ("General", "Build").
class CPrefFlagPage : public CPrefPage {
  public:
    CPrefFlagPage(wxWindow* parent, const std::string& caption, const std::string& label,
                  bool PreferenceValues::*flag, const PreferenceValues& values);
    void WriteBack(PreferenceValues& values) const override;

  private:
    bool PreferenceValues::*flag_;
    wxCheckBox* box_;
};

// "Show Start Page on startup".
class CPrefGeneral : public CPrefFlagPage {
  public:
    CPrefGeneral(wxWindow* parent, const PreferenceValues& values);
};

// "Write Build Log(.blg)".
class CPrefBuild : public CPrefFlagPage {
  public:
    CPrefBuild(wxWindow* parent, const PreferenceValues& values);
};

// A node of the page tree without a page of its own.
CPrefPage* ChildHintPage(wxWindow* parent, const std::string& nodeName);

// The editor options.
class CPrefEditor : public CPrefPage {
  public:
    CPrefEditor(wxWindow* parent, const PreferenceValues& values);
    void WriteBack(PreferenceValues& values) const override;

  private:
    std::vector<wxCheckBox*> options_;  // one per entry of the option table
    std::vector<wxRadioButton*> indentModes_;
    wxSpinCtrl* tabSize_;
    wxSpinCtrl* rightMargin_;
};

}  // namespace corvane
