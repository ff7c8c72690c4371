#include "shell/banner_library.h"

#include <filesystem>

#include "common/atomic_file.h"

namespace corvane {

CAdfeedApp::CAdfeedApp(std::string url, FetchOptions options)
    : url_(std::move(url)), options_(std::move(options)) {
    options_.maxBytes = 512 * 1024;
}

int CAdfeedApp::GetData(std::string& directory) {
    if (url_.empty() || directory.empty()) return 0;
    auto picture = FetchHttps(url_, options_);
    // Only a picture reaches the disk: the start page shows whatever this
    // file holds, so text or markup from a wrong answer must not land there.
    if (!picture || !LooksLikeGif(*picture)) return 0;
    std::filesystem::path file = std::filesystem::path(directory) / kBannerFileName;
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    return WriteFileAtomically(file.string(), *picture) ? 1 : 0;
}

bool LooksLikeGif(std::string_view bytes) {
    // "GIF87a"/"GIF89a" and the 7-byte logical screen descriptor.
    constexpr size_t kHeaderBytes = 13;
    return bytes.size() >= kHeaderBytes &&
           (bytes.substr(0, 6) == "GIF87a" || bytes.substr(0, 6) == "GIF89a");
}

}  // namespace corvane
