#include "builder/previous_makefile.h"

#include <sys/stat.h>

#include <vector>

#include "common/atomic_file.h"

namespace corvane {

namespace {

constexpr std::string_view kRulePrefix = "$(OBJDIR)";
constexpr size_t kNotFound = std::string_view::npos;

// The text from `at` on; "" past its end.
std::string_view Rest(std::string_view text, size_t at) {
    return at < text.size() ? text.substr(at) : std::string_view();
}

// The line that starts at `at` (without its line feed), or nothing when no
// line feed ends it.
std::optional<std::string_view> LineAt(std::string_view text, size_t at) {
    const size_t end = text.find('\n', at);
    if (at > text.size() || end == kNotFound) return std::nullopt;
    return text.substr(at, end - at);
}

// The names after "SRC\t=": each on its own line, every line but the last
// ending in a backslash, then an empty line.
std::optional<std::vector<std::string>> SourceListOf(std::string_view text) {
    constexpr std::string_view kSrc = "\nSRC\t=";
    size_t at = text.find(kSrc);
    if (at == kNotFound) return std::nullopt;
    at += kSrc.size();
    std::vector<std::string> names;
    // The "SRC\t=" line ends in a backslash when a name follows.
    bool more = Rest(text, at).starts_with('\\');
    at += more ? 2 : 1;
    while (more) {
        const auto line = LineAt(text, at);
        if (!line) return std::nullopt;
        more = line->ends_with('\\');
        names.emplace_back(line->substr(0, line->size() - (more ? 1 : 0)));
        at += line->size() + 1;
    }
    if (!Rest(text, at).starts_with('\n')) return std::nullopt;
    return names;
}

// Where the rules of the single sources begin: after the hex rule, which
// ends in two empty lines.
size_t RulesStart(std::string_view text) {
    constexpr std::string_view kHexRule = "\n$(HEX) : $(TARGET)\n";
    const size_t hex = text.find(kHexRule);
    if (hex == kNotFound) return kNotFound;
    const size_t commandEnd = text.find('\n', hex + kHexRule.size());
    if (commandEnd == kNotFound || !Rest(text, commandEnd + 1).starts_with("\n\n"))
        return kNotFound;
    return commandEnd + 3;
}

// Skips an assembler rule (its line, its command, an empty line) after
// "$(OBJDIR)"; kNotFound when it is not there.
size_t SkipAssemblerRule(std::string_view text, size_t at) {
    for (int line = 0; line < 2; ++line) {
        const size_t end = text.find('\n', at);
        if (end == kNotFound) return kNotFound;
        at = end + 1;
    }
    return Rest(text, at).starts_with('\n') ? at + 1 : kNotFound;
}

// Reads a C or C++ rule after "$(OBJDIR)": the scan's lines up to the
// command line (the first line starting with a tab), the command and an
// empty line. Returns where the next rule starts, or kNotFound.
size_t ReadCompiledRule(std::string_view text, size_t at, std::string& scan) {
    const size_t start = at;
    while (at < text.size() && text[at] != '\t') {
        const size_t end = text.find('\n', at);
        if (end == kNotFound) return kNotFound;
        at = end + 1;
    }
    if (at == start) return kNotFound;
    scan = std::string(text.substr(start, at - start));
    const size_t commandEnd = text.find('\n', at);
    if (commandEnd == kNotFound || !Rest(text, commandEnd + 1).starts_with('\n')) return kNotFound;
    return commandEnd + 2;
}

std::string LineStartingWith(std::string_view text, std::string_view start) {
    const size_t at = text.find(start);
    if (at == kNotFound) return "";
    const size_t end = text.find('\n', at + 1);
    return std::string(text.substr(at, end == kNotFound ? kNotFound : end - at));
}

}  // namespace

std::optional<PreviousMakefile> ReadPreviousMakefile(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    PreviousMakefile previous;
    if (!ReadWholeFile(path, previous.text)) return std::nullopt;
    previous.modified = info.st_mtim;
    previous.scanOutputs = ScanOutputsOf(previous.text);
    return previous;
}

std::map<std::string, std::string> ScanOutputsOf(std::string_view text) {
    const auto names = SourceListOf(text);
    size_t at = RulesStart(text);
    if (!names || at == kNotFound) return {};
    std::map<std::string, std::string> outputs;
    for (const auto& name : *names) {
        if (!Rest(text, at).starts_with(kRulePrefix)) return {};
        at += kRulePrefix.size();
        if (ClassifySource(name) == SourceLanguage::Assembler) {
            at = SkipAssemblerRule(text, at);
        } else {
            std::string scan;
            at = ReadCompiledRule(text, at, scan);
            outputs[name] = std::move(scan);
        }
        if (at == kNotFound) return {};
    }
    return at == text.size() ? outputs : std::map<std::string, std::string>{};
}

std::string ScanInputLines(std::string_view text, SourceLanguage language) {
    const std::string_view defines =
        language == SourceLanguage::Cpp ? "\nCC_DEFINE\t=" : "\nC_DEFINE\t=";
    std::string lines = LineStartingWith(text, "\nCORENAME\t=");
    lines += LineStartingWith(text, defines);
    const size_t includes = text.find("\nINCDIRS\t=");
    const size_t libraries = text.find("\nLIBDIRS\t=");
    if (includes != kNotFound && libraries != kNotFound && includes < libraries)
        lines += text.substr(includes, libraries - includes);
    return lines;
}

}  // namespace corvane
