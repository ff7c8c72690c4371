#include "shell/document_routing.h"

#include "common/relative_name.h"
#include "common/text_util.h"

namespace corvane {

const char* const kDefaultOpenFilter =
    "All Support Files|*.c;*.h;*.H;*.cpp;*.s;*.S;*.cxx;*.C;*.dis|All Files(*.*)|*.*|";

bool IsSolutionPath(const std::string& path) {
    return FileExtension(path) == "ESL";
}

std::string SourceDocumentTitle(const std::string& path, const std::string& activeProjectDir) {
    if (activeProjectDir.empty()) return path;
    return RelativeName(path, activeProjectDir);
}

std::vector<std::string> SplitChosenFiles(const std::string& joined) {
    return TokenSplit(joined, "|");
}

}  // namespace corvane
