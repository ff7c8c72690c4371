/*
 * Takes stored source names apart and writes the Makefile text that builds each source.
 * SplitSourceName serves the others: ClassifySource looks at the extension, and AssemblerRule
 * names the object after the base name. AssemblerRule gives a whole rule, CompileCommand only the
 * recipe line.
 */
#include "builder/makefile_source_rules.h"

#include <cctype>

namespace corvane {

SourceNameParts SplitSourceName(std::string_view name) {
    SourceNameParts parts;
    if (name.size() >= 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0]))) {
        parts.drive = std::string(name.substr(0, 2));
        name.remove_prefix(2);
    }
    const size_t separator = name.find_last_of("/\\");
    const size_t fileStart = separator == std::string_view::npos ? 0 : separator + 1;
    parts.directory = std::string(name.substr(0, fileStart));
    const std::string_view file = name.substr(fileStart);
    // The dot is sought in the file name alone, so "lib.d/start" has no extension. "c:/src/a.b.c"
    // gives "c:", "/src/", "a.b" and ".c".
    const size_t dot = file.rfind('.');
    parts.baseName = std::string(file.substr(0, dot));
    if (dot != std::string_view::npos) parts.extension = std::string(file.substr(dot));
    return parts;
}

SourceLanguage ClassifySource(std::string_view name) {
    const std::string extension = SplitSourceName(name).extension;
    if (extension == ".S" || extension == ".s") return SourceLanguage::Assembler;
    if (extension == ".C" || extension == ".cpp" || extension == ".CPP") return SourceLanguage::Cpp;
    return SourceLanguage::C;
}

std::string AssemblerRule(const SourceFileEntry& source) {
    std::string rule = "$(OBJDIR)" + SplitSourceName(source.name).baseName + ".o : " + source.name;
    rule += "\n\t$(AS)";
    if (source.useDefaultOptions) rule += " $(ASFLAGS)";
    // Appended as they are: flags meant to stand apart from the word before
    // them start with a blank of their own.
    rule += source.flags;
    rule += " $(INCDIRS) -gstabs -o $@ $<\n\n";
    return rule;
}

std::string CompileCommand(const SourceFileEntry& source, SourceLanguage language) {
    std::string command;
    // A source without the default options gets its own flags alone; the general and language
    // flags are both left out.
    if (!source.useDefaultOptions) {
        command = "\t$(CC) " + source.flags + " $(INCDIRS)";
    } else if (language == SourceLanguage::Cpp) {
        // Blanks count here too: IsMakefileCurrent compares text exactly, so any change of spacing
        // makes existing Makefiles outdated.
        command = "\t$(CC) $(GENERALFLAGS) $(CCFLAGS) " + source.flags + " $(INCDIRS) ";
    } else {
        command = "\t$(CC) $(GENERALFLAGS) $(CFLAGS) " + source.flags + " $(INCDIRS)";
    }
    return command + " -c -o $@ $<\n\n";
}

}  // namespace corvane
