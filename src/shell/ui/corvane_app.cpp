#include "shell/ui/corvane_app.h"

#include <wx/frame.h>

#include <cstdio>

namespace corvane {

bool CCorvaneApp::OnInit() {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "[Corvane]");
    frame->Show();
    return true;
}

int RunHeadlessBuild(const CommandLine& commandLine) {
    std::fprintf(stderr, "corvane: the headless build is not available in this version\n");
    return 99;
}

}  // namespace corvane
