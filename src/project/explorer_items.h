#pragma once
// What the solution explorer's tree holds and the rules it follows, apart
// from the tree control: item kinds, the images of the 16-pixel strip, which
// items offer a context menu, the file dialogs of the add commands, and the
// path a file item opens.
#include <optional>
#include <string>
#include <string_view>

#include "project/project.h"

namespace corvane {

// Stored with every item; the numbers are the kinds the tree has always used.
enum class ExplorerItemKind : int {
    Solution = 0,
    Project = 1,
    SourceFolder = 2,
    SourceFile = 3,
    HeaderFolder = 4,
    HeaderFile = 5,
    OtherFolder = 6,
    OtherFile = 7,
    LinkScriptFolder = 8,
    LinkScript = 9,
};

// Positions in the image strip.
enum ExplorerImage : int {
    kImageSolution = 0,
    kImageProject = 1,
    kImageFolder = 2,
    kImageOpenFolder = 3,
    kImageCSource = 4,
    kImageHeader = 5,
    kImageOtherFile = 6,
    kExplorerImageCount = 7,
};

inline constexpr const char* kSourceFolderText = "Source Files";
inline constexpr const char* kHeaderFolderText = "Header Files";
inline constexpr const char* kLinkScriptFolderText = "LinkScript File";
inline constexpr const char* kOtherFolderText = "Independent Files";

bool IsExplorerFileItem(ExplorerItemKind kind);

// Image of a file just added by the user: C source for a name ending in "c"
// or "C", header for "h" or "H", else other file.
int ImageOfAddedFile(std::string_view name);
// Image of an other file when the tree is filled: C source only for "c".
int ImageOfOtherFile(std::string_view name);

// Library projects have no link script and no folder for one.
bool ShowsLinkScriptFolder(const Project& project);

// The path a double-click opens: a stored full path as it is, any other
// name below the project directory.
std::string PathOfFileItem(const std::string& itemText, const std::string& projectDirectory);

// The one entry of an item's context menu.
struct ExplorerMenuEntry {
    int command;
    const char* text;
};
// Nothing for files and for items of other projects than the active one.
std::optional<ExplorerMenuEntry> ContextMenuOf(ExplorerItemKind kind, bool ofActiveProject);

// One of the commands that add files to the active project.
enum class AddFilesKind { Source, Header, Other };
struct AddFilesDialog {
    const char* title;
    const char* filter;
};
AddFilesDialog DialogOf(AddFilesKind kind);
inline constexpr const char* kReplaceLinkScriptTitle = "Replace LinkerScript File";
inline constexpr const char* kReplaceLinkScriptFilter =
    "*.vct File(*.vct)|*.vct|All Files(*.*)|*.*||";

}  // namespace corvane
