#pragma once
// Acts as the user in the next modal dialog of a type: once its modal loop
// runs, the action fills it in and presses its buttons through the
// dialog's own event handling (so refusals keep it open, as for a user).
#include <wx/app.h>
#include <wx/toplevel.h>

#include <functional>

namespace corvane::test {

template <typename Dialog>
void InNextModal(std::function<void(Dialog&)> action) {
    wxTheApp->CallAfter([action] {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* dialog = dynamic_cast<Dialog*>(window); dialog && dialog->IsModal())
                return action(*dialog);
        ADD_FAILURE() << "no modal dialog to answer";
    });
}

}  // namespace corvane::test
