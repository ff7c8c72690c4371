#include "shell/ui/wx_diagnostics.h"

#include <wx/debug.h>
#include <wx/log.h>

#include <cstdio>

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

void RouteWxDiagnosticsToStderr() {
    wxSetAssertHandler(AssertToStderr);
    delete wxLog::SetActiveTarget(new wxLogStderr);
}

}  // namespace corvane
