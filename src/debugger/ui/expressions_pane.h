#pragma once
// The Expressions pane: the watch expressions with their values under a
// toolbar that adds an expression, deletes the selected one or shows its
// type; the same three commands are in the pane's context menu.
#include <wx/panel.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class wxMenu;
class wxToolBar;

namespace corvane {

class CDebugListPane;
class WatchRefresh;

// The commands' numbers; the pane keeps their events to itself (they share
// numbers with pane windows).
inline constexpr int kDeleteExpressionCommand = 32905;
inline constexpr int kAddExpressionCommand = 32902;
inline constexpr int kExpressionPropertyCommand = 32980;

struct ExpressionsActions {
    // The Add Expression dialog: the expression entered, if any.
    std::function<std::optional<std::string>()> askExpression;
    // Fetches the values now, when the target is stopped.
    std::function<void()> requestRefresh;
    std::function<void(const std::string& expression, const std::string& value)> showProperty;
    std::function<void(const std::string& expression)> showVariableProperty;
    // The debugger can answer a question now.
    std::function<bool()> targetStopped;
};

class CExpressionsPane : public wxPanel {
  public:
    CExpressionsPane(wxWindow* parent, std::shared_ptr<WatchRefresh> watch,
                     ExpressionsActions actions);

    // Shows the watch list as it is now (after a refresh fetched values).
    void ShowValues();

    CDebugListPane* List() const { return list_; }
    wxToolBar* Tools() const { return tools_; }
    // The context menu "Watch"; the pane enables its items as it pops up.
    std::unique_ptr<wxMenu> WatchMenu() const;
    // Where the context menu opens for a request at screen position
    // (wxDefaultPosition: from the keyboard).
    wxPoint MenuPosition(const wxPoint& screenPosition) const;

  private:
    bool HasSelection() const;
    bool IsEnabled(int command) const;
    void OnAdd();
    void OnDelete();
    void OnProperty();
    void OnActivated();
    void OnContextMenu(wxContextMenuEvent& event);
    void BindCommand(int command, void (CExpressionsPane::*handler)());

    std::shared_ptr<WatchRefresh> watch_;
    ExpressionsActions actions_;
    wxToolBar* tools_;
    CDebugListPane* list_;
};

}  // namespace corvane
