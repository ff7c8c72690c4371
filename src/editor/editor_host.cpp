#include "editor/editor_host.h"

namespace corvane {

namespace {

// Used until the application installs its host (and by tools that show a
// source window on their own): default settings, no project, no debugger.
class StandAloneHost : public EditorHost {
  public:
    CEditorSettings& EditorSettings() override { return settings_; }
    Project* ActiveProject() override { return nullptr; }

  private:
    CEditorSettings settings_;
};

EditorHost* g_host = nullptr;

}  // namespace

void SetEditorHost(EditorHost* host) {
    g_host = host;
}

EditorHost& CurrentEditorHost() {
    static StandAloneHost standAlone;
    return g_host ? *g_host : standAlone;
}

}  // namespace corvane
