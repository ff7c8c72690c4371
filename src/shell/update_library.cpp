#include "shell/update_library.h"

#include <charconv>

namespace corvane {

CUpdwatchApp::CUpdwatchApp(std::string url, FetchOptions options)
    : url_(std::move(url)), options_(std::move(options)) {
    options_.maxBytes = 64;  // a version number, nothing more
}

int CUpdwatchApp::Check(int current) {
    if (url_.empty()) return current;
    auto answer = FetchHttps(url_, options_);
    if (!answer) return current;
    return ParseVersionAnswer(*answer).value_or(current);
}

std::optional<int> ParseVersionAnswer(std::string_view answer) {
    constexpr std::string_view kBlanks = " \t\r\n";
    size_t begin = answer.find_first_not_of(kBlanks);
    if (begin == std::string_view::npos) return std::nullopt;
    std::string_view digits = answer.substr(begin, answer.find_last_not_of(kBlanks) + 1 - begin);
    if (digits.size() > 9) return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars accepts a leading '-'; a version never has one.
    if (ec != std::errc() || end != digits.data() + digits.size() || digits.front() == '-')
        return std::nullopt;
    return value;
}

}  // namespace corvane
