#pragma once
// What a Makefile written earlier can give the next one: the rule line(s)
// each C or C++ source's dependency scan printed, and the lines that decided
// how those scans were run. Its modification time tells which scans are
// still true: those whose files are all older than the Makefile.
#include <time.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "builder/makefile_source_rules.h"

namespace corvane {

struct PreviousMakefile {
    std::string text;
    timespec modified{};
    // Stored source name -> what its scan printed, for every C and C++ rule.
    std::map<std::string, std::string> scanOutputs;
};

// Nothing when path is not a regular file or cannot be read.
std::optional<PreviousMakefile> ReadPreviousMakefile(const std::string& path);

// The scan outputs of a Makefile text, found by walking its rules in the
// order of its SRC list. Empty when the text is not laid out as the
// generator writes it (a hand-edited or foreign file).
std::map<std::string, std::string> ScanOutputsOf(std::string_view text);

// The lines of a Makefile text that decide the scan of a source of this
// language: the core, the language's defines and the include directories.
// "" when the text holds none of them.
std::string ScanInputLines(std::string_view text, SourceLanguage language);

}  // namespace corvane
