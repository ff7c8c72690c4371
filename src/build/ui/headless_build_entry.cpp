#include "build/ui/headless_build_entry.h"

#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cstdio>

#include "build/headless_build.h"
#include "shell/ui/wx_settings_store.h"

namespace corvane {

namespace {

void AssertToStderr(const wxString& file, int line, const wxString& func, const wxString& cond,
                    const wxString& msg) {
    std::fprintf(
        stderr, "corvane: internal check failed at %s:%d in %s: %s %s\n",
        static_cast<const char*>(file.utf8_str()), line, static_cast<const char*>(func.utf8_str()),
        static_cast<const char*>(cond.utf8_str()), static_cast<const char*>(msg.utf8_str()));
}

}  // namespace

int RunHeadlessBuildWithUserSettings(const CommandLine& commandLine) {
    // Only wx's base library is started: a console application object keeps
    // the GUI (and its need for a display) out.
    wxApp::SetInstance(new wxAppConsole);
    wxInitializer wx;
    if (!wx.IsOk()) {
        std::fprintf(stderr, "corvane: cannot initialise\n");
        return kHeadlessNoBuild;
    }
    wxSetAssertHandler(AssertToStderr);
    delete wxLog::SetActiveTarget(new wxLogStderr);
    WxSettingsStore settings(WxSettingsStore::UserStorePath("Corvane R2", "Corvane"));
    return HeadlessBuild(commandLine, settings);
}

}  // namespace corvane
