#pragma once
// An editable list (add, edit, remove, move up and down) with a browse
// button beside it. Every entry typed or browsed passes the owner's check,
// which may rewrite it (a relative name) or refuse it (the user is told why;
// an edited entry keeps its old text, a new one is dropped).
#include <wx/panel.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

class wxEditableListBox;
class wxListEvent;

namespace corvane {

class BrowseList : public wxPanel {
  public:
    // Rewrites names[index], just entered, in place; the message when the
    // entry must be dropped instead.
    using EntryCheck =
        std::function<std::optional<std::string>(std::vector<std::string>& names, size_t index)>;
    // The paths chosen with the browse button; none when cancelled.
    using Browse = std::function<std::vector<std::string>()>;

    BrowseList(wxWindow* parent, const wxString& label, const std::vector<std::string>& names,
               EntryCheck check, Browse browse);

    std::vector<std::string> Names() const;
    // Whether the name was typed or browsed while the list was shown.
    bool WasEntered(const std::string& name) const { return entered_.contains(name); }
    wxEditableListBox* List() const { return list_; }
    // Appends the paths as the browse button does.
    void AddBrowsed(const std::vector<std::string>& paths);

  private:
    // Checks the browsed entry at index: it is rewritten or dropped.
    void Accept(std::vector<std::string>& names, size_t index);
    // Checks an entry typed into the list; a refused one is not taken.
    void OnEdited(wxListEvent& event);

    wxEditableListBox* list_;
    EntryCheck check_;
    Browse browse_;
    std::set<std::string> entered_;
};

}  // namespace corvane
