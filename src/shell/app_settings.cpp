#include "shell/app_settings.h"

#include "shell/editor_settings_io.h"

namespace corvane {

namespace {
constexpr const char* S = kSettingsSection;

bool GetFlag(SettingsStore& store, const char* entry, bool defaultValue) {
    return store.GetInt(S, entry, defaultValue ? 1 : 0) != 0;
}
}  // namespace

void LoadSettings(SettingsStore& store, const LocalDate& today, const std::string& installDir,
                  AppSettings& app, CEditorSettings& editor) {
    app.lastUpdwatchDay = store.GetInt(S, "LastUpdwatchDay", today.dayOfYear - 8);
    app.lastUpdwatchYear = store.GetInt(S, "LastUpdwatchYear", today.yearSince1900);
    app.donotAlarmVersion = store.GetInt(S, "DonotAlarmVersion", kProgramVersion);
    app.lastCFMonth = store.GetInt(S, "LastCFMonth", 0);
    app.showStartPage = GetFlag(store, "ShowStartPage", true);
    app.parsingForClassView = GetFlag(store, "bParsingForClassView", true);
    app.theme = store.GetInt(S, "Theme", 2);
    app.lastNewProjectPath = store.GetText(S, "m_strLastNewProjectPath", installDir);
    app.writeBuildLog = false;
    LoadEditorSettings(store, editor);
}

void SaveSettings(SettingsStore& store, const AppSettings& app, const CEditorSettings& editor) {
    store.PutInt(S, "ShowStartPage", app.showStartPage ? 1 : 0);
    store.PutInt(S, "bParsingForClassView", app.parsingForClassView ? 1 : 0);
    store.PutText(S, "m_strLastNewProjectPath", app.lastNewProjectPath);
    SaveEditorSettings(store, editor);
}

void SaveTheme(SettingsStore& store, int theme) {
    store.PutInt(S, "Theme", theme);
}

void SaveUpdateCheckDate(SettingsStore& store, const LocalDate& today) {
    store.PutInt(S, "LastUpdwatchDay", today.dayOfYear);
    store.PutInt(S, "LastUpdwatchYear", today.yearSince1900);
}

void SaveDonotAlarmVersion(SettingsStore& store, int version) {
    store.PutInt(S, "DonotAlarmVersion", version);
}

void SaveBannerMonth(SettingsStore& store, const LocalDate& today) {
    store.PutInt(S, "LastCFMonth", today.month);
}

}  // namespace corvane
