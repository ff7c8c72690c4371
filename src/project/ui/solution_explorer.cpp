#include "project/ui/solution_explorer.h"

#include <wx/filedlg.h>
#include <wx/menu.h>

#include <algorithm>

#include "common/maker_info.h"
#include "common/relative_name.h"
#include "common/show_message.h"
#include "project/ui/explorer_images.h"
#include "shell/document_routing.h"
#include "shell/frame_commands.h"
#include "shell/ui/command_ids.h"

namespace corvane {

namespace {

class ItemData : public wxTreeItemData {
  public:
    ItemData(ExplorerItemKind kind, Project* project) : kind(kind), project(project) {}
    ExplorerItemKind kind;
    Project* project;
};

constexpr int kMenuCommands[] = {cmd::SolutionProperties, cmd::ProjectSettings,
                                 cmd::AddSourceFile,      cmd::AddHeaderFile,
                                 cmd::AddOtherFile,       cmd::ReplaceLinkScript};

constexpr int kOwnEnabledCommands[] = {cmd::SolutionProperties, cmd::AddSourceFile,
                                       cmd::AddHeaderFile, cmd::AddOtherFile,
                                       cmd::ReplaceLinkScript};

std::string TextOf(const wxString& text) {
    return std::string(text.utf8_str());
}

wxString WxText(const std::string& text) {
    return wxString::FromUTF8(text.c_str());
}

}  // namespace

SolutionExplorer::SolutionExplorer(wxWindow* parent, SolutionExplorerHost& host)
    : wxTreeCtrl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                 wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_SINGLE),
      host_(host) {
    AssignImageList(CreateExplorerImageList());
    presentMenu_ = [this](wxMenu& menu, const wxPoint& position) { PopupMenu(&menu, position); };
    Bind(wxEVT_TREE_ITEM_RIGHT_CLICK, &SolutionExplorer::OnRightClick, this);
    Bind(wxEVT_TREE_ITEM_MENU, &SolutionExplorer::OnItemMenu, this);
    Bind(wxEVT_TREE_ITEM_ACTIVATED, &SolutionExplorer::OnActivated, this);
    Bind(wxEVT_TREE_KEY_DOWN, &SolutionExplorer::OnKeyDown, this);
    for (int command : kMenuCommands)
        Bind(wxEVT_MENU, &SolutionExplorer::OnMenuCommand, this, WxIdOfCommand(command));
    // The tree carries out these commands of its menus, so it enables them;
    // otherwise the main window's table would, which does not carry them.
    // (The project's "Settings" stays with the main window.)
    for (int command : kOwnEnabledCommands)
        Bind(
            wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(solution_ != nullptr); },
            WxIdOfCommand(command));
}

SolutionExplorer::~SolutionExplorer() = default;

wxTreeItemId SolutionExplorer::AppendItem(const wxTreeItemId& parent, const std::string& text,
                                          int image, ExplorerItemKind kind, Project* project) {
    return wxTreeCtrl::AppendItem(parent, WxText(text), image, -1, new ItemData(kind, project));
}

wxTreeItemId SolutionExplorer::AppendFolder(const wxTreeItemId& parent, const char* text,
                                            ExplorerItemKind kind, Project* project) {
    return wxTreeCtrl::AppendItem(parent, text, kImageFolder, kImageOpenFolder,
                                  new ItemData(kind, project));
}

void SolutionExplorer::FillTree(Solution& solution) {
    Freeze();
    host_.ShowExplorerPane();
    DeleteAllItems();
    records_.clear();
    solution_ = &solution;
    wxTreeItemId root = AddRoot(WxText(solution.name), kImageSolution, -1,
                                new ItemData(ExplorerItemKind::Solution, nullptr));
    for (const auto& entry : solution.projects)
        AppendProjectItems(*entry, entry.get() == solution.ActiveEntry());
    Expand(root);
    Thaw();
}

void SolutionExplorer::AddProject(ProjectEntry& entry) {
    if (!solution_ || !GetRootItem().IsOk()) return;
    AppendProjectItems(entry, &entry == solution_->ActiveEntry());
    Expand(GetRootItem());
}

