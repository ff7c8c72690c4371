#pragma once
// A real main frame for the GUI tests, over the test's own bridge and
// in-memory settings, with no install folder and no documents of its own.
#include <wx/app.h>
#include <wx/docview.h>

#include <string>

#include "editor/ui/source_template.h"
#include "shell/ui/main_frame.h"

namespace corvane::test {

// Creates the frame over a new document manager (which the caller deletes
// after the frame) and shows it as the application's top window.
inline CMainFrame* ShowMainFrame(wxDocManager*& manager, UiBridge& bridge, SettingsStore& store,
                                 AppSettings& settings, CEditorSettings& editor) {
    manager = new wxDocManager;
    RegisterSourceTemplate(*manager);
    auto* frame =
        new CMainFrame(manager, FrameContext{bridge, store, settings, editor, "/nowhere/",
                                             [](const std::string&) { return OpenResult::None; }});
    wxTheApp->SetTopWindow(frame);
    frame->Show();
    return frame;
}

}  // namespace corvane::test
