#pragma once
// The downloader's own settings, kept in its store ("Orrinex/Flashwick R2")
// and written when the main window closes.
#include <cstdint>
#include <string>

namespace corvane {

class SettingsStore;

inline constexpr const char* kFlashwickStoreName = "Flashwick R2";
inline constexpr const char* kFlashwickProfile = "Flashwick2";
inline constexpr const char* kNormalLayout = "NormalLayout";

struct FlashwickSettings {
    std::string lastDll;
    uint32_t maxViewLength = 4096;
    std::string selectedPath;  // of the File Explorer
    bool expanded = false;
};

// Missing values take their defaults; the explorer starts at home.
FlashwickSettings LoadFlashwickSettings(SettingsStore& store, const std::string& home);
void SaveFlashwickSettings(SettingsStore& store, const FlashwickSettings& settings);

}  // namespace corvane