void SolutionExplorer::AppendProjectItems(ProjectEntry& entry, bool active) {
    ProjectRecord record;
    record.name = entry.name;
    record.project = entry.project.get();
    record.projectItem = AppendItem(GetRootItem(), entry.name, kImageProject,
                                    ExplorerItemKind::Project, record.project);
    SetItemBold(record.projectItem, active);
    AppendFolders(record);
    ExpandProject(record);
    records_.push_back(record);
}

void SolutionExplorer::AppendFolders(ProjectRecord& record) {
    using K = ExplorerItemKind;
    Project* p = record.project;
    record.sourceFolder = AppendFolder(record.projectItem, kSourceFolderText, K::SourceFolder, p);
    for (const auto& source : p->sourceFiles)
        AppendItem(record.sourceFolder, source.name, kImageCSource, K::SourceFile, p);
    record.headerFolder = AppendFolder(record.projectItem, kHeaderFolderText, K::HeaderFolder, p);
    for (const auto& header : p->headerFiles)
        AppendItem(record.headerFolder, header, kImageHeader, K::HeaderFile, p);
    record.linkFolder = wxTreeItemId();
    record.linkItem = wxTreeItemId();
    if (ShowsLinkScriptFolder(*p)) {
        record.linkFolder =
            AppendFolder(record.projectItem, kLinkScriptFolderText, K::LinkScriptFolder, p);
        if (!p->linkScript.empty())
            record.linkItem =
                AppendItem(record.linkFolder, p->linkScript, kImageOtherFile, K::LinkScript, p);
    }
    record.otherFolder = AppendFolder(record.projectItem, kOtherFolderText, K::OtherFolder, p);
    for (const auto& other : p->otherFiles)
        AppendItem(record.otherFolder, other, ImageOfOtherFile(other), K::OtherFile, p);
}

void SolutionExplorer::ExpandProject(const ProjectRecord& record) {
    Expand(record.projectItem);
    for (const auto& folder :
         {record.sourceFolder, record.headerFolder, record.linkFolder, record.otherFolder})
        if (folder.IsOk()) Expand(folder);
}

void SolutionExplorer::RemoveProject(const std::string& entryName) {
    auto it = std::find_if(records_.begin(), records_.end(),
                           [&](const ProjectRecord& r) { return r.name == entryName; });
    if (it == records_.end()) return;
    Delete(it->projectItem);
    records_.erase(it);
}

void SolutionExplorer::ShowActiveProject() {
    ProjectEntry* active = solution_ ? solution_->ActiveEntry() : nullptr;
    for (const auto& record : records_)
        SetItemBold(record.projectItem, active && record.name == active->name);
}

void SolutionExplorer::RebuildProjectFolders() {
    ProjectEntry* active = solution_ ? solution_->ActiveEntry() : nullptr;
    ProjectRecord* record = active ? FindRecord(active->name) : nullptr;
    if (!record) {
        ShowMessage("Error #0006 : Please Contact " + ShownMakerAddresses().support,
                    MessageKind::Stop);
        host_.EndProgram();
        return;
    }
    Freeze();
    for (const auto& folder :
         {record->sourceFolder, record->headerFolder, record->linkFolder, record->otherFolder})
        if (folder.IsOk()) Delete(folder);
    record->project = active->project.get();
    AppendFolders(*record);
    ExpandProject(*record);
    Thaw();
}

void SolutionExplorer::ClearTree() {
    DeleteAllItems();
    records_.clear();
    solution_ = nullptr;
    lastRightClicked_.clear();
}

const SolutionExplorer::ProjectRecord* SolutionExplorer::FindRecord(const std::string& name) const {
    for (const auto& record : records_)
        if (record.name == name) return &record;
    return nullptr;
}

SolutionExplorer::ProjectRecord* SolutionExplorer::FindRecord(const std::string& name) {
    return const_cast<ProjectRecord*>(std::as_const(*this).FindRecord(name));
}

SolutionExplorer::ProjectRecord* SolutionExplorer::ActiveRecord() {
    ProjectEntry* active = solution_ ? solution_->ActiveEntry() : nullptr;
    return active ? FindRecord(active->name) : nullptr;
}

