#pragma once
// The Project Files sheet's four lists and their write-back into the project.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "project/project.h"

namespace corvane {

enum class FileGroup { Source, Header, Library, Other };

struct FileGroupPage {
    FileGroup group;
    std::string_view title;
    std::string_view filter;  // the browse dialog's filter; empty: all files
};
// The sheet's pages in their order.
const std::array<FileGroupPage, 4>& FileGroupPages();

struct FileListEntry {
    std::string name;
    // Typed, browsed or edited in the sheet: a source file entered so starts
    // with default settings even when the project held it before.
    bool entered = false;
    bool operator==(const FileListEntry&) const = default;
};
using FileList = std::vector<FileListEntry>;

// The project's list of that group, as the sheet starts with it.
FileList FileListOf(const Project& project, FileGroup group);

// The name a typed or browsed entry is stored under: relative to the
// project directory.
std::string StoredFileName(std::string_view text, const std::string& projectDirectory);
// Why the name cannot be stored in a list of the line-based project file.
std::optional<std::string> RefusalOfFileName(std::string_view name);
// "<name> is already exist in this folder" when another entry than the one
// at index holds the name of the entry at index.
std::optional<std::string> DuplicateMessage(const FileList& list, std::size_t index);

// What the class view has to follow after a list was written back.
struct FileListChange {
    std::vector<std::string> added;
    std::vector<std::string> removed;
};

// Writes the sheet's list of the group back into the project; a list
// holding the same names as before, in any order, with none entered anew,
// changes nothing. Source and header changes come back for the class view.
FileListChange ApplyFileList(Project& project, FileGroup group, const FileList& list);

}  // namespace corvane
