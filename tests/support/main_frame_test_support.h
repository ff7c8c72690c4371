#pragma once
// A real main frame for the GUI tests, over the test's own bridge and
// in-memory settings, with no install folder, and the application's file
// dialog.
#include <wx/app.h>
#include <wx/docview.h>

#include <memory>
#include <string>

#include "editor/ui/source_template.h"
#include "shell/ui/file_chooser.h"
#include "shell/ui/framework_documents.h"
#include "shell/ui/main_frame.h"

namespace corvane::test {

// Creates the frame over a new document manager (which the caller deletes
// after the frame) and shows it as the application's top window.
inline CMainFrame* ShowMainFrame(wxDocManager*& manager, UiBridge& bridge, SettingsStore& store,
                                 AppSettings& settings, CEditorSettings& editor,
                                 std::function<bool(wxKeyCode)> keyState = {},
                                 const std::string& installDir = "/nowhere/") {
    manager = new wxDocManager;
    RegisterSourceTemplate(*manager);
    // Files open as the application opens them: solutions through the frame,
    // everything else as a document of the manager.
    auto self = std::make_shared<CMainFrame*>(nullptr);
    auto open = [manager, self](const std::string& path) {
        FrameworkDocuments documents(*manager);
        return OpenDocumentFile(path, documents, (*self)->Solutions());
    };
    auto files = std::make_shared<FileChooser>();
    auto choose = [files](std::string& paths, const std::string& title, long flags, bool open,
                          const std::string& filter) {
        return files->Choose(wxTheApp->GetTopWindow(), paths, title, flags, open, filter);
    };
    auto* frame = new CMainFrame(
        manager, FrameContext{bridge, store, settings, editor, installDir, open, choose, keyState});
    *self = frame;
    wxTheApp->SetTopWindow(frame);
    frame->Show();
    return frame;
}

}  // namespace corvane::test
