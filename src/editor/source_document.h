#pragma once
// The rules of a source document that need no window: its language from the
// file name and its title.
#include <string>
#include <string_view>

namespace corvane {

enum DocumentType : int { kPlainDocument = 1, kCppDocument = 3, kAsmDocument = 34 };

// By the file extension, in any letter case: "c", "cpp", "cxx", "h", "dis",
// "vct" are C/C++, "s" is assembler, anything else (no extension too) plain.
DocumentType DocumentTypeForPath(std::string_view path);

// The title of a document with this path: relative to the active project's
// directory when a project is active (projectDirectory not empty) and the
// document has a path; otherwise the given title.
std::string SourceDocumentTitleFor(const std::string& path, const std::string& givenTitle,
                                   const std::string& projectDirectory);

inline constexpr std::string_view kModifiedMark = " *";

// The title as a window shows it: " *" appended while modified.
std::string TitleWithModifiedMark(std::string_view title, bool modified);
// The title without a trailing " *".
std::string TitleWithoutModifiedMark(std::string_view title);

}  // namespace corvane
