#include "downloader/file_mask.h"

#include <cctype>
#include <vector>

namespace corvane {

namespace {

constexpr size_t kMaxCaseLetters = 5;

std::string Mapped(std::string text, int (*map)(int)) {
    for (char& c : text) c = static_cast<char>(map(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

std::string DirTreeFilter(const std::string& mask) {
    if (mask == "*.*" || mask == "*") return "*";
    std::vector<size_t> letters;
    for (size_t i = 0; i < mask.size(); ++i)
        if (std::isalpha(static_cast<unsigned char>(mask[i]))) letters.push_back(i);
    if (letters.size() > kMaxCaseLetters)
        return Mapped(mask, ::tolower) + ";" + Mapped(mask, ::toupper);
    std::string filter;
    const std::string lower = Mapped(mask, ::tolower);
    for (size_t bits = 0; bits < (size_t{1} << letters.size()); ++bits) {
        std::string spelling = lower;
        for (size_t k = 0; k < letters.size(); ++k)
            if (bits & (size_t{1} << k))
                spelling[letters[k]] = static_cast<char>(
                    std::toupper(static_cast<unsigned char>(spelling[letters[k]])));
        filter += (filter.empty() ? "" : ";") + spelling;
    }
    return filter;
}

}  // namespace corvane
