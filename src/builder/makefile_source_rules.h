#pragma once
// What the generated Makefile does with one source file: how its stored name
// is taken apart, which language it is compiled as, and the text of its rule.
#include <string>
#include <string_view>

#include "project/project.h"

namespace corvane {

// A stored source name taken apart as the original platform did: an optional
// drive ("c:"), the directory up to the last "/" or "\", the base name and the
// extension from the last "." of the file name on (dot included).
struct SourceNameParts {
    std::string drive;
    std::string directory;
    std::string baseName;
    std::string extension;
};

SourceNameParts SplitSourceName(std::string_view name);

enum class SourceLanguage { Assembler, C, Cpp };

// ".S" and ".s" are assembled; ".C", ".cpp" and ".CPP" compiled as C++;
// everything else (".c", ".cc", no extension) as C. Letter case counts.
SourceLanguage ClassifySource(std::string_view name);

// The complete rule of an assembler source (no dependency scan needed).
std::string AssemblerRule(const SourceFileEntry& source);

// The command line of a C or C++ rule; the rule's first line comes from the
// dependency scan.
std::string CompileCommand(const SourceFileEntry& source, SourceLanguage language);

}  // namespace corvane
