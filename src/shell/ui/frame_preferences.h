#pragma once
// The main frame's Preferences command: the dialog over the application's
// settings; on OK every open source document takes the new settings and is
// coloured anew, then the settings are written to the store.
class wxDocManager;
class wxWindow;

namespace corvane {

class SettingsStore;
struct AppSettings;
struct CEditorSettings;

void RunPreferencesCommand(wxWindow* parent, wxDocManager& documents, SettingsStore& store,
                           AppSettings& app, CEditorSettings& editor);

}  // namespace corvane
