#pragma once
// Editor options and text styles in the "Settings" section. The 39 styles
// are stored as groups; reading one group fills several styles.
#include "editor/editor_settings.h"
#include "shell/settings_store.h"

namespace corvane {

void LoadEditorSettings(SettingsStore& store, CEditorSettings& editor);
void SaveEditorSettings(SettingsStore& store, const CEditorSettings& editor);

}  // namespace corvane
