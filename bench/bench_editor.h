#pragma once
// The editor component in a shown frame of its own, its notifications
// handled by its control, for benchmarks of the editor alone.
#include <wx/frame.h>

#include "editor/editor_control.h"
#include "editor/ui/editor_window.h"

namespace bench {

struct BenchEditor {
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(1000, 800));
    corvane::CEditorWindow* window = new corvane::CEditorWindow(frame);
    corvane::CEditorControl control{*window};

    BenchEditor() {
        window->SetNotificationHandler(
            [this](const corvane::EditorNotification& n) { control.HandleNotification(n); });
        frame->Show();
    }
};

}  // namespace bench
