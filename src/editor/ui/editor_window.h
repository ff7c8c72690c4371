#pragma once
// The editing component of one source window: the toolkit's Scintilla
// control, driven by numbered messages through the component's direct
// function, with its notifications handed on as plain records.
#include <wx/stc/stc.h>

#include <functional>

#include "editor/editor_component.h"

namespace corvane {

class CEditorWindow : public wxStyledTextCtrl, public EditorComponent {
  public:
    using NotificationHandler = std::function<void(const EditorNotification&)>;

    explicit CEditorWindow(wxWindow* parent);

    intptr_t Send(unsigned message, uintptr_t wParam = 0, intptr_t lParam = 0) override;
    // Receives every notification the editor logic reads; empty to stop.
    void SetNotificationHandler(NotificationHandler handler) { handler_ = std::move(handler); }

  private:
    using DirectFunction = intptr_t (*)(void*, unsigned, uintptr_t, intptr_t);

    void Forward(wxStyledTextEvent& event, int code);

    DirectFunction direct_ = nullptr;
    void* directPointer_ = nullptr;
    NotificationHandler handler_;
};

}  // namespace corvane