std::optional<ExplorerItemKind> SolutionExplorer::KindOf(const wxTreeItemId& item) const {
    auto* data = item.IsOk() ? static_cast<ItemData*>(GetItemData(item)) : nullptr;
    return data ? std::optional(data->kind) : std::nullopt;
}

Project* SolutionExplorer::ProjectOf(const wxTreeItemId& item) const {
    auto* data = item.IsOk() ? static_cast<ItemData*>(GetItemData(item)) : nullptr;
    return data ? data->project : nullptr;
}

bool SolutionExplorer::IsOfActiveProject(const wxTreeItemId& item) const {
    Project* project = ProjectOf(item);
    return project && solution_ && project == solution_->ActiveProject();
}

wxTreeItemId SolutionExplorer::ProjectItem(const std::string& entryName) const {
    const ProjectRecord* record = FindRecord(entryName);
    return record ? record->projectItem : wxTreeItemId();
}

wxTreeItemId SolutionExplorer::FolderItem(const std::string& entryName,
                                          ExplorerItemKind folder) const {
    const ProjectRecord* record = FindRecord(entryName);
    if (!record) return wxTreeItemId();
    switch (folder) {
        case ExplorerItemKind::SourceFolder:
            return record->sourceFolder;
        case ExplorerItemKind::HeaderFolder:
            return record->headerFolder;
        case ExplorerItemKind::LinkScriptFolder:
            return record->linkFolder;
        case ExplorerItemKind::OtherFolder:
            return record->otherFolder;
        default:
            return wxTreeItemId();
    }
}

void SolutionExplorer::InsertFiles(AddFilesKind kind) {
    ProjectRecord* record = ActiveRecord();
    if (!record) return;
    AddFilesDialog dialog = DialogOf(kind);
    std::string chosen;
    if (!host_.ChooseFilesToOpen(chosen, dialog.title, wxFD_MULTIPLE | wxFD_FILE_MUST_EXIST, true,
                                 dialog.filter))
        return;
    for (const auto& path : SplitChosenFiles(chosen)) AddChosenFile(*record, kind, path);
    Refresh();
}

void SolutionExplorer::AddChosenFile(ProjectRecord& record, AddFilesKind kind,
                                     const std::string& path) {
    Project& project = *record.project;
    std::string name = RelativeName(path, project.directory);
    bool present = false;
    switch (kind) {
        case AddFilesKind::Source:
            present = std::any_of(project.sourceFiles.begin(), project.sourceFiles.end(),
                                  [&](const SourceFileEntry& e) { return e.name == name; });
            break;
        case AddFilesKind::Header:
            present = std::find(project.headerFiles.begin(), project.headerFiles.end(), name) !=
                      project.headerFiles.end();
            break;
        case AddFilesKind::Other:
            present = std::find(project.otherFiles.begin(), project.otherFiles.end(), name) !=
                      project.otherFiles.end();
            break;
    }
    if (present) {
        ShowMessage(path + " is already exist in this folder");
        return;
    }
    using K = ExplorerItemKind;
    switch (kind) {
        case AddFilesKind::Source:
            AppendItem(record.sourceFolder, name, ImageOfAddedFile(name), K::SourceFile, &project);
            project.sourceFiles.push_back(SourceFileEntry{name, true, ""});
            break;
        case AddFilesKind::Header:
            AppendItem(record.headerFolder, name, ImageOfAddedFile(name), K::HeaderFile, &project);
            project.headerFiles.push_back(name);
            project.ProjectListModified = true;
            break;
        case AddFilesKind::Other:
            AppendItem(record.otherFolder, name, ImageOfAddedFile(name), K::OtherFile, &project);
            project.otherFiles.push_back(name);
            project.ProjectListModified = true;
            break;
    }
    project.ProjectModified = true;
    solution_->modified = true;
    if (kind != AddFilesKind::Other) host_.SourceFileAdded(project, name);
}

