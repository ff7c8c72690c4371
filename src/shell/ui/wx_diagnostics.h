#pragma once

namespace corvane {

// Sends wx's log messages and failed internal checks to stderr: they must
// never open a modal box, least of all in a run without a user to close it.
void RouteWxDiagnosticsToStderr();

}  // namespace corvane
