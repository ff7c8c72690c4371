#pragma once
// The commands that reach the main frame, and the rules that enable them.
// Enabling is a pure function of the frame's state so it can be checked
// without windows.
#include <optional>
#include <string>
#include <vector>

namespace corvane {

namespace cmd {
enum : int {
    NewProject = 32826,
    BlankSolution = 32827,
    OpenProject = 32830,
    OpenSolution = 32828,
    SaveSolution = 32829,
    CloseSolution = 32831,
    SaveAll = 32777,
    CloseAll = 33023,
    LineNumber = 32974,
    FindInFiles = 33022,
    SetActiveProject = 32837,
    ProjectFiles = 32867,
    ProjectSettings = 32835,
    InsertProject = 32838,
    AddSourceFile = 32868,
    AddHeaderFile = 32869,
    AddOtherFile = 32870,
    ReplaceLinkScript = 32871,
    SolutionProperties = 32990,
    BuildProject = 32839,
    CompileFile = 32840,
    CleanAll = 32842,
    RebuildAll = 32841,
    UserCommandAfterBuild = 33030,
    BuildBinary = 32843,
    BuildHex = 32844,
    BuildDisassembly = 32845,
    StopBuild = 32846,
    ToggleBreakpoint = 57346,
    ToggleHardwareBreakpoint = 33029,
    StartDebugger = 32820,
    StopDebugger = 32890,
    Interrupt = 32930,
    Next = 32891,
    Step = 32892,
    Continue = 32893,
    ContinueUntilCursor = 32894,
    JumpToCursor = 32895,
    NextInstruction = 32896,
    StepInstruction = 32897,
    Download = 32898,
    DebugConfiguration = 32899,
    ViewLocals = 32900,
    ViewWatches = 32906,
    ViewRegisters = 32901,
    ViewBackTrace = 32904,
    ViewBreakpoints = 32910,
    ViewDisassembly = 32912,
    ViewMemory = 32914,
    ViewPipeline = 32921,
    ViewProcessorState = 32923,
    ViewDataAccess = 32925,
    ViewFetchData = 32927,
    ViewInstructionQueue = 32929,
    BreakpointList = 33028,
    BuildWindow = 32849,
    Find1Window = 32882,
    Find2Window = 32883,
    DebugWindow = 32884,
    SolutionExplorerWindow = 32847,
    ClassViewWindow = 32850,
    ThemeOfficeXP = 32887,
    ThemeOffice2003 = 32889,
    ThemeWindowsXP = 32886,
    Preferences = 32975,
    ExecuteFlashwick = 33027,
    CustomizeToolbars = 35001,
    CloseDocument = 57602,
    SaveAs = 57604,
    PageSetup = 57605,
    About = 57664,
    Exit = 57665,
};
}  // namespace cmd

enum class EnableRule {
    Always,
    Project,
    Solution,
    NoSolution,
    NotLoading,
    SeveralProjects,
    Build,
    Binary,
    StopBuild,
    Compile,
    Find,
    DebugStart,
    DebugStop,
    TargetRunning,
    Debug,
    ProcessorView,
    Breakpoint,
    AnySourceDocument,
    AnyWindow,
};

// What the enabling rules consult.
struct FrameState {
    bool solutionOpen = false;
    // A solution is being read; solution commands wait for it.
    bool solutionLoading = false;
    int projectCount = 0;
    bool projectActive = false;
    bool projectIsLibrary = false;
    std::vector<std::string> projectSourceFiles;  // names of the active project's source entries
    bool runnerRunning = false;
    bool debugActive = false;
    bool debugBusy = false;
    bool processorViews = false;
    bool documentWindowActive = false;
    // Title of the active document window when it shows a source document.
    std::optional<std::string> activeSourceTitle;
    int sourceDocumentCount = 0;
};

bool IsEnabled(EnableRule rule, const FrameState& state);

// The rule of a frame command; nothing for ids the frame does not own.
std::optional<EnableRule> RuleOfCommand(int id);

}  // namespace corvane
