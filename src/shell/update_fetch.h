#pragma once
// The one network access of the IDE: a small HTTPS download for the
// update-check and banner libraries. Only "https://" addresses are fetched
// (redirects included); everything else is refused before any connection.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace corvane {

struct FetchOptions {
    long connectTimeoutMs = 5000;
    long totalTimeoutMs = 15000;
    size_t maxBytes = 64 * 1024;  // a longer answer counts as a failure
    // Certificate authorities to trust instead of the system's; "" = system.
    std::string caFile;
};

// True for an address whose scheme is https (letter case ignored).
bool IsHttpsUrl(std::string_view url);

// The body of a successful (2xx) answer; nothing when the address is not
// https, the server cannot be reached or verified, the time runs out, the
// answer is an HTTP error or longer than maxBytes.
std::optional<std::string> FetchHttps(const std::string& url, const FetchOptions& options = {});

}  // namespace corvane
