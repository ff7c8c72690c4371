#include "project/ui/placed_dialog.h"

#include <wx/display.h>

#include <sstream>

#include "shell/settings_store.h"

namespace corvane {

PlacedDialog::PlacedDialog(wxWindow* parent, const wxString& title, SettingsStore& store,
                           std::string placementKey)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      store_(store),
      placementKey_(std::move(placementKey)) {}

PlacedDialog::~PlacedDialog() {
    wxRect rect = GetRect();
    std::ostringstream record;
    record << rect.x << ' ' << rect.y << ' ' << rect.width << ' ' << rect.height;
    store_.SaveLayout(placementKey_, record.str());
}

void PlacedDialog::RestorePlacement() {
    CentreOnParent();
    auto record = store_.LoadLayout(placementKey_);
    if (!record) return;
    std::istringstream in(*record);
    wxRect rect;
    if (!(in >> rect.x >> rect.y >> rect.width >> rect.height)) return;
    wxSize minimum = GetMinSize();
    if (rect.width < minimum.x || rect.height < minimum.y) return;
    // The display the record was saved on may be gone.
    if (wxDisplay::GetFromPoint(rect.GetTopLeft()) == wxNOT_FOUND) return;
    SetSize(rect);
}

void PlacedDialog::Finish(int code) {
    SetReturnCode(code);
    if (IsModal())
        EndModal(code);
    else
        Hide();
}

}  // namespace corvane
