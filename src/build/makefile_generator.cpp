#include "build/makefile_generator.h"

#include "build/dependency_scan.h"
#include "build/dependency_scan_pool.h"
#include "build/makefile_sections.h"
#include "build/makefile_source_rules.h"
#include "common/atomic_file.h"
#include "common/show_message.h"

namespace corvane {

namespace {

// The Makefile is written into the project's folder and nowhere else: a name
// taken from a project file must not lead the save to overwrite another file.
bool IsPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

std::string DependencyFailureMessage(const std::string& sourceName, const std::string& errors) {
    const SourceNameParts parts = SplitSourceName(sourceName);
    return parts.drive + parts.baseName + parts.extension + " : Failed to depency process \n" +
           errors;
}

// The rules of the single source files, in list order; the scans of all C
// and C++ files run side by side while the rules are put together.
void AppendSourceRules(const Project& project, unsigned parallel, MakefileText& makefile) {
    std::vector<std::vector<std::string>> scans;
    for (const auto& source : project.sourceFiles) {
        const SourceLanguage language = ClassifySource(source.name);
        if (language != SourceLanguage::Assembler)
            scans.push_back(MakeDependencyScanCommand(project, source, language).argv);
    }
    DependencyScanPool pool(std::move(scans), parallel);
    size_t scanIndex = 0;
    for (const auto& source : project.sourceFiles) {
        const SourceLanguage language = ClassifySource(source.name);
        if (language == SourceLanguage::Assembler) {
            makefile.text += AssemblerRule(source);
            continue;
        }
        DependencyScanResult scan = pool.Take(scanIndex++);
        if (scan.exitCode != 0) {
            pool.StopStarting();
            makefile.failureMessage = DependencyFailureMessage(source.name, scan.errors);
            makefile.dependencyScanFailed = true;
            return;
        }
        makefile.text += "$(OBJDIR)" + scan.output + CompileCommand(source, language);
    }
}

}  // namespace

MakefileText ComposeMakefile(const Project& project, unsigned parallel) {
    MakefileText makefile;
    makefile.text = MakefileDefinitions(project);
    SearchPathsResult paths = MakefileSearchPathsAndGoals(project);
    if (paths.badLibrary) {
        makefile.failureMessage = *paths.badLibrary + " is incorrect library file name";
        return makefile;
    }
    makefile.text += paths.text + MakefileTargetRules(project);
    AppendSourceRules(project, parallel, makefile);
    return makefile;
}

void GenerateMakefile(Project& project) {
    if (!IsPlainFileName(project.makefileName)) return;
    MakefileText makefile;
    bool composed = false;
    // The temporary file is made before anything runs: when the folder takes
    // no new file, no scan starts and nothing is reported.
    WriteFileAtomically(project.makefileName, [&](const ByteSink& write) {
        makefile = ComposeMakefile(project);
        composed = true;
        return write(makefile.text);
    });
    if (!composed || makefile.failureMessage.empty()) return;
    ShowMessage(makefile.failureMessage);
    if (makefile.dependencyScanFailed) project.ProjectModified = true;
}

void InstallMakefileGenerator() {
    SetMakefileGenerator([](Project& project) { GenerateMakefile(project); });
}

}  // namespace corvane
