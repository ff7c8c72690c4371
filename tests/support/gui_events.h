#pragma once
// What a user's click does to a dialog's controls, sent as the events the
// controls themselves would send.
#include <gtest/gtest.h>
#include <wx/listbox.h>
#include <wx/window.h>

namespace corvane::test {

// Presses the button with the given id inside dialog.
inline void Click(wxWindow& dialog, int id) {
    wxWindow* button = dialog.FindWindow(id);
    ASSERT_NE(button, nullptr) << id;
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(button);
    button->ProcessWindowEvent(event);
}

// Selects the list's entry at index (a check list box is a list box too).
inline void SelectListEntry(wxListBox& list, int index) {
    list.SetSelection(index);
    wxCommandEvent event(wxEVT_LISTBOX, list.GetId());
    event.SetInt(index);
    event.SetEventObject(&list);
    list.ProcessWindowEvent(event);
}

}  // namespace corvane::test
