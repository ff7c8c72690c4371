#include "downloader/flashwick_settings.h"

#include "shell/settings_store.h"

namespace corvane {

namespace {
constexpr const char* kLastDll = "LastDll";
constexpr const char* kMaxViewLength = "MaxViewLength";
constexpr const char* kSelectedPath = "selpath";
constexpr const char* kExpanded = "bExpand";
}  // namespace

FlashwickSettings LoadFlashwickSettings(SettingsStore& store, const std::string& home) {
    FlashwickSettings settings;
    settings.lastDll = store.GetText(kSettingsSection, kLastDll, "");
    settings.maxViewLength =
        static_cast<uint32_t>(store.GetInt(kSettingsSection, kMaxViewLength, 4096));
    settings.selectedPath = store.GetText(kSettingsSection, kSelectedPath, home);
    settings.expanded = store.GetInt(kSettingsSection, kExpanded, 0) == 1;
    return settings;
}

void SaveFlashwickSettings(SettingsStore& store, const FlashwickSettings& settings) {
    store.PutText(kSettingsSection, kLastDll, settings.lastDll);
    store.PutInt(kSettingsSection, kMaxViewLength, static_cast<int>(settings.maxViewLength));
    store.PutText(kSettingsSection, kSelectedPath, settings.selectedPath);
    store.PutInt(kSettingsSection, kExpanded, settings.expanded ? 1 : 0);
}

}  // namespace corvane
