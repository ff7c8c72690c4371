#include "shell/ui/frame_preferences.h"

#include "editor/ui/open_source_documents.h"
#include "editor/ui/preferences_dialog.h"
#include "shell/app_settings.h"

namespace corvane {

void RunPreferencesCommand(wxWindow* parent, wxDocManager& documents, SettingsStore& store,
                           AppSettings& app, CEditorSettings& editor) {
    PreferenceValues values{app.showStartPage, app.writeBuildLog, editor};
    if (!RunPreferences(parent, values)) return;
    app.showStartPage = values.showStartPage;
    app.writeBuildLog = values.writeBuildLog;
    editor = values.editor;
    ReapplyEditorSettings(documents);
    SaveSettings(store, app, editor);
    // The user just asked for these settings: they must survive a crash.
    store.Flush();
}

}  // namespace corvane
