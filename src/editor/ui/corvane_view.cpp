#include "editor/ui/corvane_view.h"

#include <wx/app.h>
#include <wx/aui/aui.h>
#include <wx/docmdi.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/utils.h>

#include "common/menu_ids.h"
#include "editor/auto_indent.h"
#include "editor/comment_commands.h"
#include "editor/editor_commands.h"
#include "editor/editor_control.h"
#include "editor/editor_host.h"
#include "editor/sci.h"
#include "editor/search_state.h"
#include "editor/source_commands.h"
#include "editor/text_search.h"
#include "editor/ui/corvane_doc.h"
#include "editor/ui/editor_keys.h"
#include "editor/ui/editor_window.h"
#include "editor/ui/find_text_dialog.h"
#include "editor/ui/goto_line_dialog.h"
#include "editor/ui/page_setup_dialog.h"
#include "editor/ui/print_commands.h"
#include "editor/ui/replace_dialog.h"
#include "editor/word_completion.h"

namespace corvane {

using namespace sci;

namespace {

// The toolkit's own ids (undo, clipboard, select all) are used as they are.
bool IsStandardId(int id) {
    return id >= wxID_LOWEST && id <= wxID_HIGHEST;
}

using CChildFrame = wxDocChildFrameAny<wxAuiMDIChildFrame, wxAuiMDIParentFrame>;

std::function<wxAuiMDIParentFrame*()>& ParentFrameFinder() {
    static std::function<wxAuiMDIParentFrame*()> finder = [] {
        return wxDynamicCast(wxTheApp->GetTopWindow(), wxAuiMDIParentFrame);
    };
    return finder;
}

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(CCorvaneView, wxView);

CCorvaneView::CCorvaneView() {
    BindCommands();
}

CCorvaneView::~CCorvaneView() = default;

void CCorvaneView::SetParentFrameFinder(std::function<wxAuiMDIParentFrame*()> finder) {
    ParentFrameFinder() = std::move(finder);
}

CCorvaneDoc* CCorvaneView::SourceDocument() const {
    return dynamic_cast<CCorvaneDoc*>(GetDocument());
}

bool CCorvaneView::OnCreate(wxDocument* doc, long flags) {
    wxAuiMDIParentFrame* parent = ParentFrameFinder()();
    if (!parent) return false;
    auto* frame = new CChildFrame(doc, this, parent, wxID_ANY, doc->GetUserReadableName());
    editor_ = new CEditorWindow(frame);
    control_ = std::make_unique<CEditorControl>(*editor_);
    editor_->SetNotificationHandler([this](const EditorNotification& n) { OnNotification(n); });
    editor_->Bind(wxEVT_KEY_DOWN, &CCorvaneView::OnKeyDown, this);
    editor_->Bind(wxEVT_CONTEXT_MENU, &CCorvaneView::OnContextMenu, this);
    // Focus given to the window goes on to the component.
    frame->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent&) {
        if (editor_) editor_->SetFocus();
    });

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(editor_, 1, wxEXPAND);
    frame->SetSizer(sizer);
    SetFrame(frame);
    frame->Show();
    frame->Layout();
    return true;
}

bool CCorvaneView::OnClose(bool deleteWindow) {
    if (!wxView::OnClose(deleteWindow)) return false;
    Activate(false);
    // The window may outlive this view for a moment (it is destroyed when
    // idle); nothing of it may call back into the view from now on.
    if (editor_) {
        editor_->SetNotificationHandler({});
        editor_->Unbind(wxEVT_KEY_DOWN, &CCorvaneView::OnKeyDown, this);
        editor_->Unbind(wxEVT_CONTEXT_MENU, &CCorvaneView::OnContextMenu, this);
    }
    control_.reset();
    editor_ = nullptr;
    if (deleteWindow && GetFrame()) GetFrame()->Destroy();
    SetFrame(nullptr);
    return true;
}

void CCorvaneView::OnChangeFilename() {
    CCorvaneDoc* doc = SourceDocument();
    wxWindow* frame = GetFrame();
    if (!doc || !frame) return;
    const std::string title = TitleWithModifiedMark(doc->Title(), doc->IsModified());
    const wxString label = wxString::FromUTF8(title.c_str());
    if (frame->GetLabel() != label) frame->SetLabel(label);
}

