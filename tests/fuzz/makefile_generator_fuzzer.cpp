// A project read from any text, turned into its Makefile in memory (every
// part but the compiler's dependency scans, whose lines come from the input
// too), then read back as the next generation reads a previous Makefile.
// fuzz-sources: src/project/text_lines.cpp src/project/project_keys.cpp
// fuzz-sources: src/project/project_file_reader.cpp src/debugger/breakpoint_list.cpp
// fuzz-sources: src/common/text_util.cpp src/common/atomic_file.cpp
// fuzz-sources: src/builder/makefile_sections.cpp src/builder/makefile_source_rules.cpp
// fuzz-sources: src/builder/makefile_names.cpp src/builder/previous_makefile.cpp
// fuzz-sources: src/builder/dependency_rule.cpp
// fuzz-seeds: tests/project/golden/demo.epj tests/builder/golden/osprey_demo_elf.Makefile.e
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "builder/dependency_rule.h"
#include "builder/makefile_names.h"
#include "builder/makefile_sections.h"
#include "builder/makefile_source_rules.h"
#include "builder/previous_makefile.h"
#include "project/project_file_format.h"

namespace {

using namespace corvane;

// The Makefile text, with each C or C++ source's scan line taken from the
// input's own lines in turn.
std::string ComposeInMemory(const Project& project, std::string_view scans) {
    std::string text = MakefileDefinitions(project);
    const SearchPathsResult paths = MakefileSearchPathsAndGoals(project);
    if (paths.badLibrary) return text;
    text += paths.text + MakefileTargetRules(project);
    for (const auto& source : project.sourceFiles) {
        const SourceLanguage language = ClassifySource(source.name);
        if (language == SourceLanguage::Assembler) {
            text += AssemblerRule(source);
            continue;
        }
        const size_t end = scans.find('\n');
        std::string scan(scans.substr(0, end));
        scans = end == std::string_view::npos ? "" : scans.substr(end + 1);
        DependencyRulePrerequisites(scan);
        text += "$(OBJDIR)" + scan + "\n" + CompileCommand(source, language);
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Project project;
    ReadProjectText(bytes, project);
    MakefileNameProblem(project);
    const std::string text = ComposeInMemory(project, bytes);
    ScanOutputsOf(text);
    ScanOutputsOf(bytes);
    for (auto language : {SourceLanguage::C, SourceLanguage::Cpp}) ScanInputLines(bytes, language);
    DependencyRulePrerequisites(bytes);
    return 0;
}
