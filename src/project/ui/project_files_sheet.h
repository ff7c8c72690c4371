#pragma once
// "Project Files": a sheet with one editable list per file group (source,
// header, library and independent files). Entries are kept relative to the
// project directory and never twice in one list; OK writes back the lists
// that changed.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "project/project_files.h"
#include "project/ui/placed_dialog.h"

class wxNotebook;

namespace corvane {

class BrowseList;

class CProjectFilesSheet : public PlacedDialog {
  public:
    // Chooses files for a page with its browse filter; none when cancelled.
    using FileChooser = std::function<std::vector<std::string>(const std::string& filter)>;
    CProjectFilesSheet(wxWindow* parent, SettingsStore& store, const Project& project,
                       FileChooser browse);

    wxNotebook* Pages() const { return pages_; }
    BrowseList* ListOf(FileGroup group) const { return lists_[size_t(group)]; }
    // The page's list as it is written back.
    FileList Edited(FileGroup group) const;

  private:
    std::string directory_;
    wxNotebook* pages_;
    std::array<BrowseList*, 4> lists_{};
};

// Writes the sheet's lists back into the project (each only when changed)
// and marks its lists modified. The changes come back in the pages' order,
// for the class view to follow.
std::vector<FileListChange> ApplyProjectFilesSheet(const CProjectFilesSheet& sheet,
                                                   Project& project);

}  // namespace corvane