void SolutionExplorer::ReplaceLinkScript() {
    ProjectRecord* record = FindRecord(lastRightClicked_);
    if (!record) record = ActiveRecord();
    if (!record || !record->linkFolder.IsOk()) return;
    std::string chosen;
    if (!host_.ChooseFilesToOpen(chosen, kReplaceLinkScriptTitle, wxFD_FILE_MUST_EXIST, true,
                                 kReplaceLinkScriptFilter))
        return;
    auto paths = SplitChosenFiles(chosen);
    if (paths.empty()) return;
    Project& project = *record->project;
    project.linkScript = RelativeName(paths.front(), project.directory);
    if (record->linkItem.IsOk()) Delete(record->linkItem);
    record->linkItem = AppendItem(record->linkFolder, project.linkScript, kImageOtherFile,
                                  ExplorerItemKind::LinkScript, &project);
    Expand(record->linkFolder);
    project.ProjectModified = true;
    solution_->modified = true;
}

bool SolutionExplorer::DeleteSelectedFile() {
    wxTreeItemId item = GetSelection();
    auto kind = KindOf(item);
    if (!kind || !IsExplorerFileItem(*kind) || !IsOfActiveProject(item)) return false;
    Project& project = *ProjectOf(item);
    std::string name = TextOf(GetItemText(item));
    if (!project.RemoveFile(name)) return false;
    if (*kind == ExplorerItemKind::SourceFile || *kind == ExplorerItemKind::HeaderFile) {
        host_.SourceFileRemoved(project, name);
        project.ProjectListModified = true;
        if (*kind == ExplorerItemKind::SourceFile) project.ProjectModified = true;
    }
    if (ProjectRecord* record = ActiveRecord(); record && record->linkItem == item)
        record->linkItem = wxTreeItemId();
    Delete(item);
    return true;
}

std::unique_ptr<wxMenu> SolutionExplorer::ContextMenuFor(const wxTreeItemId& item) const {
    auto kind = KindOf(item);
    if (!kind) return nullptr;
    auto entry = ContextMenuOf(*kind, IsOfActiveProject(item));
    if (!entry) return nullptr;
    auto menu = std::make_unique<wxMenu>();
    menu->Append(WxIdOfCommand(entry->command), entry->text);
    return menu;
}

void SolutionExplorer::OnRightClick(wxTreeEvent& event) {
    rightClickPoint_ = event.GetPoint();
    event.Skip();
}

void SolutionExplorer::OnItemMenu(wxTreeEvent& event) {
    // A menu asked for from the keyboard opens near the pane's corner.
    wxPoint position = rightClickPoint_.value_or(wxPoint(5, 5));
    rightClickPoint_.reset();
    wxTreeItemId item = event.GetItem();
    if (Project* project = ProjectOf(item)) {
        for (const auto& record : records_)
            if (record.project == project) lastRightClicked_ = record.name;
    }
    if (auto menu = ContextMenuFor(item)) presentMenu_(*menu, position);
}

void SolutionExplorer::OnActivated(wxTreeEvent& event) {
    wxTreeItemId item = event.GetItem();
    auto kind = KindOf(item);
    Project* project = ProjectOf(item);
    if (!kind || !IsExplorerFileItem(*kind) || !project) {
        event.Skip();  // folders and projects expand or collapse
        return;
    }
    host_.OpenDocumentFile(PathOfFileItem(TextOf(GetItemText(item)), project->directory));
}

void SolutionExplorer::OnKeyDown(wxTreeEvent& event) {
    int key = event.GetKeyCode();
    if ((key == WXK_DELETE || key == WXK_NUMPAD_DELETE) && DeleteSelectedFile()) return;
    event.Skip();
}

void SolutionExplorer::OnMenuCommand(wxCommandEvent& event) {
    switch (CommandOfWxId(event.GetId())) {
        case cmd::SolutionProperties:
            host_.ShowSolutionProperties();
            break;
        case cmd::ProjectSettings:
            host_.ShowProjectSettings();
            break;
        case cmd::AddSourceFile:
            InsertFiles(AddFilesKind::Source);
            break;
        case cmd::AddHeaderFile:
            InsertFiles(AddFilesKind::Header);
            break;
        case cmd::AddOtherFile:
            InsertFiles(AddFilesKind::Other);
            break;
        case cmd::ReplaceLinkScript:
            ReplaceLinkScript();
            break;
        default:
            event.Skip();
    }
}

}  // namespace corvane
