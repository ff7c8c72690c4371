/*
 * Gives each of the processor panes a list window and a parser in one loop, with rows passed to
 * the window through Deliver.
 */
#include "debugger/ui/processor_panes.h"

#include "debugger/debugger_session.h"
#include "debugger/processor_view_parser.h"
#include "debugger/ui/debug_list_pane.h"
#include "debugger/ui/debug_pane_context.h"
#include "shell/ui/frame_panes.h"

namespace corvane {

void InstallProcessorPanes(DebugPaneContext& context) {
    for (DebugPane pane : {DebugPane::Pipeline, DebugPane::ProcessorState, DebugPane::DataAccess,
                           DebugPane::FetchData, DebugPane::InstructionQueue}) {
        const int windowId = PaneInfo(pane).windowId;
        // The factory keeps this reference and runs after the loop has ended, so the layout must
        // outlive the registration.
        const ProcessorViewLayout& layout = LayoutOf(pane);
        RegisterPaneFactory(windowId, [&layout](wxWindow* parent, const wxFont&) {
            return new CDebugListPane(parent, layout.columns);
        });
        // The id is captured by value because the loop variable is gone when rows arrive; the
        // context is a reference and must live on.
        auto publish = [&context, windowId](PaneRows rows) {
            context.Deliver([&context, windowId, rows = std::move(rows)]() mutable {
                if (auto* list = dynamic_cast<CDebugListPane*>(context.PaneWindow(windowId)))
                    list->SetRows(std::move(rows));
            });
        };
        context.Session().SetParser(pane, std::make_shared<ProcessorViewParser>(pane, publish));
    }
}

}  // namespace corvane
