#include "project/explorer_items.h"

#include "common/text_util.h"
#include "shell/frame_commands.h"

namespace corvane {

bool IsExplorerFileItem(ExplorerItemKind kind) {
    using K = ExplorerItemKind;
    return kind == K::SourceFile || kind == K::HeaderFile || kind == K::OtherFile ||
           kind == K::LinkScript;
}

int ImageOfAddedFile(std::string_view name) {
    char last = name.empty() ? '\0' : name.back();
    if (last == 'c' || last == 'C') return kImageCSource;
    if (last == 'h' || last == 'H') return kImageHeader;
    return kImageOtherFile;
}

int ImageOfOtherFile(std::string_view name) {
    return !name.empty() && name.back() == 'c' ? kImageCSource : kImageOtherFile;
}

bool ShowsLinkScriptFolder(const Project& project) {
    return !EqualsNoCase(project.outputType, "LIB");
}

std::string PathOfFileItem(const std::string& itemText, const std::string& projectDirectory) {
    // Names outside the project's root are stored as full paths; ":\" marks
    // one written by the Windows version.
    if (itemText.starts_with('/') || itemText.find(":\\") != std::string::npos) return itemText;
    std::string path = projectDirectory;
    if (!path.empty() && path.back() != '/') path += '/';
    return path + itemText;
}

std::optional<ExplorerMenuEntry> ContextMenuOf(ExplorerItemKind kind, bool ofActiveProject) {
    using K = ExplorerItemKind;
    if (kind == K::Solution) return ExplorerMenuEntry{cmd::SolutionProperties, "Properties"};
    if (!ofActiveProject) return std::nullopt;
    switch (kind) {
        case K::Project:
            return ExplorerMenuEntry{cmd::ProjectSettings, "Settings"};
        case K::SourceFolder:
            return ExplorerMenuEntry{cmd::AddSourceFile, "&Add Source file to Project"};
        case K::HeaderFolder:
            return ExplorerMenuEntry{cmd::AddHeaderFile, "&Add Header File to Project"};
        case K::OtherFolder:
            return ExplorerMenuEntry{cmd::AddOtherFile, "&Add Indepedant File to Project"};
        case K::LinkScriptFolder:
            return ExplorerMenuEntry{cmd::ReplaceLinkScript, "Replace LinkScript File"};
        default:
            return std::nullopt;
    }
}

AddFilesDialog DialogOf(AddFilesKind kind) {
    switch (kind) {
        case AddFilesKind::Source:
            return {"Insert Source Files into Project",
                    "C,CPP,ASM source File(*.c;*.cpp;*.C;*.cc;*.s;*.S)|*.c;*.cpp;*.C;*.cc;*.s;*.S|"
                    "All Files(*.*)|*.*||"};
        case AddFilesKind::Header:
            return {"Insert Header Files into Project",
                    "Header File(*.h;*.H)|*.h;*.H|All Files(*.*)|*.*||"};
        case AddFilesKind::Other:
            break;
    }
    return {"Insert Files into Project(Not need to compile)", "\tAll Files(*.*)|*.*||"};
}

}  // namespace corvane