void CCorvaneView::OnActivateView(bool activate, wxView*, wxView*) {
    if (!activate || !editor_) return;
    editor_->SetFocus();
    // The tab strip that shows the window, or the tree whose double click
    // opened it, takes the focus once this activation returns; the keys
    // typed next belong to the editor. Only the view still active by then
    // takes it: documents opened in one go would otherwise hand the focus,
    // and with it the active tab, back and forth for ever.
    wxDocManager* manager = GetDocumentManager();
    editor_->CallAfter([manager, editor = editor_] {
        auto* current = dynamic_cast<CCorvaneView*>(manager->GetCurrentView());
        if (current && current->editor_ == editor) editor->SetFocus();
    });
    ShowCaretPosition();
}

void CCorvaneView::ShowLine(int line, int marker) {
    if (control_) corvane::ShowLine(*control_, line, marker);
}

void CCorvaneView::ShowDiagnostic(int line, int offset) {
    if (control_) ShowDiagnosticLine(*control_, line, offset);
}

void CCorvaneView::ClearDebugLine(int line) {
    if (control_) corvane::ClearDebugLine(*control_, line);
}

void CCorvaneView::GoToLine(int line0) {
    if (control_) control_->GotoLineVisible(line0);
}

int CCorvaneView::CurrentLine1() const {
    return control_ ? control_->CurrentLine() + 1 : 0;
}

std::string CCorvaneView::SelectedText() const {
    return control_ ? control_->SelectedText() : "";
}

bool CCorvaneView::AnyMarker(int marker) const {
    return control_ && control_->AnyMarker(marker);
}

bool CCorvaneView::HasBookmarks() const {
    return AnyMarker(kBookmarkMarker);
}

bool CCorvaneView::IsDebugging() const {
    DebuggerCommands* debugger = CurrentEditorHost().Debugger();
    return debugger && debugger->IsDebugging();
}

bool CCorvaneView::CanToggleBreakpoint() const {
    return CurrentEditorHost().ActiveProject() != nullptr;
}

ToggleOutcome CCorvaneView::ToggleBreakpoint(BreakpointKind kind) {
    CCorvaneDoc* doc = SourceDocument();
    if (!control_ || !doc) return ToggleOutcome::Ignored;
    EditorHost& host = CurrentEditorHost();
    return corvane::ToggleBreakpoint(*control_, kind, doc->Title(), doc->IsModified(),
                                     host.ActiveProject(), host.Debugger());
}

void CCorvaneView::AddCommand(int id, Action run, Query enabled, Query checked) {
    Bind(
        wxEVT_MENU,
        [this, run](wxCommandEvent&) {
            if (control_) run(*control_);
        },
        id);
    // Every command the view carries out is enabled by the view (always,
    // unless it has a rule): left to the main window, whose table does not
    // know the view's commands, its menu item and button would be greyed.
    Bind(
        wxEVT_UPDATE_UI,
        [this, enabled, checked](wxUpdateUIEvent& event) {
            event.Enable(control_ && (!enabled || enabled(*control_)));
            if (!control_) return;
            if (checked) event.Check(checked(*control_));
        },
        id);
}

