#include "shell/update_fetch.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <memory>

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

// libcurl is loaded by the first fetch, not with the program: the libraries
// it pulls in (TLS, HTTP/2, LDAP, SSH, Kerberos) add some 20 ms to every
// start, and most sessions never fetch anything.
struct CurlLibrary {
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_setopt) setopt = nullptr;
    decltype(&curl_easy_perform) perform = nullptr;
    decltype(&curl_easy_cleanup) cleanup = nullptr;
};

template <class Function>
bool Resolve(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

// Nothing when libcurl cannot be loaded or initialised; then no fetch runs.
const CurlLibrary* Curl() {
    static const CurlLibrary* const loaded = []() -> const CurlLibrary* {
        void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!library) return nullptr;
        static CurlLibrary curl;
        const bool resolved = Resolve(library, "curl_global_init", curl.globalInit) &&
                              Resolve(library, "curl_easy_init", curl.easyInit) &&
                              Resolve(library, "curl_easy_setopt", curl.setopt) &&
                              Resolve(library, "curl_easy_perform", curl.perform) &&
                              Resolve(library, "curl_easy_cleanup", curl.cleanup);
        if (!resolved || curl.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) return nullptr;
        return &curl;
    }();
    return loaded;
}

}  // namespace

bool IsHttpsUrl(std::string_view url) {
    constexpr std::string_view kScheme = "https://";
    return url.size() > kScheme.size() && EqualsNoCase(url.substr(0, kScheme.size()), kScheme);
}

std::optional<std::string> FetchHttps(const std::string& url, const FetchOptions& options) {
    const CurlLibrary* curl = IsHttpsUrl(url) ? Curl() : nullptr;
    if (!curl) return std::nullopt;
    const auto cleanup = [curl](CURL* handle) { curl->cleanup(handle); };
    std::unique_ptr<CURL, decltype(cleanup)> handle(curl->easyInit(), cleanup);
    if (!handle) return std::nullopt;
    CURL* h = handle.get();
    const auto setopt = curl->setopt;
    Download download{{}, options.maxBytes};
    setopt(h, CURLOPT_URL, url.c_str());
    // The scheme check above covers the first request; curl enforces it for
    // every redirect, so no answer can lead the fetch to another protocol.
    setopt(h, CURLOPT_PROTOCOLS_STR, "https");
    setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    setopt(h, CURLOPT_MAXREDIRS, 3L);
    setopt(h, CURLOPT_CONNECTTIMEOUT_MS, options.connectTimeoutMs);
    setopt(h, CURLOPT_TIMEOUT_MS, options.totalTimeoutMs);
    // Worker threads must not get signals from the resolver's timeouts.
    setopt(h, CURLOPT_NOSIGNAL, 1L);
    setopt(h, CURLOPT_FAILONERROR, 1L);
    setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBytes));
    setopt(h, CURLOPT_USERAGENT, "Corvane/2.40");
    setopt(h, CURLOPT_WRITEFUNCTION, Collect);
    setopt(h, CURLOPT_WRITEDATA, &download);
    if (!options.caFile.empty()) setopt(h, CURLOPT_CAINFO, options.caFile.c_str());
    if (curl->perform(h) != CURLE_OK) return std::nullopt;
    return std::move(download.body);
}

}  // namespace corvane
