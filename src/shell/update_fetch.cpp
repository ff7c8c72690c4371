#include "shell/update_fetch.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

#include "common/text_util.h"

namespace corvane {

namespace {

struct Download {
    std::string body;
    size_t maxBytes = 0;
};

size_t Collect(char* data, size_t size, size_t count, void* userData) {
    auto* download = static_cast<Download*>(userData);
    size_t bytes = size * count;
    // Returning less than was offered makes curl abandon the transfer.
    if (download->body.size() + bytes > download->maxBytes) return 0;
    download->body.append(data, bytes);
    return bytes;
}

bool InitialiseCurl() {
    static std::once_flag once;
    static bool ready = false;
    std::call_once(once, [] { ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; });
    return ready;
}

struct EasyDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};

}  // namespace

bool IsHttpsUrl(std::string_view url) {
    constexpr std::string_view kScheme = "https://";
    return url.size() > kScheme.size() && EqualsNoCase(url.substr(0, kScheme.size()), kScheme);
}

std::optional<std::string> FetchHttps(const std::string& url, const FetchOptions& options) {
    if (!IsHttpsUrl(url) || !InitialiseCurl()) return std::nullopt;
    std::unique_ptr<CURL, EasyDeleter> curl(curl_easy_init());
    if (!curl) return std::nullopt;
    CURL* h = curl.get();
    Download download{{}, options.maxBytes};
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    // The scheme check above covers the first request; curl enforces it for
    // every redirect, so no answer can lead the fetch to another protocol.
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, options.connectTimeoutMs);
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, options.totalTimeoutMs);
    // Worker threads must not get signals from the resolver's timeouts.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBytes));
    curl_easy_setopt(h, CURLOPT_USERAGENT, "Corvane/2.40");
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &download);
    if (!options.caFile.empty()) curl_easy_setopt(h, CURLOPT_CAINFO, options.caFile.c_str());
    if (curl_easy_perform(h) != CURLE_OK) return std::nullopt;
    return std::move(download.body);
}

}  // namespace corvane
