/*
 * Shows the type, name and value of a watch expression in a modal box. Only the type is asked of
 * the debugger, because the caller already holds the value. PropertyLines arranges the texts, and
 * the dialog stacks one label for each of them.
 */
#include "debugger/ui/property_dialog.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

#include "debugger/ui/debug_pane_context.h"
#include "debugger/variable_property.h"

namespace corvane {

CPropertyDlg::CPropertyDlg(wxWindow* parent, const std::vector<std::string>& lines)
    : wxDialog(parent, wxID_ANY, "Property") {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    for (const std::string& line : lines)
        sizer->Add(new wxStaticText(this, wxID_ANY, wxString::FromUTF8(line)), 0,
                   wxLEFT | wxRIGHT | wxTOP, 10);
    sizer->Add(CreateSeparatedButtonSizer(wxOK), 0, wxALL | wxEXPAND, 10);
    SetSizerAndFit(sizer);
}

void ShowExpressionProperty(DebugPaneContext& context, const std::string& expression,
                            const std::string& value) {
    if (!context.TargetStopped()) return;
    const std::optional<std::string> type = context.Ask("ptype " + expression);
    if (!type) return;
    // The dialog can live on the stack because ShowModal returns only after the box is closed.
    CPropertyDlg dialog(context.Frame(), PropertyLines(*type, expression, value));
    dialog.ShowModal();
}

}  // namespace corvane
