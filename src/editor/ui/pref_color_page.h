#pragma once
// The Color page: thirteen items with a text and a background colour each,
// a sample, and Reset Default.
#include "editor/ui/pref_pages.h"

class wxColourPickerCtrl;
class wxListBox;

namespace corvane {

class SamplePreview;

class CPrefColor : public CPrefPage {
  public:
    // The page edits the colours of working directly; working must outlive
    // the page.
    CPrefColor(wxWindow* parent, PreferenceValues& working);

  private:
    void LoadItem();

    ColourPageModel model_;
    const CEditorSettings& settings_;
    wxListBox* items_;
    wxColourPickerCtrl* fore_;
    wxColourPickerCtrl* back_;
    SamplePreview* sample_;
};

}  // namespace corvane
