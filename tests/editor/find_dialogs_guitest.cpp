// The Find Text and Find & Replace dialogs as a user fills and presses them.
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>

#include "editor/ui/find_text_dialog.h"
#include "editor/ui/replace_dialog.h"
#include "editor_fixture.h"
#include "support/dialog_hook.h"
#include "support/gui_events.h"

namespace corvane {
namespace {

using namespace sci;
using Texts = std::vector<std::string>;

template <typename T>
std::vector<T*> Children(wxWindow& window) {
    std::vector<T*> found;
    for (wxWindow* child : window.GetChildren()) {
        if (auto* control = dynamic_cast<T*>(child)) found.push_back(control);
        for (T* inner : Children<T>(*child)) found.push_back(inner);
    }
    return found;
}

Texts Entries(const wxComboBox& combo) {
    Texts entries;
    for (const wxString& entry : combo.GetStrings()) entries.push_back(entry.utf8_string());
    return entries;
}

bool Checked(wxDialog& dialog, int id) {
    return static_cast<wxRadioButton*>(dialog.FindWindow(id))->GetValue();
}

class FindDialogsTest : public test::EditorFixture {};

TEST_F(FindDialogsTest, FindTextOpensWithTheWordAtTheCaretThenTheHistory) {
    SetText("int counter = 0;\n");
    SetCaret(6);
    FindState state;
    state.history = {"older", "newer"};
    Texts entries;
    std::string chosen;
    bool down = false;
    test::OnModalDialog user([&](wxDialog& dialog) {
        wxComboBox* combo = Children<wxComboBox>(dialog).front();
        entries = Entries(*combo);
        chosen = combo->GetValue().utf8_string();
        down = Checked(dialog, kIdDown);
        return wxID_CANCEL;
    });
    EXPECT_FALSE(AskAndFindText(nullptr, Control(), state));
    EXPECT_EQ(entries, (Texts{"counter", "older", "newer"}));
    EXPECT_EQ(chosen, "counter");
    EXPECT_TRUE(down);
}

TEST_F(FindDialogsTest, FindTextStaysOpenOnAMissingTextAndClosesOnAMatch) {
    SetText("alpha beta\nGamma alpha\n");
    SetCaret(12);
    FindState state;
    test::OnModalDialog user([&](wxDialog& dialog) {
        wxComboBox* combo = Children<wxComboBox>(dialog).front();
        combo->SetValue("delta");
        test::Click(dialog, kIdFindButton);
        EXPECT_EQ(dialog.GetReturnCode(), 0) << "still open";
        combo->SetValue("Alpha");
        static_cast<wxRadioButton*>(dialog.FindWindow(kIdUp))->SetValue(true);
        Children<wxCheckBox>(dialog)[2]->SetValue(true);  // regular expression
        test::Click(dialog, kIdFindButton);
        return dialog.GetReturnCode();
    });
    EXPECT_TRUE(AskAndFindText(nullptr, Control(), state));
    EXPECT_EQ(Messages(), Texts{"Could not find the string 'delta'."});
    EXPECT_EQ(Control().Selection(), std::make_pair(0, 5)) << "upwards from the caret";
    EXPECT_EQ(state.lastText, "Alpha");
    EXPECT_EQ(state.history, Texts{"Alpha"});
    EXPECT_TRUE(state.up);
    EXPECT_EQ(state.flags, SCFIND_REGEXP);
}

TEST_F(FindDialogsTest, ReplaceOpensAccordingToTheSelection) {
    struct Case {
        const char* name;
        int anchor;
        int caret;
        Texts findEntries;
        bool inSelection;
    };
    const Case cases[] = {
        {"no selection", 2, 2, {"h1", "h2"}, false},
        {"a selection on one line", 4, 7, {"two", "h1", "h2"}, false},
        {"a selection over lines", 4, 12, {"h1", "h2"}, true},
    };
    for (const Case& c : cases) {
        SetText("one two\nthree\n");
        Select(c.anchor, c.caret);
        ReplaceHistories histories{{"h1", "h2"}, {"r1"}};
        Texts find, replace;
        std::string chosen;
        bool inSelection = false, findNextEnabled = false, replaceEnabled = false;
        test::OnModalDialog user([&](wxDialog& dialog) {
            const auto combos = Children<wxComboBox>(dialog);
            find = Entries(*combos[0]);
            replace = Entries(*combos[1]);
            chosen = combos[0]->GetValue().utf8_string();
            inSelection = Checked(dialog, kIdInSelection);
            findNextEnabled = dialog.FindWindow(kIdFindNextButton)->IsEnabled();
            replaceEnabled = dialog.FindWindow(kIdReplaceButton)->IsEnabled();
            return wxID_CANCEL;
        });
        AskAndReplace(nullptr, &Control(), histories);
        EXPECT_EQ(find, c.findEntries) << c.name;
        EXPECT_EQ(chosen, c.findEntries.front()) << c.name;
        EXPECT_EQ(replace, Texts{"r1"}) << c.name;
        EXPECT_EQ(inSelection, c.inSelection) << c.name;
        EXPECT_EQ(findNextEnabled, !c.inSelection) << c.name;
        EXPECT_EQ(replaceEnabled, !c.inSelection) << c.name;
    }
}

TEST_F(FindDialogsTest, ReplaceAllInTheSelectionIsUndoneAtOnce) {
    const std::string original = "x = a;\ny = a;\nz = a;\n";
    SetText(original);
    Send(SCI_EMPTYUNDOBUFFER);
    Select(0, 14);
    ReplaceHistories histories;
    Texts findEntries;
    test::OnModalDialog user([&](wxDialog& dialog) {
        const auto combos = Children<wxComboBox>(dialog);
        combos[0]->SetValue("a");
        combos[1]->SetValue("alpha");
        test::Click(dialog, kIdReplaceAllButton);
        findEntries = Entries(*combos[0]);
        return wxID_CANCEL;
    });
    AskAndReplace(nullptr, &Control(), histories);
    EXPECT_EQ(Text(), "x = alpha;\ny = alpha;\nz = a;\n");
    EXPECT_EQ(findEntries, Texts{"a"});
    Send(SCI_UNDO);
    EXPECT_EQ(Text(), original);
}

TEST_F(FindDialogsTest, ChoosingTheRangeSwitchesTheSingleSteps) {
    SetText("one\n");
    ReplaceHistories histories;
    std::vector<bool> enabled;
    test::OnModalDialog user([&](wxDialog& dialog) {
        for (int id : {kIdInSelection, kIdWholeFile}) {
            static_cast<wxRadioButton*>(dialog.FindWindow(id))->SetValue(true);
            wxCommandEvent chosen(wxEVT_RADIOBUTTON, id);
            dialog.FindWindow(id)->ProcessWindowEvent(chosen);
            enabled.push_back(dialog.FindWindow(kIdFindNextButton)->IsEnabled() &&
                              dialog.FindWindow(kIdReplaceButton)->IsEnabled());
        }
        return wxID_CANCEL;
    });
    AskAndReplace(nullptr, &Control(), histories);
    EXPECT_EQ(enabled, (std::vector<bool>{false, true}));
}

TEST_F(FindDialogsTest, ReplaceWithoutAWindowReportsTheInternalError) {
    ReplaceHistories histories{{"h1"}, {}};
    Texts find;
    test::OnModalDialog user([&](wxDialog& dialog) {
        find = Entries(*Children<wxComboBox>(dialog).front());
        test::Click(dialog, kIdReplaceAllButton);
        return wxID_CANCEL;
    });
    AskAndReplace(nullptr, nullptr, histories);
    EXPECT_EQ(Messages(), Texts{ReplaceWithoutWindowMessage()});
    EXPECT_EQ(ReplaceWithoutWindowMessage().rfind("Error #0003: Please Contact ", 0), 0u);
    EXPECT_TRUE(find.empty()) << "shown unfilled";
}

}  // namespace
}  // namespace corvane
