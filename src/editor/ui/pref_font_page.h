#pragma once
// The Font page: eight items, each setting the font, size and attributes of
// a few styles, with the system's fonts and a sample.
#include "editor/ui/pref_pages.h"

class wxCheckBox;
class wxComboBox;
class wxListBox;

namespace corvane {

class SamplePreview;

class CPrefFont : public CPrefPage {
  public:
    CPrefFont(wxWindow* parent, const PreferenceValues& values);
    void WriteBack(PreferenceValues& values) const override;

  private:
    void LoadItem();
    void ShowSample();
    void ShowFontName(const std::string& name);

    FontPageModel model_;
    wxListBox* items_;
    wxComboBox* fontName_;
    wxComboBox* size_;
    wxCheckBox* bold_;
    wxCheckBox* underline_;
    wxCheckBox* italic_;
    wxCheckBox* selectAll_;
    SamplePreview* sample_;
};

}  // namespace corvane
