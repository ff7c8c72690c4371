#pragma once
// A resizable dialog whose position and size are kept as a layout record of
// the settings store under its placement key ("x y width height"): restored
// when the dialog is built, saved when it is destroyed.
#include <wx/dialog.h>

#include <string>

namespace corvane {

class SettingsStore;

class PlacedDialog : public wxDialog {
  public:
    PlacedDialog(wxWindow* parent, const wxString& title, SettingsStore& store,
                 std::string placementKey);
    ~PlacedDialog() override;

  protected:
    // Called once the controls are laid out (the minimum size is known): a
    // record that is missing, unreadable, smaller than that minimum or off
    // every display leaves the dialog centred on its parent.
    void RestorePlacement();
    // Closes with the code, whether or not the dialog runs a modal loop.
    void Finish(int code);

    SettingsStore& store_;

  private:
    std::string placementKey_;
};

}  // namespace corvane
