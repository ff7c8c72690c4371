#pragma once
// An editable list (add, edit, remove, move up and down) with a browse
// button beside it. Every entry typed or browsed passes the owner's check,
// which may rewrite it (a relative name) or refuse it (it is dropped and the
// user told why).
#include <wx/panel.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

class wxEditableListBox;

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
    // Checks the entry at index after an edit; true when it stays.
    bool Accept(std::vector<std::string>& names, size_t index);
    void OnEdited(long index);

    wxEditableListBox* list_;
    EntryCheck check_;
    Browse browse_;
    std::set<std::string> entered_;
};

}  // namespace corvane
