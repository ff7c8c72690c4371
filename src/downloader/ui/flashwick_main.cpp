// Entry point of Flashwick2, the downloader. --version needs no display.
#include <wx/app.h>

#include <cstdio>
#include <string>
#include <vector>

#include "downloader/flashwick_command_line.h"
#include "downloader/ui/flashwick_app.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto line = corvane::ParseFlashwickCommandLine(args, error);
    if (!line) {
        std::fprintf(stderr, "flashwick2: %s\n%s\n", error.c_str(), corvane::kFlashwickUsage);
        return 2;
    }
    if (line->version) {
        std::printf("%s\n", corvane::kFlashwickVersionText);
        return 0;
    }
    auto* app = new corvane::CFlashwickApp;
    app->SetCommandLine(*line);
    wxApp::SetInstance(app);
    // The toolkit gets only the program's name: the file is ours, and a
    // name like "-x" must not reach its option parser.
    int wxArgc = 1;
    return wxEntry(wxArgc, argv);
}
