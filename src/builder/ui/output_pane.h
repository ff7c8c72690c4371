#pragma once
// A read-only output pane: the "Build" pane or one of the find panes
// "Find(1)" and "Find(2)". Text is appended at the end in the looks the
// writer chose; a double-click or the context menu opens the file and line
// a line names. The pane is a Scintilla control, which keeps long outputs
// fast; only the visible result of the original rich-text panes is kept.
#include <wx/stc/stc.h>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "builder/line_navigation.h"
#include "builder/output_pane_target.h"

namespace corvane {

enum class OutputPaneKind { Build, Find };

// Opens a file in the editor and moves its view to the line (counted from
// 1) and column, focused. The main frame supplies it (OpenDocumentFile + go
// to line).
using OpenFileAtLine = std::function<void(const SourceLocation& location)>;
// Told how a build that wrote into the pane ended.
using BuildEndedHandler = std::function<void(const BuildOutcome& outcome)>;

// How many characters a pane holds; text beyond it is not taken.
inline constexpr size_t kOutputPaneCapacity = 16777215;

class COutputPane : public wxStyledTextCtrl, public OutputPaneTarget {
  public:
    COutputPane(wxWindow* parent, OutputPaneKind kind, OpenFileAtLine openFileAtLine,
                wxWindowID id = wxID_ANY);
    ~COutputPane() override;

    OutputPaneKind Kind() const { return kind_; }
    // The handle workers write through (see PaneOutputChannel); it expires
    // with the pane.
    std::weak_ptr<OutputPaneTarget> Target() const { return self_; }

    // OutputPaneTarget (GUI thread). Text is appended when the GUI is next
    // idle, a flood of it in pieces; PlainText includes what still waits.
    void AppendRuns(const StyledRuns& runs) override;
    void ClearText() override;
    std::string PlainText() const override;
    void SetBusy(bool busy) override { busy_ = busy; }
    void BuildEnded(const BuildOutcome& outcome) override {
        if (buildEnded_) buildEnded_(outcome);
    }
    void SetBuildEndedHandler(BuildEndedHandler handler) { buildEnded_ = std::move(handler); }
    bool IsBusy() const { return busy_.load(); }
    // A find pane: the folder its results are relative to (the folder the
    // search ran in), and how to stop the search writing into it.
    void SetResultFolder(std::string folder) { resultFolder_ = std::move(folder); }
    void SetStopHandler(std::function<void()> stop) { stop_ = std::move(stop); }
    // The context menu's Stop entry: only while this pane's search runs.
    bool CanStop() const { return kind_ == OutputPaneKind::Find && busy_ && stop_; }

    // The caret line as navigation reads it (cut to the line buffer).
    std::string CaretLine();
    // Whether the context menu's go-to entry is enabled for the caret line.
    bool CanGoToLine();
    // The go-to entry: navigation on the caret line.
    void GoToLine();
    // A double-click: selects the caret line, then navigates from it (the
    // Build pane only from a diagnostic line).
    void SelectLineAndNavigate();
    // The context menu as it is shown (the caller owns it).
    wxMenu* CreateContextMenu();
    size_t CharacterCount() const { return characters_; }
    // Appends at once whatever still waits.
    void Flush();

  private:
    void SetUpLooks();
    int StyleNumber(const TextStyle& style);
    void AppendFromBacklog(size_t budget);
    void DropBacklog();
    void OnIdle(wxIdleEvent& event);
    void Navigate(const std::string& line);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftDoubleClick(wxMouseEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);
    void OnMenu(wxCommandEvent& event);

    OutputPaneKind kind_;
    OpenFileAtLine openFileAtLine_;
    BuildEndedHandler buildEnded_;
    std::string resultFolder_;
    std::function<void()> stop_;
    std::shared_ptr<OutputPaneTarget> self_;
    std::atomic<bool> busy_{false};
    size_t characters_ = 0;
    StyledRuns backlog_;       // text waiting to be appended, from backlogRun_ on
    size_t backlogRun_ = 0;    // the first run not yet appended in full
    size_t backlogFront_ = 0;  // bytes of that run already appended
    std::map<std::tuple<uint32_t, bool, int>, int> styles_;
    int nextStyle_ = 1;
};

// Context-menu ids of the panes.
enum : int {
    kPaneClearId = wxID_CLEAR,
    kPaneCopyId = wxID_COPY,
    kPaneGoToId = wxID_HIGHEST + 1701,
    kPaneStopId = wxID_HIGHEST + 1702,
};

}  // namespace corvane
