/*
 * Builds the text of a project's Makefile, writes it, and decides whether the one on disk still
 * serves. ComposeFixedPart checks the names and makes the text before the source rules;
 * AppendSourceRules then adds those rules, taking dependency scans from the previous Makefile or
 * running them in a pool. GenerateMakefile writes the finished text, while IsMakefileCurrent and
 * MakefileFitsProject only compare against the file. Problems travel as failureMessage inside
 * MakefileText, so it has to be looked at before the text is used.
 */
#include "builder/makefile_generator.h"

#include <map>

#include "builder/dependency_scan.h"
#include "builder/dependency_scan_pool.h"
#include "builder/makefile_names.h"
#include "builder/makefile_sections.h"
#include "builder/makefile_source_rules.h"
#include "builder/scan_reuse.h"
#include "common/atomic_file.h"
#include "common/show_message.h"

namespace corvane {

namespace {

using ScanOutputs = std::map<std::string, std::string>;

// The directory is left out of the message: a failure in "src/main.c" is reported for "main.c".
std::string DependencyFailureMessage(const std::string& sourceName, const std::string& errors) {
    const SourceNameParts parts = SplitSourceName(sourceName);
    return parts.drive + parts.baseName + parts.extension + " : Failed to depency process \n" +
           errors;
}

// Every source becomes $(OBJDIR) + base name + ".o": two sources of one base
// name would be built into one object and the link would miss one of them.
std::string SameObjectMessage(const Project& project) {
    // Maps an object name to the first source that claims it. The pointers refer into
    // project.sourceFiles, which does not change during the loop.
    std::map<std::string, const std::string*> objects;
    for (const auto& source : project.sourceFiles) {
        const std::string object = SplitSourceName(source.name).baseName + ".o";
        // emplace leaves an existing entry alone, so it->second still names the earlier source.
        // "a/io.c" and then "b/io.cpp" both give "io.o", and the message names them in that order.
        const auto [it, added] = objects.emplace(object, &source.name);
        if (!added)
            return *it->second + " and " + source.name + " would both be compiled to " +
                   project.objectDir + object + ".\nRename one of them.";
    }
    return "";
}

// Everything before the rules of the single sources.
MakefileText ComposeFixedPart(const Project& project) {
    MakefileText makefile;
    // Both checks come before any text is composed, and the first problem found is the one
    // reported.
    makefile.failureMessage = MakefileNameProblem(project);
    if (makefile.failureMessage.empty()) makefile.failureMessage = SameObjectMessage(project);
    if (!makefile.failureMessage.empty()) return makefile;
    makefile.text = MakefileDefinitions(project);
    SearchPathsResult paths = MakefileSearchPathsAndGoals(project);
    if (paths.badLibrary) {
        makefile.failureMessage = *paths.badLibrary + " is incorrect library file name";
        return makefile;
    }
    makefile.text += paths.text + MakefileTargetRules(project);
    return makefile;
}

// The rules of the single sources, in list order; the scans that known
// cannot supply run side by side while the rules are put together.
void AppendSourceRules(const Project& project, const ScanOutputs& known, unsigned parallel,
                       const ScanStop* stop, MakefileText& makefile) {
    std::vector<DependencyScanCommand> scans;
    for (const auto& source : project.sourceFiles) {
        const SourceLanguage language = ClassifySource(source.name);
        // The second loop must make the same choice in the same order, because scanIndex alone
        // ties a source to its scan. With a.c known, b.s an assembler source and c.c new, scans
        // holds just c.c, which is taken with index 0.
        if (language != SourceLanguage::Assembler && !known.contains(source.name))
            scans.push_back(MakeDependencyScanCommand(project, source, language));
    }
    DependencyScanPool pool(std::move(scans), project.directory, parallel, stop);
    size_t scanIndex = 0;
    for (const auto& source : project.sourceFiles) {
        const SourceLanguage language = ClassifySource(source.name);
        if (language == SourceLanguage::Assembler) {
            makefile.text += AssemblerRule(source);
            continue;
        }
        const auto reused = known.find(source.name);
        DependencyScanResult scan = reused != known.end()
                                        ? DependencyScanResult{0, reused->second, ""}
                                        : pool.Take(scanIndex++);
        if (scan.exitCode != 0) {
            pool.StopStarting();
            // A scan that ends badly once stop is set says nothing about the source, so scanFailed
            // stays false and GenerateMakefile returns NotMade instead of ScanFailed.
            makefile.scanFailed = !IsStopped(stop);
            makefile.failureMessage =
                makefile.scanFailed
                    ? DependencyFailureMessage(source.name, scan.errors)
                    : project.makefileName + " was not written: making it was stopped";
            return;
        }
        // The scan's output gives the target and its prerequisites without the object folder,
        // hence the prefix. The tab-led recipe has to follow it directly to belong to that rule.
        makefile.text += "$(OBJDIR)" + scan.output + CompileCommand(source, language);
    }
}

bool HasNewerHeader(const Project& project, const timespec& written) {
    FileTimes times(project.directory);
    for (const auto& header : project.headerFiles) {
        const auto modified = times.Of(header);
        // Whatever is not older than the Makefile counts as newer, so in doubt IsMakefileCurrent
        // answers false. A header without a known time is passed over.
        if (modified && !times.OlderThan(header, written)) return true;
    }
    return false;
}

// The common way out of GenerateMakefile when it fails; result is handed through so that the
// caller can tell a failed scan from other causes.
MakefileResult Fail(Project& project, const std::string& message,
                    MakefileResult result = MakefileResult::NotMade) {
    ShowMessage(message);
    project.ProjectModified = true;
    return result;
}

}  // namespace

std::string MakefilePath(const Project& project) {
    // The two parts are joined as they are, so project.directory has to end with its own
    // separator.
    return project.directory + project.makefileName;
}

MakefileText ComposeMakefile(const Project& project, const PreviousMakefile* previous,
                             unsigned parallel, const ScanStop* stop) {
    MakefileText makefile = ComposeFixedPart(project);
    if (!makefile.failureMessage.empty()) return makefile;
    const ScanOutputs known =
        previous ? ReusableScans(project, makefile.text, *previous) : ScanOutputs{};
    AppendSourceRules(project, known, parallel, stop, makefile);
    return makefile;
}

MakefileResult GenerateMakefile(Project& project, DependencyRescan rescan, const ScanStop* stop) {
    // The Makefile is written into the project's folder and over none of
    // its files: a name taken from a project file must not lead a save to
    // overwrite anything else.
    if (const std::string problem = MakefileFileNameProblem(project); !problem.empty())
        return Fail(project, problem);
    const std::string path = MakefilePath(project);
    std::optional<PreviousMakefile> previous;
    // With any other rescan value previous stays empty, no scan is reused and every C and C++
    // source is scanned afresh.
    if (rescan == DependencyRescan::Changed) previous = ReadPreviousMakefile(path);
    const MakefileText makefile =
        ComposeMakefile(project, previous ? &*previous : nullptr, 0, stop);
    if (!makefile.failureMessage.empty())
        return Fail(project, makefile.failureMessage,
                    makefile.scanFailed ? MakefileResult::ScanFailed : MakefileResult::NotMade);
    // Reached only with a complete text, so a failed or stopped scan never touches the Makefile
    // already there.
    if (!WriteFileAtomically(path, makefile.text))
        return Fail(project, path + "\nCannot Save File");
    return MakefileResult::Written;
}

bool MakefileFitsProject(const Project& project) {
    if (!MakefileFileNameProblem(project).empty()) return false;
    const auto previous = ReadPreviousMakefile(MakefilePath(project));
    const MakefileText fixed = ComposeFixedPart(project);
    // Comparing the beginning is enough, since the source rules after it are allowed to be
    // outdated.
    if (!previous || !fixed.failureMessage.empty() || !previous->text.starts_with(fixed.text))
        return false;
    for (const auto& source : project.sourceFiles)
        if (ClassifySource(source.name) != SourceLanguage::Assembler &&
            !previous->scanOutputs.contains(source.name))
            return false;
    return true;
}

bool IsMakefileCurrent(const Project& project) {
    if (!MakefileFileNameProblem(project).empty()) return false;
    const auto previous = ReadPreviousMakefile(MakefilePath(project));
    if (!previous) return false;
    MakefileText makefile = ComposeFixedPart(project);
    if (!makefile.failureMessage.empty() || HasNewerHeader(project, previous->modified))
        return false;
    const ScanOutputs known = ReusableScans(project, makefile.text, *previous);
    // Once every C and C++ source is known, the AppendSourceRules call below gives the pool no
    // commands. Without this check, merely asking whether the Makefile is current could start
    // scans.
    for (const auto& source : project.sourceFiles)
        if (ClassifySource(source.name) != SourceLanguage::Assembler &&
            !known.contains(source.name))
            return false;
    AppendSourceRules(project, known, 1, nullptr, makefile);
    // Comparing the whole text also catches what no scan covers, such as changed flags of a single
    // source or an assembler rule.
    return makefile.failureMessage.empty() && makefile.text == previous->text;
}

MakefileGeneratorHook InstallMakefileGenerator(const ScanStop* stop) {
    // The lambda holds the pointer and not the flag's value, so a stop set later still reaches a
    // generation already running.
    return SetMakefileGenerator([stop](Project& project, DependencyRescan rescan) {
        return GenerateMakefile(project, rescan, stop);
    });
}

}  // namespace corvane
