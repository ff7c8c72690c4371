// Entry point of Corvane. Switches that need no display (--version, --build)
// are handled before the windowing toolkit starts.
#include <wx/app.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "shell/command_line.h"
#include "shell/installed_kit.h"
#include "shell/ui/corvane_app.h"

int main(int argc, char** argv) {
    // Before any thread: builds and the debugger find the kit that was
    // installed with the program, also from a launcher's plain search path.
    const std::string kit = corvane::KitBesideInstallDirectory(corvane::FindInstallDirectory());
    if (!kit.empty()) {
        const char* path = std::getenv("PATH");
        setenv("PATH", corvane::PathWithKitFirst(path ? path : "", kit).c_str(), 1);
    }
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto cl = corvane::ParseCommandLine(args, error);
    if (!cl) {
        std::fprintf(stderr, "corvane: %s\n%s\n", error.c_str(), corvane::kUsage);
        return 2;
    }
    if (cl->mode == corvane::CommandLine::Mode::Version) {
        std::printf("%s\n", corvane::kVersionText);
        return 0;
    }
    if (cl->mode == corvane::CommandLine::Mode::Build) return corvane::RunHeadlessBuild(*cl);
    auto* app = new corvane::CCorvaneApp;
    app->SetCommandLine(*cl);
    wxApp::SetInstance(app);
    return wxEntry(argc, argv);
}
