/*
 * Composes what the debugger is started with: the script it reads first, the command line that
 * names this script, and the prompt looked up by core name. StartupScript appends its parts in a
 * fixed order, since the debugger runs them from top to bottom. WriteStartupScript saves the text
 * as gdbinit and DebuggerCommandLine passes that same relative name, so the two must stay equal
 * and the debugger has to start in the project directory.
 */
#include "debugger/startup_script.h"

#include <algorithm>
#include <filesystem>

#include "common/atomic_file.h"
#include "debugger/breakpoint_list.h"
#include "project/processor_core.h"
#include "shell/command_line_split.h"

namespace corvane {
namespace {

// The cast matters where char is signed: the bytes of UTF-8 text from 0x80 up would be negative
// there and count as control characters.
bool HasControlCharacter(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

void AppendBreakpoints(std::string& script, const BreakpointList& breakpoints) {
    for (const BreakpointFile& entry : breakpoints.Files()) {
        if (HasControlCharacter(entry.file)) continue;
        for (const Breakpoint& bp : entry.breakpoints) {
            if (HasControlCharacter(bp.line)) continue;
            script += bp.kind == BreakpointKind::Hardware ? "hbreak " : "break ";
            script += entry.file + ":" + bp.line + "\n";
        }
    }
}

void AppendWithLineFeeds(std::string& script, std::string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
        // Only a CR directly before an LF is dropped; a lone CR stays in the text.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        script += text[i];
    }
}

}  // namespace

std::string StartupScript(std::string_view prompt, const BreakpointList& breakpoints,
                          std::string_view debuggerScript) {
    // With these settings gdb asks for no confirmation, does not fold repeated array elements, and
    // neither wraps long lines nor stops after a screenful, so an answer arrives whole and without
    // waiting for a key.
    std::string script =
        "set confirm off\n"
        "set print repeats 0\n"
        "set prompt \x19";
    script += prompt;
    script +=
        "\n"
        "set width 0\n"
        "set height 0\n";
    AppendBreakpoints(script, breakpoints);
    AppendWithLineFeeds(script, debuggerScript);
    // A debugger script without a final line end would otherwise run into the radix command. The
    // script already holds the settings, so back() has a character to read.
    if (script.back() != '\n') script += '\n';
    return script + "set radix 16\n";
}

bool WriteStartupScript(const std::string& projectDirectory, std::string_view text) {
    return WriteFileAtomically((std::filesystem::path(projectDirectory) / "gdbinit").string(),
                               text);
}

std::string DebuggerCommandLine(std::string_view core, std::string_view targetPath) {
    std::string target(targetPath);
    // gdb would take "-name" for an option and "@name" for an options file.
    if (!target.empty() && (target[0] == '-' || target[0] == '@')) target = "./" + target;
    return std::string(core) + "-elf-gdb -x gdbinit -nw -fullname " +
           QuoteCommandLineArgument(target);
}

std::optional<std::string_view> DebuggerPrompt(std::string_view core) {
    const ProcessorCore* found = FindCoreExact(core);
    if (!found) return std::nullopt;
    return found->debuggerPrompt;
}

}  // namespace corvane
