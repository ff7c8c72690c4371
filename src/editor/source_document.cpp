#include "editor/source_document.h"

#include <array>

#include "common/relative_name.h"
#include "common/text_util.h"

namespace corvane {

DocumentType DocumentTypeForPath(std::string_view path) {
    static constexpr std::array<std::string_view, 6> kCppExtensions = {"C", "CPP", "CXX",
                                                                       "H", "DIS", "VCT"};
    const std::string extension = FileExtension(path);
    for (std::string_view cpp : kCppExtensions)
        if (extension == cpp) return kCppDocument;
    if (extension == "S") return kAsmDocument;
    return kPlainDocument;
}

std::string SourceDocumentTitleFor(const std::string& path, const std::string& givenTitle,
                                   const std::string& projectDirectory) {
    if (projectDirectory.empty() || path.empty()) return givenTitle;
    return RelativeName(path, projectDirectory);
}

std::string TitleWithModifiedMark(std::string_view title, bool modified) {
    std::string plain = TitleWithoutModifiedMark(title);
    return modified ? plain + std::string(kModifiedMark) : plain;
}

std::string TitleWithoutModifiedMark(std::string_view title) {
    if (title.ends_with(kModifiedMark)) title.remove_suffix(kModifiedMark.size());
    return std::string(title);
}

}  // namespace corvane
