// The Preferences dialog on the real main frame, filled in as a user fills
// it: what OK and Cancel do to the open documents and the settings file.
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/clrpicker.h>
#include <wx/combobox.h>
#include <wx/listbox.h>
#include <wx/spinctrl.h>
#include <wx/treebook.h>

#include <fstream>

#include "editor/editor_control.h"
#include "editor/sci.h"
#include "shell/editor_settings_io.h"
#include "shell/frame_commands.h"
#include "shell/ui/command_ids.h"
#include "shell/ui/wx_settings_store.h"
#include "style_queries.h"
#include "support/dialog_hook.h"
#include "support/gui_events.h"
#include "support/main_frame_fixture.h"

namespace corvane {
namespace {

using namespace sci;

using test::kStyleGetFore;
using test::kStyleGetSize;
// These numbers serve both as indexes into CEditorSettings::styles and as the style argument of
// the queries sent to the control, so one constant checks the stored and the displayed side.
constexpr int kKeywordStyle = 5;
constexpr int kOperatorStyle = 10;
constexpr int kIdentifierStyle = 11;

// Looks a control up by window name and requires its type too. A missing window and one of another
// class both give null and a recorded failure that does not stop the test.
template <typename T>
T* Find(wxWindow& dialog, const std::string& name) {
    auto* found = dynamic_cast<T*>(dialog.FindWindow(wxString::FromUTF8(name)));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Searches depth first, testing a child before its descendants, and returns the first control of
// type T whose whole label matches. Null comes back without a recorded failure because the
// recursion uses it to mean "not in this branch".
template <typename T>
T* Labelled(wxWindow& window, const std::string& label) {
    for (wxWindow* child : window.GetChildren()) {
        if (auto* control = dynamic_cast<T*>(child); control && control->GetLabel() == label)
            return control;
        if (T* inner = Labelled<T>(*child, label)) return inner;
    }
    return nullptr;
}

// SetValue changes the box without sending an event, so the event a click would raise is built and
// sent by hand; without it the dialog's handlers would not run. A failed ASSERT leaves only this
// helper, not the calling test.
void Check(wxDialog& dialog, const std::string& label, bool on) {
    auto* box = Labelled<wxCheckBox>(dialog, label);
    ASSERT_NE(box, nullptr) << label;
    box->SetValue(on);
    wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
    event.SetInt(on);
    event.SetEventObject(box);
    box->ProcessWindowEvent(event);
}

void Press(wxDialog& dialog, const std::string& label) {
    auto* button = Labelled<wxButton>(dialog, label);
    ASSERT_NE(button, nullptr) << label;
    test::Click(dialog, button->GetId());
}

// ChangeValue, unlike SetValue, raises no text event, so the handler sees just the one sent below.
void TypeSize(wxDialog& dialog, const std::string& size) {
    auto* box = Find<wxComboBox>(dialog, "fontSize");
    box->ChangeValue(size);
    wxCommandEvent event(wxEVT_TEXT, box->GetId());
    event.SetString(size);
    event.SetEventObject(box);
    box->ProcessWindowEvent(event);
}

// The number goes to wxColour as 0xBBGGRR, with red in the low byte. SetColour sends no event, so
// the picker event carries the choice to the dialog.
void PickColour(wxDialog& dialog, const std::string& picker, Colour colour) {
    auto* control = Find<wxColourPickerCtrl>(dialog, picker);
    const wxColour chosen(static_cast<unsigned long>(colour));
    control->SetColour(chosen);
    wxColourPickerEvent event(control, control->GetId(), chosen);
    control->ProcessWindowEvent(event);
}

// The match is on the complete item text and is case-sensitive. Call this before changing a font
// or colour, since those changes go to the item selected at that time.
void SelectItem(wxDialog& dialog, const std::string& list, const std::string& item) {
    auto* box = Find<wxListBox>(dialog, list);
    const int index = box->FindString(item, true);
    ASSERT_NE(index, wxNOT_FOUND) << item;
    test::SelectListEntry(*box, index);
}

class PreferencesDialogTest : public test::MainFrameFixture {
  protected:
    void SetUp() override {
        MainFrameFixture::SetUp();
        // Both files get the same text under different extensions, so the tests can compare two
        // open documents. The '+' is at position 10, which the style check in the OK test depends
        // on.
        for (const char* name : {"main.c", "start.s"}) {
            std::ofstream(dir_ / name) << "int x = a + b;\n";
        }
    }

    // The frame over a settings file instead of the memory store.
    WxSettingsStore& CreateFrameOverFile() {
        // The store must exist before the frame, which is handed a reference to it. Values that a
        // test wants in editor_ from the start are set before this call.
        fileStore_ = std::make_unique<WxSettingsStore>(settingsFile_);
        frame_ = test::ShowMainFrame(manager_, bridge_, *fileStore_, settings_, editor_);
        editorHost_.SetFrame(frame_);
        SetEditorHost(&editorHost_);
        return *fileStore_;
    }

    // Opens the dialog through the frame's command; user fills it in and
    // returns the button that closes it.
    void RunPreferences(const std::function<int(wxDialog&)>& user) {
        // Shows that the command really opened a dialog. Without it, a command that did nothing
        // would skip the expectations inside user and the test could still pass.
        bool shown = false;
        // The hook has to be in place before the command is sent, because the modal dialog runs
        // inside ProcessWindowEvent.
        test::OnModalDialog hook([&](wxDialog& dialog) {
            shown = true;
            return user(dialog);
        });
        wxCommandEvent command(wxEVT_MENU, WxIdOfCommand(cmd::Preferences));
        frame_->ProcessWindowEvent(command);
        EXPECT_TRUE(shown);
    }

    // The order matters to callers: docs.front() is the C file.
    std::vector<CCorvaneDoc*> OpenBoth() {
        std::vector<CCorvaneDoc*> docs;
        for (const char* name : {"main.c", "start.s"}) docs.push_back(OpenSource(dir_ / name));
        return docs;
    }

    static intptr_t Send(CCorvaneDoc* doc, unsigned message, uintptr_t w = 0) {
        return doc->Control()->Send(message, w, 0);
    }

    // The user's changes of the acceptance run: line numbers on, text size
    // 13, a green operator.
    static void ChangeSizeLineNumbersAndOperator(wxDialog& dialog) {
        Check(dialog, "View Line Numbers", true);
        TypeSize(dialog, "13");
        // The size typed above goes to the font item the page opens with, whose first style is 11.
        // The colour needs its own selection first, or it would go to another item.
        SelectItem(dialog, "colourItems", "Operator");
        PickColour(dialog, "textColour", 0x00AA00);
    }

    std::string settingsFile_ = dir_ / "config/Corvane.ini";
    // Outlives the frame, which writes its layout on closing.
    std::unique_ptr<WxSettingsStore> fileStore_;
};

TEST_F(PreferencesDialogTest, OkReachesEveryOpenDocumentAndTheSettingsFile) {
    CreateFrameOverFile();
    const auto docs = OpenBoth();
    RunPreferences([](wxDialog& dialog) {
        ChangeSizeLineNumbersAndOperator(dialog);
        return wxID_OK;
    });
    for (CCorvaneDoc* doc : docs) {
        EXPECT_EQ(Send(doc, SCI_GETMARGINWIDTHN, kLineNumberMargin), kLineNumberMarginWidth)
            << doc->Title();
        EXPECT_EQ(Send(doc, kStyleGetSize, kIdentifierStyle), 13) << doc->Title();
        EXPECT_EQ(Send(doc, kStyleGetFore, kOperatorStyle), 0x00AA00) << doc->Title();
    }
    // The operator in "a + b" of the C file is drawn in the new colour.
    CCorvaneDoc* c = docs.front();
    // Counting from 0 in "int x = a + b;", position 8 is 'a', 9 a space and 10 the '+'. This ties
    // the style whose colour was checked to text that is really in the document.
    EXPECT_EQ(Send(c, SCI_GETSTYLEAT, 10), kOperatorStyle);

    // A second store on the same path sees what reached the file, not what the frame's own store
    // may still hold in memory.
    WxSettingsStore reread(settingsFile_);
    CEditorSettings stored;
    LoadEditorSettings(reread, stored);
    EXPECT_TRUE(stored.viewLineNumber);
    EXPECT_EQ(stored.styles[kIdentifierStyle].size, 13);
    EXPECT_EQ(stored.styles[kOperatorStyle].foreColour, 0x00AA00u);
    // The identifier style keeps its black text, so the green went to the selected colour item
    // alone.
    EXPECT_EQ(stored.styles[kIdentifierStyle].foreColour, 0x000000u);
}

TEST_F(PreferencesDialogTest, CancelChangesNothingEvenAfterResetDefault) {
    // A colour other than the default 0xFF0000 makes a reset visible: if Reset Default got past
    // Cancel, the keyword style would no longer read 0x123456.
    editor_.styles[kKeywordStyle].foreColour = 0x123456;
    WxSettingsStore& store = CreateFrameOverFile();
    const auto docs = OpenBoth();
    const CEditorSettings before = editor_;
    RunPreferences([](wxDialog& dialog) {
        ChangeSizeLineNumbersAndOperator(dialog);
        Press(dialog, "Reset Default");
        Check(dialog, "Show Start Page on startup", false);
        return wxID_CANCEL;
    });
    EXPECT_EQ(editor_.styles, before.styles);
    EXPECT_FALSE(editor_.viewLineNumber);
    EXPECT_TRUE(settings_.showStartPage);
    for (CCorvaneDoc* doc : docs) {
        EXPECT_EQ(Send(doc, SCI_GETMARGINWIDTHN, kLineNumberMargin), 0) << doc->Title();
        EXPECT_EQ(Send(doc, kStyleGetSize, kIdentifierStyle), 10) << doc->Title();
    }
    EXPECT_EQ(Send(docs.front(), kStyleGetFore, kKeywordStyle), 0x123456);
    // Comparing values in memory would not show a needless save, so the store itself is asked for
    // the two settings the dialog changed.
    EXPECT_FALSE(store.Read("Settings", "m_bViewLineNumber"));
    EXPECT_FALSE(store.Read("Settings", "SCE_C_IDENTIFIER_m_iFontSize"));
}

TEST_F(PreferencesDialogTest, PagesFormATreeWithGeneralSelected) {
    CreateFrame();
    std::vector<std::string> pages;
    int selected = -1;
    RunPreferences([&](wxDialog& dialog) {
        EXPECT_EQ(dialog.GetTitle(), "Preferences");
        wxTreebook* book = nullptr;
        for (wxWindow* child : dialog.GetChildren())
            if (auto* found = dynamic_cast<wxTreebook*>(child)) book = found;
        // Leaves pages empty and selected at -1, so a dialog without a tree fails the expectations
        // below instead of dereferencing null.
        if (!book) return wxID_CANCEL;
        for (size_t i = 0; i < book->GetPageCount(); ++i) {
            const int parent = book->GetPageParent(i);
            std::string path = book->GetPageText(i).utf8_string();
            // A child's path gets its parent's caption in front: Font has page 1, Editor, as
            // parent and becomes "Editor/Font". A top-level page has wxNOT_FOUND as parent and
            // keeps its bare caption.
            if (parent != wxNOT_FOUND) path = book->GetPageText(parent).utf8_string() + "/" + path;
            pages.push_back(path);
        }
        selected = book->GetSelection();
        return wxID_CANCEL;
    });
    EXPECT_EQ(pages, (std::vector<std::string>{"General", "Editor", "Editor/Font", "Editor/Color",
                                               "Build"}));
    EXPECT_EQ(selected, 0);
}

TEST_F(PreferencesDialogTest, LineNumberToggleAndDialogStayInStep) {
    CreateFrame();
    const auto docs = OpenBoth();
    // Line numbers start switched off, so one toggle turns them on. The dialog must then open with
    // the box checked, and clearing it must undo what the menu command did.
    wxCommandEvent toggle(wxEVT_MENU, WxIdOfCommand(cmd::LineNumber));
    frame_->ProcessWindowEvent(toggle);
    bool shownChecked = false;
    RunPreferences([&](wxDialog& dialog) {
        shownChecked = Labelled<wxCheckBox>(dialog, "View Line Numbers")->GetValue();
        Check(dialog, "View Line Numbers", false);
        return wxID_OK;
    });
    EXPECT_TRUE(shownChecked);
    EXPECT_FALSE(editor_.viewLineNumber);
    for (CCorvaneDoc* doc : docs)
        EXPECT_EQ(Send(doc, SCI_GETMARGINWIDTHN, kLineNumberMargin), 0) << doc->Title();
    // The fallback of -1 tells a stored 0 from a setting that was not written at all.
    EXPECT_EQ(store_.GetInt("Settings", "m_bViewLineNumber", -1), 0);
}

TEST_F(PreferencesDialogTest, TabSizeIsKeptToOneToThirtyTwo) {
    CreateFrame();
    const auto docs = OpenBoth();
    // The first two cases hold widths outside the range. The dialog shows the nearest limit, and
    // OK alone, with no edit, replaces 100000 by 32 and -1 by 1.
    const struct { int held, shown, kept; } cases[] = {{100000, 32, 32}, {-1, 1, 1}, {8, 8, 8}};
    for (const auto& c : cases) {
        editor_.tabWidth = c.held;
        int shown = 0;
        RunPreferences([&](wxDialog& dialog) {
            shown = Find<wxSpinCtrl>(dialog, "tabSize")->GetValue();
            return wxID_OK;
        });
        EXPECT_EQ(shown, c.shown) << c.held;
        EXPECT_EQ(editor_.tabWidth, c.kept) << c.held;
        EXPECT_EQ(Send(docs.front(), SCI_GETTABWIDTH), c.kept) << c.held;
    }
}

TEST_F(PreferencesDialogTest, FontSizeBoxTakesAnySizeAndShowsTheStoredOne) {
    // Style 11 is the first style of the font item selected on opening, so its size is what the
    // box must show. Size 9 later goes to Keywords only, and 11 has to survive.
    editor_.styles[kIdentifierStyle].size = 11;
    CreateFrame();
    std::string shown;
    RunPreferences([&](wxDialog& dialog) {
        shown = Find<wxComboBox>(dialog, "fontSize")->GetValue().utf8_string();
        SelectItem(dialog, "fontItems", "Keywords");
        TypeSize(dialog, "9");
        return wxID_OK;
    });
    EXPECT_EQ(shown, "11");
    EXPECT_EQ(editor_.styles[kKeywordStyle].size, 9);
    EXPECT_EQ(editor_.styles[kIdentifierStyle].size, 11);
}

TEST_F(PreferencesDialogTest, SelectAllAndLineNumberItemDisableTheirControls) {
    CreateFrame();
    RunPreferences([&](wxDialog& dialog) {
        auto* underline = Labelled<wxCheckBox>(dialog, "Under Line");
        SelectItem(dialog, "fontItems", "Line Number");
        EXPECT_FALSE(underline->IsEnabled());
        SelectItem(dialog, "fontItems", "Comment");
        EXPECT_TRUE(underline->IsEnabled());
        // The label is compared as a whole, so this text must equal the checkbox's letter for
        // letter.
        Check(dialog, "Sellect All", true);
        EXPECT_FALSE(Find<wxListBox>(dialog, "fontItems")->IsEnabled());
        TypeSize(dialog, "12");
        return wxID_OK;
    });
    // These are the styles of all eight font items together. Style 15 is left out because no font
    // item covers it.
    for (int n : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 33})
        EXPECT_EQ(editor_.styles[n].size, 12) << n;
}

}  // namespace
}  // namespace corvane
