#include "shell/frame_commands.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

bool Enabled(int id, const FrameState& s) {
    return IsEnabled(*RuleOfCommand(id), s);
}

FrameState OpenSolution() {
    FrameState s;
    s.solutionOpen = true;
    s.projectCount = 1;
    s.projectActive = true;
    s.projectSourceFiles = {"main.c", "src/util.c"};
    return s;
}

TEST(FrameCommands, WithoutASolution) {
    FrameState s;
    for (int id : {cmd::NewProject, cmd::BlankSolution, cmd::OpenProject, cmd::OpenSolution})
        EXPECT_TRUE(Enabled(id, s)) << id;
    for (int id : {cmd::SaveSolution, cmd::CloseSolution, cmd::BuildProject, cmd::FindInFiles,
                   cmd::StartDebugger, cmd::SetActiveProject, cmd::SolutionProperties})
        EXPECT_FALSE(Enabled(id, s)) << id;
}

// A solution being read on its worker: nothing may open, create or replace
// one meanwhile (the loader would hand its result to a workspace in use).
TEST(FrameCommands, SolutionCommandsWaitWhileASolutionLoads) {
    FrameState s;
    s.solutionLoading = true;
    for (int id : {cmd::NewProject, cmd::BlankSolution, cmd::OpenProject, cmd::OpenSolution,
                   cmd::SaveSolution, cmd::CloseSolution, cmd::InsertProject})
        EXPECT_FALSE(Enabled(id, s)) << id;
    EXPECT_TRUE(Enabled(cmd::LineNumber, s));
}

TEST(FrameCommands, DuringABuildOnlyStopBuildIsOnAndTheyCrossBackAfter) {
    FrameState s = OpenSolution();
    s.activeSourceTitle = "main.c";
    s.runnerRunning = true;
    for (int id : {cmd::BuildProject, cmd::RebuildAll, cmd::CleanAll, cmd::CompileFile,
                   cmd::FindInFiles, cmd::BuildBinary})
        EXPECT_FALSE(Enabled(id, s)) << id;
    EXPECT_TRUE(Enabled(cmd::StopBuild, s));
    s.runnerRunning = false;
    for (int id :
         {cmd::BuildProject, cmd::RebuildAll, cmd::CleanAll, cmd::CompileFile, cmd::FindInFiles})
        EXPECT_TRUE(Enabled(id, s)) << id;
    EXPECT_FALSE(Enabled(cmd::StopBuild, s));
}

TEST(FrameCommands, DuringADebugSession) {
    FrameState s = OpenSolution();
    s.debugActive = true;
    for (int id : {cmd::BuildProject, cmd::StopBuild, cmd::StartDebugger})
        EXPECT_FALSE(Enabled(id, s)) << id;
    s.runnerRunning = true;
    EXPECT_FALSE(Enabled(cmd::StopBuild, s));
    EXPECT_TRUE(Enabled(cmd::StopDebugger, s));
    EXPECT_TRUE(Enabled(cmd::Next, s));
    EXPECT_FALSE(Enabled(cmd::ViewPipeline, s));
    s.processorViews = true;
    EXPECT_TRUE(Enabled(cmd::ViewPipeline, s));
    s.debugBusy = true;
    for (int id : {cmd::Next, cmd::Continue, cmd::Download, cmd::ViewLocals, cmd::ViewPipeline})
        EXPECT_FALSE(Enabled(id, s)) << id;
    EXPECT_TRUE(Enabled(cmd::StopDebugger, s));
}

TEST(FrameCommands, CompileNeedsTheActiveWindowToShowASourceEntry) {
    FrameState s = OpenSolution();
    EXPECT_FALSE(Enabled(cmd::CompileFile, s));  // start page or no window
    s.activeSourceTitle = "notes.txt";
    EXPECT_FALSE(Enabled(cmd::CompileFile, s));
    s.activeSourceTitle = "src/util.c *";
    EXPECT_TRUE(Enabled(cmd::CompileFile, s));
    s.activeSourceTitle = "src/util.c";
    EXPECT_TRUE(Enabled(cmd::CompileFile, s));
}

TEST(FrameCommands, ProjectKindsAndCounts) {
    FrameState s = OpenSolution();
    EXPECT_FALSE(Enabled(cmd::SetActiveProject, s));
    s.projectCount = 2;
    EXPECT_TRUE(Enabled(cmd::SetActiveProject, s));
    s.projectIsLibrary = true;
    EXPECT_FALSE(Enabled(cmd::BuildBinary, s));
    EXPECT_TRUE(Enabled(cmd::BuildHex, s));
}

TEST(FrameCommands, DocumentRules) {
    FrameState s;
    EXPECT_FALSE(Enabled(cmd::SaveAll, s));
    EXPECT_FALSE(Enabled(cmd::CloseAll, s));
    EXPECT_FALSE(Enabled(cmd::ToggleBreakpoint, s));
    s.sourceDocumentCount = 1;
    s.documentWindowActive = true;
    EXPECT_TRUE(Enabled(cmd::SaveAll, s));
    EXPECT_TRUE(Enabled(cmd::CloseAll, s));
    EXPECT_FALSE(Enabled(cmd::ToggleBreakpoint, s));
    s.solutionOpen = true;
    EXPECT_TRUE(Enabled(cmd::ToggleBreakpoint, s));
    EXPECT_FALSE(RuleOfCommand(12345).has_value());
}

}  // namespace
}  // namespace corvane
