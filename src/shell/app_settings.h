#pragma once
// Application values of the "Settings" section and the load/save of every
// stored setting (application values, editor options and text styles).
#include <string>

#include "editor/editor_settings.h"
#include "shell/local_clock.h"
#include "shell/settings_store.h"

namespace corvane {

inline constexpr int kProgramVersion = 240;

struct AppSettings {
    int lastUpdwatchDay = 0;
    int lastUpdwatchYear = 0;
    int donotAlarmVersion = kProgramVersion;
    int lastCFMonth = 0;
    bool showStartPage = true;
    bool parsingForClassView = true;
    int theme = 2;
    std::string lastNewProjectPath;
    bool writeBuildLog = false;  // held in memory only, off at every start
};

// Reads every "Settings" entry into app and editor; missing entries take
// their defaults (date defaults from today, the new-project path from the
// install directory). Nothing is written.
void LoadSettings(SettingsStore& store, const LocalDate& today, const std::string& installDir,
                  AppSettings& app, CEditorSettings& editor);

// Writes what the Preferences dialog edits: the start-page and class-view
// flags, the new-project path, every editor option and every stored style.
void SaveSettings(SettingsStore& store, const AppSettings& app, const CEditorSettings& editor);

void SaveTheme(SettingsStore& store, int theme);
void SaveUpdateCheckDate(SettingsStore& store, const LocalDate& today);
void SaveDonotAlarmVersion(SettingsStore& store, int version);
void SaveBannerMonth(SettingsStore& store, const LocalDate& today);

}  // namespace corvane
