#pragma once
// The source editor's view of the program: the shared editor settings, the
// active project of the main frame's solution, and its status bar.
#include "editor/editor_host.h"

namespace corvane {

class CMainFrame;

class AppEditorHost : public EditorHost {
  public:
    explicit AppEditorHost(CEditorSettings& settings) : settings_(settings) {}
    void SetFrame(CMainFrame* frame) { frame_ = frame; }

    CEditorSettings& EditorSettings() override { return settings_; }
    Project* ActiveProject() override;
    DebuggerCommands* Debugger() override;
    void ShowCaretPosition(const std::string& text) override;
    void SourceSaved(const std::string& path, const std::string& title) override;

  private:
    CEditorSettings& settings_;
    CMainFrame* frame_ = nullptr;
};

}  // namespace corvane
