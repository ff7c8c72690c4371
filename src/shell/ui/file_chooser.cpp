#include "shell/ui/file_chooser.h"

#include <wx/filedlg.h>

#include <filesystem>

#include "shell/document_routing.h"

namespace corvane {

bool FileChooser::Choose(wxWindow* parent, std::string& paths, const std::string& title, long flags,
                         bool open, std::string filter) {
    if (filter.empty()) filter = kDefaultOpenFilter;
    while (!filter.empty() && filter.back() == '|') filter.pop_back();  // wx wants no closing bar
    // Asking before overwriting means nothing to a dialog that opens files.
    const long style = open ? (flags & ~wxFD_OVERWRITE_PROMPT) | wxFD_OPEN : flags | wxFD_SAVE;
    wxFileDialog dialog(parent, wxString::FromUTF8(title.c_str()),
                        wxString::FromUTF8(lastDirectory_.c_str()), "",
                        wxString::FromUTF8(filter.c_str()), style);
    if (dialog.ShowModal() != wxID_OK) return false;
    wxArrayString chosen;
    if (style & wxFD_MULTIPLE)
        dialog.GetPaths(chosen);
    else
        chosen.Add(dialog.GetPath());
    if (chosen.empty() || chosen[0].empty()) return false;
    paths.clear();
    for (size_t i = 0; i < chosen.size(); ++i) {
        if (i > 0) paths += "|";
        paths += chosen[i].utf8_str();
    }
    lastDirectory_ = std::filesystem::path(std::string(chosen[0].utf8_str())).parent_path();
    return true;
}

}  // namespace corvane
