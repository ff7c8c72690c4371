#pragma once
// Pieces the Find Text and Find & Replace dialogs share: the three search
// option boxes, the labelled text combo and closing with a code.
#include <wx/defs.h>

#include <string>
#include <vector>

class wxCheckBox;
class wxComboBox;
class wxDialog;
class wxSizer;
class wxWindow;

namespace corvane {

// Ids of the dialogs' own buttons and choices.
enum SearchDialogId : int {
    kIdFindButton = wxID_HIGHEST + 1,
    kIdFindNextButton,
    kIdReplaceButton,
    kIdReplaceAllButton,
    kIdUp,
    kIdDown,
    kIdInSelection,
    kIdWholeFile,
};

struct SearchOptionBoxes {
    wxCheckBox* wholeWord = nullptr;
    wxCheckBox* matchCase = nullptr;
    wxCheckBox* regularExpression = nullptr;

    // Creates the boxes in parent, one under the other in sizer.
    void Create(wxWindow* parent, wxSizer* sizer);
    // The component's search flags the ticked boxes stand for.
    int Flags() const;
};

// A label with a drop-down combo listing entries, the first one chosen.
wxComboBox* AddTextCombo(wxWindow* parent, wxSizer* sizer, const char* label,
                         const std::vector<std::string>& entries);
std::string ComboText(const wxComboBox* combo);
void AddIfNotListed(wxComboBox* combo, const std::string& text);
// Closes the dialog with the code, whether or not it runs a modal loop.
void FinishDialog(wxDialog& dialog, int code);

}  // namespace corvane
