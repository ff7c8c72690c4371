// Wizard "Tessel bare-metal C project": an executable for the core the user
// picks, with start-up code, the board's link script, a UART driver and
// main.c, whose debugger script runs it on the core's QEMU board.
#include "bare_metal_files.h"
#include "wizard_support.h"

using namespace corvane::wizard;

namespace {

const char kDescription[] =
    "Tessel bare-metal C project\n\n"
    "An executable program for the processor core you choose: start-up code "
    "with the vector table (start.S), the link script of the core's board, a "
    "UART driver (uart.c, board.h) and main.c.\n\n"
    "It builds with the Tessel toolchain as it is, and its debugger script "
    "starts the core's board under QEMU and loads the program, so Start "
    "Debugger runs it at once.";

}  // namespace

extern "C" {

CORVANE_WIZARD_EXPORT void GetDescription(corvane_text* description) {
    description->assign(description, kDescription);
}

CORVANE_WIZARD_EXPORT int MainDllFunc(corvane_project* project, const char* projectName) {
    return Guarded(project, [&] {
        const CoreBoard* core = ChooseCore(project);
        if (!core) return 0;
        std::string stem = FileStem(projectName);
        std::string target = stem + ".elf";
        ProjectWriter writer(project);
        writer.Set("Project", "Type", "ELF")
            .Set("Project", "Core", core->core)
            .Set("Project", "Target", target)
            .Set("Project", "LinkScriptFile", LinkScriptName(*core))
            .Set("Author", "Description",
                 std::string("Bare-metal C program for the ") + core->core + " core")
            .Source(kStartupFile)
            .Source(kMainFile)
            .Source(kUartFile)
            .Append("HeaderFile", kBoardHeader)
            .Set("Debug2", "",
                 std::string("target remote | tessel-board ") + core->core + " output/" + target +
                     "\nload");
        if (!writer.Ok()) {
            project->message(project, "The wizard could not set up the project.");
            return 0;
        }
        return 1;
    });
}

CORVANE_WIZARD_EXPORT int CreateProjectFiles(corvane_project* project, const char* directory) {
    return Guarded(project, [&] {
        const CoreBoard* core = CoreOf(project);
        if (!core) return 0;
        std::string stem = Value(project, "Project", "Target");
        stem = stem.substr(0, stem.rfind('.'));
        for (const auto& file : BareMetalFiles(*core, stem))
            if (!WriteNewFile(project, directory, file.name, file.text)) return 0;
        return 1;
    });
}

}  // extern "C"
