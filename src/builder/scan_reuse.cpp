/*
 * Picks the earlier dependency scans that can stand in for new ones. A language's scans qualify
 * when the lines that steer them are equal in both Makefile texts. Each source's scan must then
 * name that source first and list files older than the earlier Makefile. File times are cached for
 * the length of one call, so a header shared by many sources is looked up once.
 */
#include "builder/scan_reuse.h"

#include <sys/stat.h>

#include "builder/dependency_rule.h"
#include "builder/dependency_scan.h"

namespace corvane {

namespace {

// Strictly earlier: equal times give false, so a file changed in the same instant as the Makefile
// was written counts as changed.
bool Before(const timespec& a, const timespec& b) {
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

// The compiler prints the file it was given without a leading "./".
std::string_view WithoutDotSlash(std::string_view name) {
    while (name.starts_with("./")) {
        // Further slashes go too: ".//src/a.c" becomes "src/a.c", not the absolute "/src/a.c".
        name.remove_prefix(2);
        while (name.starts_with('/')) name.remove_prefix(1);
    }
    return name;
}

// Whether scan is what the compiler printed for this source, and every file
// it names is unchanged since the Makefile was written.
bool ScanStillHolds(const SourceFileEntry& source, const std::string& scan, FileTimes& times,
                    const timespec& written) {
    const auto prerequisites = DependencyRulePrerequisites(scan);
    // The emptiness test must come first, since front() needs an element.
    if (prerequisites.empty() ||
        WithoutDotSlash(prerequisites.front()) != WithoutDotSlash(ScanFileArgument(source.name)))
        return false;
    for (const auto& name : prerequisites)
        if (!times.OlderThan(name, written)) return false;
    return true;
}

}  // namespace

std::optional<timespec> FileTimes::Of(const std::string& name) {
    const auto known = times_.find(name);
    if (known != times_.end()) return known->second;
    // No separator is added, so directory_ has to end in a slash for relative names to resolve.
    const std::string path = name.starts_with('/') ? name : directory_ + name;
    struct stat info {};
    std::optional<timespec> time;
    if (::stat(path.c_str(), &info) == 0) time = info.st_mtim;
    // A failed lookup is stored as well, so a missing file is not asked for again.
    times_.emplace(name, time);
    return time;
}

bool FileTimes::OlderThan(const std::string& name, const timespec& time) {
    const auto modified = Of(name);
    return modified && Before(*modified, time);
}

std::map<std::string, std::string> ReusableScans(const Project& project, std::string_view fixedPart,
                                                 const PreviousMakefile& previous) {
    const auto sameInputs = [&](SourceLanguage language) {
        return ScanInputLines(fixedPart, language) == ScanInputLines(previous.text, language);
    };
    const bool sameC = sameInputs(SourceLanguage::C);
    const bool sameCpp = sameInputs(SourceLanguage::Cpp);
    std::map<std::string, std::string> reusable;
    FileTimes times(project.directory);
    for (const auto& source : project.sourceFiles) {
        const SourceLanguage language = ClassifySource(source.name);
        if (language == SourceLanguage::Assembler ||
            !(language == SourceLanguage::Cpp ? sameCpp : sameC))
            continue;
        const auto scan = previous.scanOutputs.find(source.name);
        if (scan == previous.scanOutputs.end() ||
            !ScanStillHolds(source, scan->second, times, previous.modified))
            continue;
        reusable.emplace(source.name, scan->second);
    }
    return reusable;
}

}  // namespace corvane
