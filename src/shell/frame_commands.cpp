#include "shell/frame_commands.h"

#include <algorithm>
#include <map>

namespace corvane {

namespace {

bool CompileTarget(const FrameState& s) {
    if (!s.activeSourceTitle) return false;
    std::string title = *s.activeSourceTitle;
    const std::string modifiedMark = " *";
    if (title.size() >= modifiedMark.size() &&
        title.compare(title.size() - modifiedMark.size(), modifiedMark.size(), modifiedMark) == 0)
        title.resize(title.size() - modifiedMark.size());
    const auto& files = s.projectSourceFiles;
    return std::find(files.begin(), files.end(), title) != files.end();
}

const std::map<int, EnableRule>& CommandRules() {
    using R = EnableRule;
    static const std::map<int, EnableRule> rules = {
        {cmd::NewProject, R::NoSolution},
        {cmd::BlankSolution, R::NoSolution},
        {cmd::OpenProject, R::NoSolution},
        {cmd::OpenSolution, R::NotLoading},
        {cmd::SaveSolution, R::Solution},
        {cmd::CloseSolution, R::Solution},
        {cmd::SaveAll, R::AnySourceDocument},
        {cmd::CloseAll, R::AnyWindow},
        {cmd::LineNumber, R::Always},
        {cmd::FindInFiles, R::Find},
        {cmd::SetActiveProject, R::SeveralProjects},
        {cmd::ProjectFiles, R::Project},
        {cmd::ProjectSettings, R::Project},
        {cmd::InsertProject, R::Solution},
        {cmd::AddSourceFile, R::Always},
        {cmd::AddHeaderFile, R::Always},
        {cmd::AddOtherFile, R::Always},
        {cmd::ReplaceLinkScript, R::Always},
        {cmd::SolutionProperties, R::Solution},
        {cmd::BuildProject, R::Build},
        {cmd::CompileFile, R::Compile},
        {cmd::CleanAll, R::Build},
        {cmd::RebuildAll, R::Build},
        {cmd::UserCommandAfterBuild, R::Project},
        {cmd::BuildBinary, R::Binary},
        {cmd::BuildHex, R::Build},
        {cmd::BuildDisassembly, R::Build},
        {cmd::StopBuild, R::StopBuild},
        {cmd::ToggleBreakpoint, R::Breakpoint},
        {cmd::ToggleHardwareBreakpoint, R::Breakpoint},
        {cmd::StartDebugger, R::DebugStart},
        {cmd::StopDebugger, R::DebugStop},
        {cmd::Interrupt, R::TargetRunning},
        {cmd::Next, R::Debug},
        {cmd::Step, R::Debug},
        {cmd::Continue, R::Debug},
        {cmd::ContinueUntilCursor, R::Debug},
        {cmd::JumpToCursor, R::Debug},
        {cmd::NextInstruction, R::Debug},
        {cmd::StepInstruction, R::Debug},
        {cmd::Download, R::Debug},
        {cmd::DebugConfiguration, R::DebugStart},
        {cmd::ViewLocals, R::Debug},
        {cmd::ViewWatches, R::Debug},
        {cmd::ViewRegisters, R::Debug},
        {cmd::ViewBackTrace, R::Debug},
        {cmd::ViewBreakpoints, R::Debug},
        {cmd::ViewDisassembly, R::Debug},
        {cmd::ViewMemory, R::Debug},
        {cmd::ViewPipeline, R::ProcessorView},
        {cmd::ViewProcessorState, R::ProcessorView},
        {cmd::ViewDataAccess, R::ProcessorView},
        {cmd::ViewFetchData, R::ProcessorView},
        {cmd::ViewInstructionQueue, R::ProcessorView},
        {cmd::BreakpointList, R::Project},
        {cmd::BuildWindow, R::Always},
        {cmd::Find1Window, R::Always},
        {cmd::Find2Window, R::Always},
        {cmd::DebugWindow, R::Always},
        {cmd::SolutionExplorerWindow, R::Always},
        {cmd::ClassViewWindow, R::Always},
        {cmd::ThemeOfficeXP, R::Always},
        {cmd::ThemeOffice2003, R::Always},
        {cmd::ThemeWindowsXP, R::Always},
        {cmd::Preferences, R::Always},
        {cmd::ExecuteFlashwick, R::Always},
        {cmd::CustomizeToolbars, R::Always},
        {cmd::About, R::Always},
        {cmd::Exit, R::Always},
    };
    return rules;
}

}  // namespace

bool IsEnabled(EnableRule rule, const FrameState& s) {
    const bool buildable = s.projectActive && !s.runnerRunning && !s.debugActive;
    switch (rule) {
        case EnableRule::Always:
            return true;
        case EnableRule::Project:
            return s.projectActive;
        case EnableRule::Solution:
            return s.solutionOpen;
        case EnableRule::NoSolution:
            return !s.solutionOpen && !s.solutionLoading;
        case EnableRule::NotLoading:
            return !s.solutionLoading;
        case EnableRule::SeveralProjects:
            return s.solutionOpen && s.projectCount > 1;
        case EnableRule::Build:
            return buildable;
        case EnableRule::Binary:
            return buildable && !s.projectIsLibrary;
        case EnableRule::StopBuild:
            return s.projectActive && s.runnerRunning && !s.debugActive;
        case EnableRule::Compile:
            return buildable && CompileTarget(s);
        case EnableRule::Find:
            return s.projectActive && !s.runnerRunning;
        case EnableRule::DebugStart:
            return !s.debugActive && s.solutionOpen && !s.debugBusy;
        case EnableRule::DebugStop:
            return s.debugActive;
        case EnableRule::TargetRunning:
            return s.debugActive && s.debugBusy;
        case EnableRule::Debug:
            return s.debugActive && !s.debugBusy;
        case EnableRule::ProcessorView:
            return s.debugActive && !s.debugBusy && s.processorViews;
        case EnableRule::Breakpoint:
            return s.solutionOpen && s.documentWindowActive && !s.debugBusy;
        case EnableRule::AnySourceDocument:
            return s.sourceDocumentCount > 0;
        case EnableRule::AnyWindow:
            return s.documentWindowActive;
    }
    return false;
}

std::optional<EnableRule> RuleOfCommand(int id) {
    const auto& rules = CommandRules();
    auto it = rules.find(id);
    if (it == rules.end()) return std::nullopt;
    return it->second;
}

}  // namespace corvane
