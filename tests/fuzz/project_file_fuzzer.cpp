// Project files in either format, as read from disk, then written again.
// fuzz-sources: src/project/text_lines.cpp src/project/project_keys.cpp
// fuzz-sources: src/project/project_file_reader.cpp src/project/project_file_writer.cpp
// fuzz-sources: src/project/old_project_format.cpp src/debugger/breakpoint_list.cpp
// fuzz-sources: src/common/text_util.cpp
// fuzz-seeds: tests/project/golden/demo.epj tests/project/golden/old_format.epj
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "project/project_file_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    corvane::Project project;
    bool understood = true;
    if (corvane::IsOldProjectFormat(bytes)) {
        if (!corvane::ReadOldProjectText(bytes, project)) return 0;
    } else {
        understood = corvane::IsProjectFileText(bytes);
        corvane::ReadProjectText(bytes, project);
    }
    std::string written = corvane::WriteProjectText(project);
    // A project read from a file that opens is saved as one that opens again.
    if (understood && !corvane::IsProjectFileText(written)) __builtin_trap();
    corvane::Project reread;
    corvane::ReadProjectText(written, reread);
    return 0;
}
