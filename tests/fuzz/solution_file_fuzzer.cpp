// Solution files as read from disk, then written again, with the project
// paths their entries lead to.
// fuzz-sources: src/project/text_lines.cpp src/project/solution_file.cpp
// fuzz-sources: src/project/solution.cpp src/project/solution_open.cpp
// fuzz-sources: src/project/path_parts.cpp src/project/project.cpp
// fuzz-sources: src/project/old_project_conversion.cpp src/project/project_keys.cpp
// fuzz-sources: src/project/project_file_reader.cpp src/project/project_file_writer.cpp
// fuzz-sources: src/project/old_project_format.cpp src/debugger/breakpoint_list.cpp
// fuzz-sources: src/common/text_util.cpp src/common/atomic_file.cpp src/common/show_message.cpp
// fuzz-seeds: tests/project/golden/two_projects.esl
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "project/solution_file_format.h"
#include "project/solution_open.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    corvane::Solution solution;
    solution.directory = "/nonexistent-corvane-fuzz/sol/";
    bool ok = corvane::ReadSolutionText(bytes, solution);
    for (const auto& entry : solution.projects)
        (void)corvane::EntryProjectFilePath(solution.directory, entry->name);
    std::string written = corvane::WriteSolutionText(
        solution, corvane::ActiveSourceView{solution.lastOpenedFile, solution.lastOpenedLine});
    // What was read is written so that it reads again (an empty active name
    // is not written, so that solution cannot; one without entries has none).
    const corvane::ProjectEntry* active = solution.ActiveEntry();
    corvane::Solution reread;
    if (ok && (!active || !active->name.empty()) && !corvane::ReadSolutionText(written, reread))
        __builtin_trap();
    return 0;
}
