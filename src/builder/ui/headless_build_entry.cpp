#include "builder/ui/headless_build_entry.h"

#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cstdio>

#include "builder/headless_build.h"
#include "shell/ui/wx_diagnostics.h"
#include "shell/ui/wx_settings_store.h"

namespace corvane {

int RunHeadlessBuildWithUserSettings(const CommandLine& commandLine) {
    // Only wx's base library is started: a console application object keeps
    // the GUI (and its need for a display) out.
    wxApp::SetInstance(new wxAppConsole);
    wxInitializer wx;
    if (!wx.IsOk()) {
        std::fprintf(stderr, "corvane: cannot initialise\n");
        return kHeadlessNoBuild;
    }
    RouteWxDiagnosticsToStderr();
    WxSettingsStore settings(WxSettingsStore::UserStorePath("Corvane R2", "Corvane"));
    return HeadlessBuild(commandLine, settings);
}

}  // namespace corvane
