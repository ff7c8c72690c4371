#include "project/ui/project_files_sheet.h"

#include <wx/notebook.h>
#include <wx/sizer.h>

#include "project/ui/browse_list.h"

namespace corvane {

CProjectFilesSheet::CProjectFilesSheet(wxWindow* parent, SettingsStore& store,
                                       const Project& project, FileChooser browse)
    : PlacedDialog(parent, "Project Files", store, "ProjectFilesSheet"),
      directory_(project.directory) {
    pages_ = new wxNotebook(this, wxID_ANY);
    auto check = [this](std::vector<std::string>& list, size_t index) {
        if (auto refusal = RefusalOfFileName(list[index])) return refusal;
        list[index] = StoredFileName(list[index], directory_);
        FileList entries;
        for (const std::string& name : list) entries.push_back({name, false});
        return DuplicateMessage(entries, index);
    };
    for (const FileGroupPage& page : FileGroupPages()) {
        std::vector<std::string> names;
        for (const FileListEntry& entry : FileListOf(project, page.group))
            names.push_back(entry.name);
        auto* list =
            new BrowseList(pages_, " Search for Files:", names, check,
                           [browse, filter = std::string(page.filter)] { return browse(filter); });
        lists_[size_t(page.group)] = list;
        pages_->AddPage(list, wxString::FromUTF8(page.title.data(), page.title.size()));
    }
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(pages_, 1, wxEXPAND | wxALL, 8);
    top->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 8);
    SetMinSize(wxSize(480, 360));
    SetSizerAndFit(top);
    RestorePlacement();
}

FileList CProjectFilesSheet::Edited(FileGroup group) const {
    const BrowseList& list = *lists_[size_t(group)];
    FileList entries;
    for (std::string& name : list.Names()) {
        bool entered = list.WasEntered(name);
        entries.push_back({std::move(name), entered});
    }
    return entries;
}

std::vector<FileListChange> ApplyProjectFilesSheet(const CProjectFilesSheet& sheet,
                                                   Project& project) {
    std::vector<FileListChange> changes;
    for (const FileGroupPage& page : FileGroupPages())
        changes.push_back(ApplyFileList(project, page.group, sheet.Edited(page.group)));
    project.ProjectListModified = true;
    return changes;
}

}  // namespace corvane
