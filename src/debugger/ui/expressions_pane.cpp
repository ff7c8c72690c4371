/*
 * Connects a toolbar, a context menu and a list to the shared watch list. A command changes or
 * reads watch_ and ShowValues then copies its rows to the list, so a list row's index is used
 * directly as the index of the watch entry. Dialogs, refreshes and the stopped test come from the
 * owner through actions_, whose functions are called without a test for empty and so must be set.
 */
#include "debugger/ui/expressions_pane.h"

#include <wx/artprov.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/toolbar.h>

#include "debugger/ui/debug_list_pane.h"
#include "debugger/ui/variable_panes.h"
#include "debugger/watch_refresh.h"
#include "shell/ui/command_ids.h"

namespace corvane {

namespace {

struct WatchCommand {
    int command;
    const char* text;
    wxArtID art;
};

// One table feeds both the toolbar and the context menu, so the two keep the same commands in the
// same order.
const WatchCommand kCommands[] = {
    {kDeleteExpressionCommand, "Delete Expression", wxART_DELETE},
    {kAddExpressionCommand, "&Add Expression", wxART_PLUS},
    {kExpressionPropertyCommand, "Property", wxART_INFORMATION},
};

}  // namespace

CExpressionsPane::CExpressionsPane(wxWindow* parent, std::shared_ptr<WatchRefresh> watch,
                                   ExpressionsActions actions)
    : wxPanel(parent), watch_(std::move(watch)), actions_(std::move(actions)) {
    tools_ = new wxToolBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                           wxTB_HORIZONTAL | wxTB_FLAT | wxTB_NODIVIDER);
    tools_->SetToolBitmapSize(FromDIP(wxSize(16, 16)));
    for (const WatchCommand& command : kCommands) {
        // The "&" marks a menu's access key and would show up literally in a tool's label, so
        // "&Add Expression" becomes "Add Expression".
        const wxString label = wxStripMenuCodes(command.text);
        tools_->AddTool(WxIdOfCommand(command.command), label,
                        wxArtProvider::GetBitmapBundle(command.art, wxART_TOOLBAR), label);
    }
    // Tools added before this call appear only once the toolbar is realized.
    tools_->Realize();
    list_ = new CDebugListPane(this, VariableColumns());
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(tools_, 0, wxEXPAND);
    sizer->Add(list_, 1, wxEXPAND);
    SetSizer(sizer);

    // Binding waits until both children exist: BindCommand uses tools_, and the update requests
    // read the selection from list_.
    BindCommand(kAddExpressionCommand, &CExpressionsPane::OnAdd);
    BindCommand(kDeleteExpressionCommand, &CExpressionsPane::OnDelete);
    BindCommand(kExpressionPropertyCommand, &CExpressionsPane::OnProperty);
    list_->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent&) { OnActivated(); });
    Bind(wxEVT_CONTEXT_MENU, &CExpressionsPane::OnContextMenu, this);
    // The watch list may hold expressions from before this window was made, so they are shown at
    // once.
    ShowValues();
}

// The toolbar's and the context menu's events, and their update requests,
// are handled here and go no further: the frame knows other commands by the
// same numbers.
void CExpressionsPane::BindCommand(int command, void (CExpressionsPane::*handler)()) {
    const int id = WxIdOfCommand(command);
    // The tool events are caught at the toolbar itself; the binding on the panel below serves the
    // context menu, which pops up from the panel.
    tools_->Bind(
        wxEVT_TOOL, [this, handler](wxCommandEvent&) { (this->*handler)(); }, id);
    Bind(
        wxEVT_MENU, [this, handler](wxCommandEvent&) { (this->*handler)(); }, id);
    auto update = [this, command](wxUpdateUIEvent& event) { event.Enable(IsEnabled(command)); };
    tools_->Bind(wxEVT_UPDATE_UI, update, id);
    Bind(wxEVT_UPDATE_UI, update, id);  // the context menu's items
}

bool CExpressionsPane::IsEnabled(int command) const {
    // Adding needs neither a selection nor a debugger, deleting needs a selected row, and the
    // property needs a target that can answer as well.
    if (command == kAddExpressionCommand) return true;
    if (command == kDeleteExpressionCommand) return HasSelection();
    return HasSelection() && actions_.targetStopped();
}

void CExpressionsPane::ShowValues() {
    list_->SetRows(watch_->Rows());
}

bool CExpressionsPane::HasSelection() const {
    return list_->SelectedRow() >= 0;
}

void CExpressionsPane::OnAdd() {
    const std::optional<std::string> expression = actions_.askExpression();
    if (!expression) return;
    watch_->Add(*expression);
    // The new expression appears at once, before the refresh asked for below has fetched a value
    // for it.
    ShowValues();
    actions_.requestRefresh();
}

void CExpressionsPane::OnDelete() {
    const long row = list_->SelectedRow();
    // With no selection the row is -1, which would turn into a huge index in the cast below.
    if (row < 0) return;
    watch_->Remove(static_cast<size_t>(row));
    ShowValues();
}

void CExpressionsPane::OnProperty() {
    const long row = list_->SelectedRow();
    // The target is tested again here, since it may have started to run after the command was last
    // enabled.
    if (row < 0 || !actions_.targetStopped()) return;
    // A copy, so entry stays valid while showProperty runs, even if the watch list changes
    // meanwhile.
    const auto entries = watch_->Entries();
    if (static_cast<size_t>(row) >= entries.size()) return;
    const WatchEntry& entry = entries[static_cast<size_t>(row)];
    actions_.showProperty(entry.expression, entry.value);
}

void CExpressionsPane::OnActivated() {
    const long row = list_->SelectedRow();
    const auto entries = watch_->Entries();
    if (row < 0 || static_cast<size_t>(row) >= entries.size()) return;
    // Unlike the Property command, activating a row passes on the expression alone and makes no
    // test of the target here.
    actions_.showVariableProperty(entries[static_cast<size_t>(row)].expression);
}

std::unique_ptr<wxMenu> CExpressionsPane::WatchMenu() const {
    auto menu = std::make_unique<wxMenu>();
    for (const WatchCommand& command : kCommands)
        menu->Append(WxIdOfCommand(command.command), command.text);
    return menu;
}

wxPoint CExpressionsPane::MenuPosition(const wxPoint& screenPosition) const {
    // A keyboard request has no mouse position, so the menu opens just inside the pane's top left
    // corner, at client point (5, 5).
    if (screenPosition == wxDefaultPosition) return wxPoint(5, 5);
    return ScreenToClient(screenPosition);
}

void CExpressionsPane::OnContextMenu(wxContextMenuEvent& event) {
    const std::unique_ptr<wxMenu> menu = WatchMenu();
    // PopupMenu does not take the menu over; the unique_ptr frees it when this handler ends.
    PopupMenu(menu.get(), MenuPosition(event.GetPosition()));
}

}  // namespace corvane
