#pragma once
// The window of a source document: one editing component filling a tab of
// the main frame, with the editing commands of the IDE, their enabling, the
// key bindings and context menu of the editor, and the line operations the
// debugger and the output panes use.
#include <wx/docview.h>

#include <functional>
#include <memory>
#include <string>

#include "debugger/breakpoint_list.h"
#include "editor/editor_component.h"
#include "editor/print_layout.h"
#include "editor/source_breakpoints.h"

class wxMenu;
class wxContextMenuEvent;
class wxKeyEvent;
class wxAuiMDIParentFrame;

namespace corvane {

class CCorvaneDoc;
class CEditorControl;
class CEditorWindow;

class CCorvaneView : public wxView {
  public:
    CCorvaneView();
    ~CCorvaneView() override;

    bool OnCreate(wxDocument* doc, long flags) override;
    void OnDraw(wxDC*) override {}
    bool OnClose(bool deleteWindow) override;
    void OnChangeFilename() override;
    void OnActivateView(bool activate, wxView* activeView, wxView* deactiveView) override;

    CEditorWindow* Editor() const { return editor_; }
    CEditorControl* Control() const { return control_.get(); }
    CCorvaneDoc* SourceDocument() const;

    // Moves the caret to the line (counted from 1) and, for marker >= 0,
    // adds that marker there (2: current debugger line, 1: breakpoint).
    void ShowLine(int line, int marker);
    // The Build pane's navigation: the caret at the byte offset in the line
    // (from 1), which is marked as the diagnostic's.
    void ShowDiagnostic(int line, int offset);
    void ClearDebugLine(int line);
    void GoToLine(int line0);
    int CurrentLine1() const;
    std::string SelectedText() const;
    bool AnyMarker(int marker) const;
    bool HasBookmarks() const;

    ToggleOutcome ToggleBreakpoint(BreakpointKind kind);
    bool CanToggleBreakpoint() const;

    // The right-click menu as it stands now (the debug menu while a debug
    // session runs). The caller owns it.
    wxMenu* CreateContextMenu() const;
    // Runs a command of the view if it is enabled, as its key does: a
    // command number, or one of the toolkit's standard ids.
    bool RunCommandIfEnabled(int command);

    // Where new source windows are placed: a function giving the main frame
    // (by default the application's top window).
    static void SetParentFrameFinder(std::function<wxAuiMDIParentFrame*()> finder);

  private:
    using Action = std::function<void(CEditorControl&)>;
    using Query = std::function<bool(CEditorControl&)>;

    void AddCommand(int id, Action run, Query enabled = {}, Query checked = {});
    void BindCommands();
    void AskGoToLine();
    void AskFindText(CEditorControl& control);
    void OnNotification(const EditorNotification& notification);
    void OnKeyDown(wxKeyEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);
    void ShowCaretPosition();
    bool IsDebugging() const;

    CEditorWindow* editor_ = nullptr;
    std::unique_ptr<CEditorControl> control_;
    // Page margins of this window's prints; every window starts without.
    PrintMargins margins_;
    wxDECLARE_DYNAMIC_CLASS(CCorvaneView);
};

}  // namespace corvane
