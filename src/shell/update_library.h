#pragma once
// The update-check library: asks the maker's server for the newest release.
//
// The server's answer (an HTTPS GET of the configured address) is one decimal
// number, the newest release in hundredths ("250" for 2.50), optionally
// surrounded by blanks and line ends. Any other answer means "nothing new".
#include <optional>
#include <string>
#include <string_view>

#include "shell/update_fetch.h"

namespace corvane {

class CUpdwatchApp {
  public:
    // No address (the default): Check answers at once without any network access.
    explicit CUpdwatchApp(std::string url = "", FetchOptions options = {});

    // The newest version the server names, or current when there is no
    // address, the server cannot be asked or its answer is not a version.
    int Check(int current);

  private:
    std::string url_;
    FetchOptions options_;
};

// The version an answer names; nothing when it is not 1 to 9 decimal digits.
std::optional<int> ParseVersionAnswer(std::string_view answer);

}  // namespace corvane
