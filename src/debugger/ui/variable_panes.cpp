/*
 * Connects the debugger session to the two variable panes. For each pane it registers a reader
 * with the session and a factory that makes the window. New values travel from the reader through
 * context.Deliver to the pane, while double clicks and menu actions go back through the lambdas
 * given to the window. The lambdas hold the context by reference, so it must outlive the readers
 * and the panes.
 */
#include "debugger/ui/variable_panes.h"

#include "debugger/debugger_session.h"
#include "debugger/locals_parser.h"
#include "debugger/ui/add_expression_dialog.h"
#include "debugger/ui/debug_pane_context.h"
#include "debugger/ui/expressions_pane.h"
#include "debugger/ui/property_dialog.h"
#include "debugger/ui/variable_property_dialog.h"
#include "debugger/watch_refresh.h"
#include "shell/ui/frame_panes.h"

namespace corvane {

namespace {

// Gives null when the window is absent or of another class, so callers test the result before
// using it.
template <class Pane>
Pane* PaneOf(DebugPaneContext& context, int windowId) {
    return dynamic_cast<Pane*>(context.PaneWindow(windowId));
}

void InstallLocals(DebugPaneContext& context) {
    auto parser = std::make_shared<LocalsParser>([&context](PaneRows rows) {
        // The rows are moved into the delivered function, which owns them until it runs. The pane
        // is looked up only then, so rows for a pane that is not there are dropped.
        context.Deliver([&context, rows = std::move(rows)]() mutable {
            if (auto* pane = PaneOf<CDebugListPane>(context, pane::Locals))
                pane->SetRows(std::move(rows));
        });
    });
    context.OnDebuggerStart([parser] { parser->Reset(); });
    context.Session().SetParser(DebugPane::Locals, parser);
    RegisterPaneFactory(pane::Locals, [&context](wxWindow* parent, const wxFont&) {
        auto* list = new CDebugListPane(parent, VariableColumns());
        list->Bind(wxEVT_LIST_ITEM_ACTIVATED, [&context, list](wxListEvent&) {
            const long row = list->SelectedRow();
            // The row number is checked against the rows held now, so a negative or outdated one
            // opens nothing. cells[0] is the "Name" column.
            if (row >= 0 && static_cast<size_t>(row) < list->Rows().rows.size())
                ShowVariableProperty(context, list->Rows().rows[static_cast<size_t>(row)].cells[0]);
        });
        return list;
    });
}

void InstallExpressions(DebugPaneContext& context) {
    auto watch = std::make_shared<WatchRefresh>([&context] {
        context.Deliver([&context] {
            if (auto* pane = PaneOf<CExpressionsPane>(context, pane::Expressions))
                pane->ShowValues();
        });
    });
    context.Session().SetRefresher(DebugPane::Watch, watch);
    // The factory and the session share one WatchRefresh, so the expressions do not depend on the
    // life of a pane window.
    RegisterPaneFactory(pane::Expressions, [&context, watch](wxWindow* parent, const wxFont&) {
        ExpressionsActions actions;
        actions.askExpression = [&context] {
            return AskWatchExpression(context.Frame(), context.Store());
        };
        actions.requestRefresh = [&context] {
            // Without a stopped target nothing is requested, and a new entry keeps the empty value
            // that Add gave it until a later refresh.
            if (context.TargetStopped()) context.Session().RequestRefresh(DebugPane::Watch);
        };
        actions.showProperty = [&context](const std::string& expression, const std::string& value) {
            ShowExpressionProperty(context, expression, value);
        };
        actions.showVariableProperty = [&context](const std::string& expression) {
            ShowVariableProperty(context, expression);
        };
        actions.targetStopped = [&context] { return context.TargetStopped(); };
        return new CExpressionsPane(parent, watch, std::move(actions));
    });
}

}  // namespace

const std::vector<ListColumn>& VariableColumns() {
    static const std::vector<ListColumn> columns{{"Name", 150}, {"Value", 255}};
    return columns;
}

void InstallVariablePanes(DebugPaneContext& context) {
    InstallLocals(context);
    InstallExpressions(context);
}

}  // namespace corvane
