#pragma once
// The banner library: refreshes the start page's banner picture.
//
// The server's answer (an HTTPS GET of the configured address) is a GIF
// picture of at most 512 KiB; it replaces "StartPage/cf.gif" below the
// directory given to GetData. Any other answer is dropped and the old
// picture stays.
#include <string>
#include <string_view>

#include "shell/update_fetch.h"

namespace corvane {

inline constexpr const char* kBannerFileName = "StartPage/cf.gif";

class CAdfeedApp {
  public:
    // No address (the default): GetData answers at once without any network access.
    explicit CAdfeedApp(std::string url = "", FetchOptions options = {});

    // 1 when a new banner was stored below directory (which ends in "/"),
    // 0 when there is no address or nothing could be fetched or stored.
    int GetData(std::string& directory);

  private:
    std::string url_;
    FetchOptions options_;
};

// True for bytes that begin like a GIF picture (signature and screen descriptor).
bool LooksLikeGif(std::string_view bytes);

}  // namespace corvane
