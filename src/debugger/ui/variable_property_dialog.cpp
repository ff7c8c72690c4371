/*
 * Shows a variable as a tree in a modal, resizable dialog. ShowVariableProperty has
 * VariablePropertyTree question the debugger and build the nodes, then the dialog copies them into
 * tree items. The dialog keeps no reference to the nodes, so they are needed only while it is
 * constructed.
 */
#include "debugger/ui/variable_property_dialog.h"

#include <wx/sizer.h>
#include <wx/treectrl.h>
#include <wx/utils.h>

#include "debugger/ui/debug_pane_context.h"
#include "debugger/variable_property.h"

namespace corvane {

namespace {

// The item for node itself must exist already; only its descendants are added, depth first, in the
// order the nodes hold them.
void AddChildren(wxTreeCtrl& tree, const wxTreeItemId& item, const ValueNode& node) {
    for (const ValueNode& child : node.children)
        AddChildren(tree, tree.AppendItem(item, wxString::FromUTF8(child.text)), child);
}

}  // namespace

CVariablePropertyDlg::CVariablePropertyDlg(wxWindow* parent, const ValueNode& root)
    : wxDialog(parent, wxID_ANY, "Variable Property", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER) {
    wxBusyCursor wait;  // a large array makes many items
    tree_ = new wxTreeCtrl(this, wxID_ANY, wxDefaultPosition, wxSize(320, 260),
                           wxTR_DEFAULT_STYLE | wxTR_SINGLE);
    const wxTreeItemId top = tree_->AddRoot(wxString::FromUTF8(root.text));
    AddChildren(*tree_, top, root);
    tree_->Expand(top);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // Proportion 1 gives the tree all the extra height when the dialog is enlarged; the button row
    // keeps its own.
    sizer->Add(tree_, 1, wxALL | wxEXPAND, 10);
    sizer->Add(CreateSeparatedButtonSizer(wxOK), 0, wxLEFT | wxRIGHT | wxBOTTOM | wxEXPAND, 10);
    SetSizerAndFit(sizer);
}

void ShowVariableProperty(DebugPaneContext& context, const std::string& name) {
    if (!context.TargetStopped()) return;
    std::optional<ValueNode> root = VariablePropertyTree(
        name, [&context](const std::string& command) { return context.Ask(command); });
    if (!root) return;
    CVariablePropertyDlg dialog(context.Frame(), *root);
    dialog.ShowModal();
}

}  // namespace corvane
