// The main frame's own pane windows: the output panes, whose lines open
// their files, and the solution explorer.
#include <wx/docview.h>

#include "browse/ui/frame_class_view.h"
#include "builder/line_navigation.h"
#include "builder/rich_text_writer.h"
#include "builder/ui/output_pane.h"
#include "common/maker_info.h"
#include "editor/editor_control.h"
#include "editor/ui/corvane_view.h"
#include "editor/ui/open_source_documents.h"
#include "project/ui/frame_explorer_host.h"
#include "project/ui/frame_solution_hosts.h"
#include "shell/ui/frame_panes.h"
#include "shell/ui/main_frame.h"

namespace corvane {

// The factories run later, when a pane's window is wanted. explorerHost_ and classView_ are
// dereferenced at that moment, not during registration, so both must be set before their panes are
// made.
void CMainFrame::RegisterPaneWindows() {
    auto output = [this](OutputPaneKind kind) {
        return [this, kind](wxWindow* parent, const wxFont&) -> wxWindow* {
            const bool build = kind == OutputPaneKind::Build;
            // The kind of pane decides how a chosen line is shown: build is true for the Build
            // pane, whose locations open as diagnostics, and false for both Find panes, whose
            // locations merely show the line.
            auto* pane = new COutputPane(parent, kind, [this, build](const SourceLocation& at) {
                OpenFileAtLine(at, build);
            });
            if (build) {
                pane->SetBuildEndedHandler([this](const BuildOutcome& outcome) {
                    SetStatusText(wxString::FromUTF8(BuildOutcomeText(outcome).c_str()), 0);
                });
                RichTextWriter welcome;
                welcome.Size(kPaneHalfPoints)
                    .Black()
                    .Append("  ============ Welcome to Corvane (" + ShownMakerAddresses().web +
                            ")  ============\n");
                pane->AppendRuns(welcome.TakePending());
            }
            return pane;
        };
    };
    RegisterPaneFactory(pane::Build, output(OutputPaneKind::Build));
    RegisterPaneFactory(pane::Find1, output(OutputPaneKind::Find));
    RegisterPaneFactory(pane::Find2, output(OutputPaneKind::Find));
    RegisterPaneFactory(pane::SolutionExplorer, [this](wxWindow* parent, const wxFont&) {
        return new SolutionExplorer(parent, *explorerHost_);
    });
    RegisterPaneFactory(pane::ClassView, [this](wxWindow* parent, const wxFont&) {
        return new CClassView(parent, context_.bridge, *classView_);
    });
}

// The cast also covers a pane id whose window is something else, such as the class view: the
// result is null.
COutputPane* CMainFrame::OutputPane(int paneId) const {
    return dynamic_cast<COutputPane*>(panes_->Window(paneId));
}

// Gives up silently when the path doesn't open as a document or no source view with a control is
// current afterwards. The focus moves to the source window last, once the line is shown.
void CMainFrame::OpenFileAtLine(const SourceLocation& at, bool diagnostic) {
    std::string path = at.file;
    // No separator is added, so the directory must end in a slash.
    if (!path.empty() && path.front() != '/') path = solutionHost_->ActiveProjectDirectory() + path;
    if (context_.openDocument(path) != OpenResult::Document) return;
    CCorvaneView* view = ActiveSourceWindow(*GetDocumentManager());
    if (!view || !view->Control()) return;
    if (diagnostic) {
        const std::string text = view->Control()->LineText(at.line - 1);
        view->ShowDiagnostic(at.line, at.column > 0 ? ByteOffsetOfColumn(text, at.column) : 0);
    } else {
        view->ShowLine(at.line, -1);
    }
    view->GetFrame()->SetFocus();
}

}  // namespace corvane
