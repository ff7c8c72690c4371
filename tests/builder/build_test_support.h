#pragma once
// Helpers of the build tests: a pane that records what reaches it, and a
// main frame stand-in for the build commands with a real runner.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "builder/build_commands.h"
#include "builder/output_pane_target.h"
#include "project/project.h"
#include "support/test_environment.h"
#include "support/wait_until.h"

namespace corvane::test {

class RecordingPane : public OutputPaneTarget {
  public:
    void AppendRuns(const StyledRuns& runs) override {
        ++appendCalls;
        for (const auto& run : runs) AppendRun(this->runs, run.text, run.style);
    }
    void ClearText() override {
        runs.clear();
        ++clears;
    }
    std::string PlainText() const override { return corvane::PlainText(runs); }
    void SetBusy(bool b) override { busy = b; }
    void BuildEnded(const BuildOutcome& outcome) override { ended = outcome; }

    // The style of the run holding text (nothing when no run holds it).
    std::optional<TextStyle> StyleOf(const std::string& text) const {
        for (const auto& run : runs)
            if (run.text.find(text) != std::string::npos) return run.style;
        return std::nullopt;
    }

    StyledRuns runs;
    int appendCalls = 0;
    int clears = 0;
    bool busy = false;
    std::optional<BuildOutcome> ended;
};

class FakeBuildHost : public BuildHost {
  public:
    Project* ActiveProject() override { return project; }
    CProcessRunner& Runner() override { return runner; }
    std::string ToolchainRoot() override { return root; }
    bool IsDebugging() override { return debugging; }
    void ShowBuildPane() override { ++paneShown; }
    bool SaveAllDocuments() override {
        ++saveAllCalls;
        return saveAllResult;
    }
    std::optional<std::string> ActiveSourceTitle() override { return sourceTitle; }
    bool WriteBuildLog() override { return writeLog; }

    Project* project = nullptr;
    CProcessRunner runner;
    std::string root;
    bool debugging = false;
    int paneShown = 0;
    int saveAllCalls = 0;
    bool saveAllResult = true;
    std::optional<std::string> sourceTitle;
    bool writeLog = false;
};

// A project in dir whose files are as given; not yet saved.
inline Project MakeTestProject(const std::filesystem::path& dir, const std::string& name) {
    Project project;
    project.directory = dir.string() + "/";
    project.name = name;
    project.filePath = project.directory + name + ".epj";
    project.core = "kestrel";
    project.target = name + ".elf";
    project.ProjectModified = false;
    project.ProjectListModified = false;
    return project;
}

// Installs a Makefile generator for one test and takes it away afterwards.
class GeneratorScope {
  public:
    explicit GeneratorScope(MakefileGeneratorHook hook) { SetMakefileGenerator(std::move(hook)); }
    ~GeneratorScope() { SetMakefileGenerator(nullptr); }
};

}  // namespace corvane::test
