#include "shell/open_document.h"

#include "common/show_message.h"
#include "common/text_util.h"
#include "shell/document_routing.h"

namespace corvane {

OpenResult OpenDocumentFile(const std::string& path, SourceDocuments& documents,
                            SolutionHost& solutions) {
    if (!IsSolutionPath(path)) {
        std::string projectDir =
            solutions.IsSolutionOpen() ? solutions.ActiveProjectDirectory() : "";
        return documents.OpenSource(path, SourceDocumentTitle(path, projectDir))
                   ? OpenResult::Document
                   : OpenResult::None;
    }
    if (solutions.IsSolutionOpen()) {
        if (EqualsNoCase(solutions.SolutionPath(), path)) {
            ShowMessage("Already opened  ");
            return OpenResult::None;
        }
        if (!solutions.CloseSolution()) return OpenResult::None;
    }
    solutions.StartOpenSolution(path);
    return OpenResult::SolutionStarted;
}

}  // namespace corvane
