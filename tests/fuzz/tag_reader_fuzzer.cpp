// Tag files as the class view reads them, and where their entries go.
// fuzz-sources: src/browse/tag_reader.cpp src/browse/project_tag_items.cpp
// fuzz-sources: src/common/text_util.cpp
// fuzz-seeds: tests/browse/recorded/c_program.tags tests/browse/recorded/cpp_classes.tags
// fuzz-seeds: tests/browse/recorded/assembler.tags tests/browse/recorded/project.tags
// fuzz-seeds: tests/browse/recorded/sources_then_headers.tags tests/browse/recorded/typedefs.tags
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "browse/project_tag_items.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    corvane::ProjectTagItems items;
    for (corvane::TagEntry& entry :
         corvane::ReadTagFile(std::string_view(reinterpret_cast<const char*>(data), size))) {
        // Every entry has a kind kept by the class view (labels only in
        // files that are not C or C++, as plain symbols) and a scope to go to.
        const bool label = entry.kind == 'l' && entry.image == corvane::ClassViewImage::OtherSymbol;
        if (entry.scope.empty() || (!label && std::string_view("cdefgimnpstuvx").find(entry.kind) ==
                                                  std::string_view::npos))
            __builtin_trap();
        const int item = items.Insert(std::move(entry));
        // Parent links lead to the project item without a loop.
        if (items.ParentPath(item).size() >= items.items().size()) __builtin_trap();
    }
    return 0;
}
