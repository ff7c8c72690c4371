#pragma once
// Starting Flashwick2, the downloader that is installed beside the IDE.
#include <string>

namespace corvane {

// Starts "<installDir>flashwick2" (installDir ends in "/") with no shell
// between, and lets it run on its own: it is reaped when it ends, never
// waited for. False when it cannot start; the usual causes are shown as a
// message.
bool StartFlashwick(const std::string& installDir);

}  // namespace corvane
