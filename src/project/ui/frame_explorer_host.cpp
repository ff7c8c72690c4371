#include "project/ui/frame_explorer_host.h"

#include "browse/ui/frame_class_view.h"
#include "project/ui/solution_commands.h"
#include "shell/ui/frame_panes.h"

namespace corvane {

bool FrameExplorerHost::ChooseFilesToOpen(std::string& paths, const std::string& title, long flags,
                                          bool open, const std::string& filter) {
    return files_.Choose(paths, title, flags, open, filter);
}

OpenResult FrameExplorerHost::OpenDocumentFile(const std::string& path) {
    return files_.open(path);
}

void FrameExplorerHost::ShowExplorerPane() {
    panes_.Show(pane::SolutionExplorer);
}

void FrameExplorerHost::ShowSolutionProperties() {
    commands_.OnSolutionProperty();
}

void FrameExplorerHost::SourceFileAdded(Project& project, const std::string& storedName) {
    classView_.FileAdded(project, storedName);
}

void FrameExplorerHost::SourceFileRemoved(Project& project, const std::string& storedName) {
    classView_.FileRemoved(project, storedName);
}

void FrameExplorerHost::EndProgram() {
    // The tree no longer matches the solution; closing still offers to save
    // the user's documents first.
    endProgram_();
}

}  // namespace corvane
