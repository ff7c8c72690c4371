#include "builder/build_goals.h"

#include <algorithm>
#include <map>

#include "editor/source_document.h"
#include "shell/frame_commands.h"
#include "shell/toolchain_env.h"

namespace corvane {

namespace {

struct BuildCommandInfo {
    std::optional<BuildGoal> goal;
    const char* tip;
};

const std::map<int, BuildCommandInfo>& BuildCommandTable() {
    static const std::map<int, BuildCommandInfo> table = {
        {cmd::BuildProject, {BuildGoal::Build, "Builds the Project"}},
        {cmd::RebuildAll, {BuildGoal::Rebuild, "Clean all objects and build active Project"}},
        {cmd::CleanAll, {BuildGoal::Clean, "Clean all objects"}},
        {cmd::BuildBinary, {BuildGoal::Binary, "Build the binary file"}},
        {cmd::BuildHex, {BuildGoal::Hex, "Build the Hex file"}},
        {cmd::BuildDisassembly, {BuildGoal::Disassembly, "Build the disassemble file"}},
        {cmd::CompileFile, {BuildGoal::CompileFile, "Compiles the file"}},
        {cmd::StopBuild, {std::nullopt, "Stop the build"}},
        {cmd::UserCommandAfterBuild, {std::nullopt, "Add User Command after Build"}},
    };
    return table;
}

std::string_view BaseNameOf(std::string_view path) {
    const size_t slash = path.find_last_of("/\\");
    if (slash != std::string_view::npos) path.remove_prefix(slash + 1);
    const size_t dot = path.rfind('.');
    return dot == std::string_view::npos ? path : path.substr(0, dot);
}

}  // namespace

std::optional<BuildGoal> GoalOfCommand(int commandId) {
    const auto& table = BuildCommandTable();
    const auto it = table.find(commandId);
    return it == table.end() ? std::nullopt : it->second.goal;
}

std::string BuildCommandTip(int commandId) {
    const auto& table = BuildCommandTable();
    const auto it = table.find(commandId);
    return it == table.end() ? "" : it->second.tip;
}

bool IsProjectSourceTitle(const Project& project, std::string_view title) {
    const std::string name = TitleWithoutModifiedMark(title);
    return std::any_of(project.sourceFiles.begin(), project.sourceFiles.end(),
                       [&](const SourceFileEntry& entry) { return entry.name == name; });
}

std::string ObjectNameOfTitle(const Project& project, std::string_view title) {
    const std::string name = TitleWithoutModifiedMark(title);
    return project.objectDir + std::string(BaseNameOf(name)) + ".o";
}

std::string GoalText(BuildGoal goal, const Project& project, std::string_view documentTitle) {
    switch (goal) {
        case BuildGoal::Build:
            return " all ";
        case BuildGoal::Rebuild:
            return project.executable ? " all binary " : " all ";
        case BuildGoal::Clean:
            return " clean ";
        case BuildGoal::Binary:
            return " binary ";
        case BuildGoal::Hex:
            return " hex ";
        case BuildGoal::Disassembly:
            return " disassemble ";
        case BuildGoal::CompileFile:
            return " " + QuoteShellWord(ObjectNameOfTitle(project, documentTitle)) + " ";
    }
    return " all ";
}

std::string MakeCommandLine(const std::string& toolchainRoot, const Project& project,
                            std::string_view goalText) {
    std::string arguments = QuoteShellWord(project.makefileName);
    arguments += goalText;
    // Blanks stay as they were written; each word is quoted on its own.
    const std::string_view options = project.makefileOptions;
    size_t at = 0;
    while (at < options.size()) {
        const bool blank = options[at] == ' ' || options[at] == '\t';
        size_t end = at;
        while (end < options.size() && (options[end] == ' ' || options[end] == '\t') == blank)
            ++end;
        const std::string_view piece = options.substr(at, end - at);
        arguments += blank ? std::string(piece) : QuoteShellWord(piece);
        at = end;
    }
    arguments += ' ';
    return MakeCommand(toolchainRoot, arguments);
}

std::string BuildCommandText(const std::string& toolchainRoot, const Project& project,
                             BuildGoal goal, std::string_view documentTitle) {
    const std::string command =
        MakeCommandLine(toolchainRoot, project, GoalText(goal, project, documentTitle));
    if (goal != BuildGoal::Rebuild) return command;
    return MakeCommandLine(toolchainRoot, project, GoalText(BuildGoal::Clean, project)) + "&& " +
           command;
}

}  // namespace corvane