void CCorvaneView::BindCommands() {
    auto send = [](unsigned message) { return [message](CEditorControl& c) { c.Send(message); }; };
    AddCommand(wxID_UNDO, send(SCI_UNDO), [](CEditorControl& c) { return c.Send(SCI_CANUNDO); });
    AddCommand(wxID_REDO, send(SCI_REDO), [](CEditorControl& c) { return c.Send(SCI_CANREDO); });
    AddCommand(
        wxID_CUT,
        [](CEditorControl& c) {
            if (CanCutOrCopy(c)) c.Send(SCI_CUT);
        },
        CanCutOrCopy);
    AddCommand(wxID_COPY, send(SCI_COPY), CanCutOrCopy);
    AddCommand(wxID_PASTE, send(SCI_PASTE), [](CEditorControl& c) { return c.Send(SCI_CANPASTE); });
    AddCommand(wxID_SELECTALL, send(SCI_SELECTALL));
    AddCommand(MenuIdForCommand(kCmdGoToLine), [this](CEditorControl&) { AskGoToLine(); });
    AddCommand(wxID_FIND, [this](CEditorControl& c) { AskFindText(c); });
    AddCommand(MenuIdForCommand(kCmdFindNext), [this](CEditorControl& c) {
        if (!RepeatLastFind(c, ApplicationSearchState().find)) AskFindText(c);
        if (editor_) editor_->SetFocus();
    });
    AddCommand(wxID_REPLACE, [this](CEditorControl& c) {
        AskAndReplace(GetFrame(), &c, ApplicationSearchState().replace);
        if (editor_) editor_->SetFocus();
    });
    AddCommand(wxID_PAGE_SETUP, [this](CEditorControl&) { AskPageSetup(GetFrame(), margins_); });
    AddCommand(wxID_PRINT, [this](CEditorControl& c) {
        const CCorvaneDoc* doc = SourceDocument();
        PrintSource(GetFrame(), c, doc ? doc->Path() : "", margins_);
    });

    const Query anyBookmark = [](CEditorControl& c) { return c.AnyMarker(kBookmarkMarker); };
    AddCommand(MenuIdForCommand(kCmdToggleBookmark), ToggleBookmark);
    AddCommand(MenuIdForCommand(kCmdNextBookmark), NextBookmark, anyBookmark);
    AddCommand(MenuIdForCommand(kCmdPreviousBookmark), PreviousBookmark, anyBookmark);
    AddCommand(MenuIdForCommand(kCmdClearAllBookmarks), ClearAllBookmarks, anyBookmark);

    AddCommand(
        MenuIdForCommand(kCmdDosMode),
        [](CEditorControl& c) {
            wxBusyCursor wait;
            ConvertLineEnds(c, SC_EOL_CRLF);
        },
        {}, [](CEditorControl& c) { return LineEndMode(c) == SC_EOL_CRLF; });
    AddCommand(
        MenuIdForCommand(kCmdUnixMode),
        [](CEditorControl& c) {
            wxBusyCursor wait;
            ConvertLineEnds(c, SC_EOL_LF);
        },
        {}, [](CEditorControl& c) { return LineEndMode(c) == SC_EOL_LF; });
    AddCommand(MenuIdForCommand(kCmdViewLineEnds), ToggleLineEndView, {}, LineEndsShown);
    AddCommand(MenuIdForCommand(kCmdViewWhitespace), ToggleWhitespaceView, {}, WhitespaceShown);

    AddCommand(MenuIdForCommand(kCmdMatchBrace), MatchBrace);
    AddCommand(MenuIdForCommand(kCmdBlockComment), BlockComment);
    AddCommand(MenuIdForCommand(kCmdStreamComment), StreamComment);
    AddCommand(MenuIdForCommand(kCmdStreamUncomment), StreamUncomment);
    AddCommand(MenuIdForCommand(kCmdUpperCase), send(SCI_UPPERCASE));
    AddCommand(MenuIdForCommand(kCmdLowerCase), send(SCI_LOWERCASE));
    AddCommand(MenuIdForCommand(kCmdZoomIn), ZoomIn);
    AddCommand(MenuIdForCommand(kCmdZoomOut), ZoomOut);
    AddCommand(MenuIdForCommand(kCmdZoomDefault), ZoomDefault);
    AddCommand(MenuIdForCommand(kCmdIncreaseIndent), send(SCI_TAB));
    AddCommand(MenuIdForCommand(kCmdDecreaseIndent), send(SCI_BACKTAB));
    AddCommand(MenuIdForCommand(kCmdCompleteWord), CompleteWord);

    const Query projectActive = [this](CEditorControl&) { return CanToggleBreakpoint(); };
    AddCommand(
        MenuIdForCommand(kCmdToggleBreakpoint),
        [this](CEditorControl&) { ToggleBreakpoint(BreakpointKind::Software); }, projectActive);
    AddCommand(
        MenuIdForCommand(kCmdToggleHardwareBreakpoint),
        [this](CEditorControl&) { ToggleBreakpoint(BreakpointKind::Hardware); }, projectActive);
}

void CCorvaneView::AskFindText(CEditorControl& control) {
    AskAndFindText(GetFrame(), control, ApplicationSearchState().find);
    if (editor_) editor_->SetFocus();
}

