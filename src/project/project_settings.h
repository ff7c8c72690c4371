#pragma once
// The pages and items of the Project Settings dialog, and the write-back of
// an edited copy of a project. The dialog edits a copy (a draft); OK hands
// the draft to ApplyProjectSettings, which refuses values that would break
// the project file, the generated Makefile or a command line.
#include <ctime>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "project/project.h"

namespace corvane {

enum class SettingKind { Text, ReadOnly, Bool, Choice };

// Values shown by the read-only items and those that are not a plain field.
enum class SettingValue {
    ProjectName,
    ProjectDirectory,
    ProjectFile,
    OutputType,
    SavedTime,
    OptimisationLevel,
    FilePath,
    FileWriteTime,
    FileUseDefaultOptions,
    FileFlags,
};

using SettingField = std::variant<std::string Project::*, bool Project::*, SettingValue>;

struct SettingItem {
    std::string_view caption;
    std::string_view help;
    SettingKind kind;
    SettingField field;
};

struct SettingsPage {
    std::string_view group;     // the tree's group item
    std::string_view title;     // the page's tree item
    std::string_view category;  // the grid category holding the items
    std::vector<SettingItem> items;
};

// The grid pages in the tree's order, without the per-source-file pages
// (SourceFilePage) and the two directory pages.
std::span<const SettingsPage> ProjectSettingsPages();
// The page of one source file: the "File Info" items, then "Compile Options".
const SettingsPage& SourceFilePage();
// The "Compile Options" category of a source file's page starts at this item.
inline constexpr std::size_t kFirstCompileOptionItem = 2;

// The optimisation level's choices, level 0 first.
std::span<const std::string_view> OptimisationChoices();
// The choices of a Choice item.
std::vector<std::string> ChoicesOf(const SettingItem& item);

// Last write time as the dialog shows it ("2005/3/7 9: 5: 41 ", universal
// time), or "Error...." without one.
std::string FormatWriteTime(std::optional<std::time_t> time);
std::optional<std::time_t> LastWriteTime(const std::string& path);

// The item's value as text ("true"/"false" for a Bool, the choice's text
// for a Choice). file is the source file of a per-file page.
std::string ItemValue(const Project& project, const SettingItem& item,
                      const SourceFileEntry* file = nullptr);
// Why the value cannot be stored in the item, or nothing when it can.
std::optional<std::string> RefusalOf(const SettingItem& item, std::string_view value);
// Stores a value the item accepts (see RefusalOf); read-only items and an
// unknown choice text change nothing.
void SetItemValue(Project& draft, const SettingItem& item, std::string_view value,
                  SourceFileEntry* file = nullptr);

// Why the entry cannot join an include or library directory list, or nothing.
std::optional<std::string> RefusalOfDirectory(std::string_view entry, bool include);

// Writes the changed settings of the draft (a copy of project edited by the
// dialog) back into project and marks it modified, so the next save
// regenerates the Makefile. When any value of the draft is refused, the
// message comes back and project stays as it was.
std::optional<std::string> ApplyProjectSettings(Project& project, const Project& draft);

}  // namespace corvane
