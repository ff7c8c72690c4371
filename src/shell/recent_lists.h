#pragma once
// The recent-solution list (8 positions, owned by Corvane) and the File
// menu's recent-file list (4 positions), both kept in the settings store
// under entries "file1", "file2", ...
#include <array>
#include <string>
#include <vector>

#include "shell/settings_store.h"

namespace corvane {

inline constexpr const char* kRecentSolutionSection = "Recent Solution List";
inline constexpr const char* kRecentFileSection = "Recent File List";

// Makes path absolute and puts it at position 1; an equal entry (letter case
// ignored) among positions 1-7 moves up instead of being repeated.
void AddRecentSolution(SettingsStore& store, const std::string& path);
// Removes the first entry equal to path (letter case counts).
void RemoveRecentSolution(SettingsStore& store, const std::string& path);
std::vector<std::string> ReadRecentSolutions(SettingsStore& store);
// The recent files as the start page reads them (positions 1-8).
std::vector<std::string> ReadRecentFiles(SettingsStore& store);

// The File menu's list, held in memory while the program runs.
class RecentFileList {
  public:
    static constexpr size_t kSize = 4;

    void Load(SettingsStore& store);
    // Puts path at position 1; an entry equal to it without regard to case moves up.
    void Add(const std::string& path);
    void Remove(const std::string& path);
    const std::array<std::string, kSize>& Entries() const { return entries_; }
    // Writes the list and flushes the store: clears the section, then each
    // non-empty position. Skipped when the store already holds exactly this
    // list, so an unchanged list never rewrites the user's settings file.
    void Save(SettingsStore& store) const;

  private:
    std::array<std::string, kSize> entries_;
};

}  // namespace corvane