void CCorvaneView::AskGoToLine() {
    std::string text;
    if (AskGotoLine(GetFrame(), text) && control_) GoToLineFromText(*control_, text);
}

void CCorvaneView::OnNotification(const EditorNotification& n) {
    if (!control_) return;
    control_->HandleNotification(n);
    switch (n.code) {
        case SCN_SAVEPOINTREACHED:
        case SCN_SAVEPOINTLEFT:
            if (CCorvaneDoc* doc = SourceDocument()) doc->SetModifiedState(control_->IsModified());
            break;
        case SCN_UPDATEUI:
            HighlightBraces(*control_);
            ShowCaretPosition();
            break;
        case SCN_CHARADDED:
            if (control_->IndentMode() > 0) AutoIndent(*control_, n.ch);
            break;
        default:
            break;
    }
}

void CCorvaneView::ShowCaretPosition() {
    if (!control_) return;
    wxDocManager* manager = GetDocumentManager();
    wxView* current = manager ? manager->GetCurrentView() : nullptr;
    if (current && current != this) return;
    CurrentEditorHost().ShowCaretPosition(CaretPositionText(*control_));
}

bool CCorvaneView::RunCommandIfEnabled(int command) {
    if (!editor_) return false;
    const int id = IsStandardId(command) ? command : MenuIdForCommand(command);
    wxUpdateUIEvent update(id);
    update.SetEventObject(editor_);
    editor_->ProcessWindowEvent(update);
    if (update.GetSetEnabled() && !update.GetEnabled()) return false;
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(editor_);
    return editor_->ProcessWindowEvent(event);
}

void CCorvaneView::OnKeyDown(wxKeyEvent& event) {
    const int command = EditorKeyCommand(event.GetKeyCode(), event.GetModifiers());
    if (command == 0) {
        event.Skip();
        return;
    }
    RunCommandIfEnabled(command);
}

wxMenu* CCorvaneView::CreateContextMenu() const {
    auto* menu = new wxMenu;
    if (IsDebugging()) {
        menu->Append(MenuIdForCommand(kCmdToggleBreakpoint), kTextDebugBreakpoint);
        menu->AppendSeparator();
        menu->Append(MenuIdForCommand(kCmdDebugNext), kTextDebugNext);
        menu->Append(MenuIdForCommand(kCmdDebugStep), kTextDebugStep);
        menu->Append(MenuIdForCommand(kCmdDebugContinue), kTextDebugContinue);
        menu->Append(MenuIdForCommand(kCmdDebugUntilCursor), kTextDebugUntilCursor);
        menu->Append(MenuIdForCommand(kCmdDebugJumpToCursor), kTextDebugJumpToCursor);
        menu->Append(MenuIdForCommand(kCmdDebugNextAsm), kTextDebugNextAsm);
        menu->Append(MenuIdForCommand(kCmdDebugStepAsm), kTextDebugStepAsm);
        return menu;
    }
    menu->Append(wxID_UNDO, kTextUndo);
    menu->Append(wxID_REDO, kTextRedo);
    menu->AppendSeparator();
    menu->Append(wxID_COPY, kTextCopy);
    menu->Append(wxID_CUT, kTextCut);
    menu->Append(wxID_PASTE, kTextPaste);
    menu->AppendSeparator();
    menu->Append(MenuIdForCommand(kCmdBlockComment), kTextBlockComment);
    menu->Append(MenuIdForCommand(kCmdStreamComment), kTextStreamComment);
    menu->Append(MenuIdForCommand(kCmdStreamUncomment), kTextStreamUncomment);
    menu->AppendSeparator();
    menu->Append(MenuIdForCommand(kCmdToggleBreakpoint), kTextBreakpoint);
    return menu;
}

void CCorvaneView::OnContextMenu(wxContextMenuEvent& event) {
    if (!editor_) return;
    std::unique_ptr<wxMenu> menu(CreateContextMenu());
    wxPoint at = event.GetPosition();
    at = at == wxDefaultPosition ? wxDefaultPosition : editor_->ScreenToClient(at);
    editor_->PopupMenu(menu.get(), at);
}

}  // namespace corvane
