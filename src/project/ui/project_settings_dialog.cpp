#include "project/ui/project_settings_dialog.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/dirdlg.h>
#include <wx/imaglist.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/props.h>
#include <wx/simplebook.h>
#include <wx/sizer.h>
#include <wx/treectrl.h>

#include "common/show_message.h"

namespace corvane {

namespace {

enum Image { kClosedFolder, kOpenFolder, kPage, kShownPage };

// The page a tree item shows; a group shows its first page.
class PageIndex : public wxTreeItemData {
  public:
    explicit PageIndex(size_t index) : index(index) {}
    size_t index;
};

wxString Wx(std::string_view text) {
    return wxString::FromUTF8(text.data(), text.size());
}

wxImageList* TreeImages() {
    auto* images = new wxImageList(16, 16);
    for (const char* art : {wxART_FOLDER, wxART_FOLDER_OPEN, wxART_NORMAL_FILE, wxART_FILE_OPEN})
        images->Add(wxArtProvider::GetBitmap(art, wxART_OTHER, wxSize(16, 16)));
    return images;
}

wxPGProperty* PropertyOf(const SettingItem& item, const std::string& value) {
    const wxString caption = Wx(item.caption);
    switch (item.kind) {
        case SettingKind::Bool: {
            auto* property = new wxBoolProperty(caption, wxPG_LABEL, value == "true");
            property->SetAttribute(wxPG_BOOL_USE_CHECKBOX, true);
            return property;
        }
        case SettingKind::Choice: {
            wxPGChoices choices;
            int chosen = -1;
            for (const std::string& choice : ChoicesOf(item)) {
                if (choice == value) chosen = int(choices.GetCount());
                choices.Add(Wx(choice));
            }
            return new wxEnumProperty(caption, wxPG_LABEL, choices, chosen);
        }
        case SettingKind::Text:
        case SettingKind::ReadOnly:
            break;
    }
    return new wxStringProperty(caption, wxPG_LABEL, Wx(value));
}

std::string TextOf(const wxPGProperty& property) {
    wxVariant value = property.GetValue();
    if (value.GetType() == "bool") return value.GetBool() ? "true" : "false";
    return property.GetValueAsString().utf8_string();
}

std::vector<std::string> ChooseDirectory(wxWindow* parent, const std::string& caption) {
    wxDirDialog dialog(parent, Wx(caption));
    if (dialog.ShowModal() != wxID_OK || dialog.GetPath().empty()) return {};
    return {dialog.GetPath().utf8_string()};
}

}  // namespace

CProjectSettingsDlg::CProjectSettingsDlg(wxWindow* parent, Project& project,
                                         DirectoryChooser browseDirectory)
    : wxDialog(parent, wxID_ANY, "Project Settings", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      project_(project),
      draft_(project),
      browseDirectory_(std::move(browseDirectory)) {
    tree_ = new wxTreeCtrl(this, wxID_ANY, wxDefaultPosition, wxSize(200, 420),
                           wxTR_DEFAULT_STYLE | wxTR_HIDE_ROOT | wxTR_SINGLE);
    tree_->AssignImageList(TreeImages());
    tree_->AddRoot("");
    book_ = new wxSimplebook(this);

    auto pages = ProjectSettingsPages();
    AddGridPage(AddGroup(Wx(pages[0].group)), Wx(pages[0].title), pages[0], -1);
    if (!draft_.sourceFiles.empty()) {
        wxTreeItemId files = AddGroup(Wx(SourceFilePage().group));
        for (size_t i = 0; i < draft_.sourceFiles.size(); ++i)
            AddGridPage(files, Wx(draft_.sourceFiles[i].name), SourceFilePage(), int(i));
    }
    wxTreeItemId directories = AddGroup("Directory");
    AddDirectoryPage(directories, "Include Directory", includeDirs_, true,
                     " Search for Include Directory");
    AddDirectoryPage(directories, "Library Directory", libraryDirs_, false,
                     " Search for Library Directory");
    wxTreeItemId options = AddGroup(Wx(pages[1].group));
    for (const SettingsPage& page : pages.subspan(1))
        AddGridPage(options, Wx(page.title), page, -1);

    tree_->Bind(wxEVT_TREE_SEL_CHANGED, &CProjectSettingsDlg::OnSelectionChanged, this);
    auto* panes = new wxBoxSizer(wxHORIZONTAL);
    panes->Add(tree_, 0, wxEXPAND | wxALL, 8);
    panes->Add(book_, 1, wxEXPAND | wxTOP | wxBOTTOM | wxRIGHT, 8);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(panes, 1, wxEXPAND);
    top->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 8);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnOk(); }, wxID_OK);
    SetSizerAndFit(top);
    SetSize(wxSize(720, 520));
    SelectPage("Project Info");
    CentreOnParent();
}

wxTreeItemId CProjectSettingsDlg::AddGroup(const wxString& title) {
    wxTreeItemId group = tree_->AppendItem(tree_->GetRootItem(), title, kClosedFolder, -1,
                                           new PageIndex(pages_.size()));
    tree_->SetItemImage(group, kOpenFolder, wxTreeItemIcon_Expanded);
    tree_->SetItemBold(group);
    return group;
}

void CProjectSettingsDlg::AddGridPage(const wxTreeItemId& group, const wxString& title,
                                      const SettingsPage& page, int fileIndex) {
    auto* grid = new wxPropertyGridManager(book_, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                           wxPG_DESCRIPTION | wxPG_SPLITTER_AUTO_CENTER);
    grid->AddPage();
    const SourceFileEntry* file = fileIndex < 0 ? nullptr : &draft_.sourceFiles[size_t(fileIndex)];
    grid->Append(new wxPropertyCategory(Wx(page.category)));
    for (size_t i = 0; i < page.items.size(); ++i) {
        const SettingItem& item = page.items[i];
        if (file && i == kFirstCompileOptionItem)
            grid->Append(new wxPropertyCategory("Compile Options"));
        wxPGProperty* property = grid->Append(PropertyOf(item, ItemValue(draft_, item, file)));
        property->SetHelpString(Wx(item.help));
        property->SetClientData(reinterpret_cast<void*>(bindings_.size()));
        bindings_.push_back({&item, fileIndex});
        if (item.kind == SettingKind::ReadOnly) grid->SetPropertyReadOnly(property);
    }
    grid->Bind(wxEVT_PG_CHANGED, &CProjectSettingsDlg::OnGridChanged, this);
    book_->AddPage(grid, title);
    tree_->AppendItem(group, title, kPage, kShownPage, new PageIndex(pages_.size()));
    pages_.emplace_back(title.utf8_string(), grid);
}

void CProjectSettingsDlg::AddDirectoryPage(const wxTreeItemId& group, const wxString& title,
                                           BrowseList*& list, bool include,
                                           const std::string& caption) {
    list = new BrowseList(
        book_, title, include ? draft_.includeDirs : draft_.libraryDirs,
        [include](std::vector<std::string>& names, size_t index) {
            return RefusalOfDirectory(names[index], include);
        },
        [this, caption] { return browseDirectory_(caption); });
    book_->AddPage(list, title);
    tree_->AppendItem(group, title, kPage, kShownPage, new PageIndex(pages_.size()));
    pages_.emplace_back(title.utf8_string(), list);
}

wxPropertyGridManager* CProjectSettingsDlg::GridOf(const std::string& pageTitle) const {
    for (const auto& [title, page] : pages_)
        if (title == pageTitle) return dynamic_cast<wxPropertyGridManager*>(page);
    return nullptr;
}

std::string CProjectSettingsDlg::ShownPage() const {
    int shown = book_->GetSelection();
    return shown == wxNOT_FOUND ? "" : pages_[size_t(shown)].first;
}

void CProjectSettingsDlg::SelectPage(const std::string& pageTitle) {
    wxTreeItemIdValue cookie;
    for (wxTreeItemId group = tree_->GetFirstChild(tree_->GetRootItem(), cookie); group.IsOk();
         group = tree_->GetNextSibling(group)) {
        wxTreeItemIdValue inner;
        for (wxTreeItemId page = tree_->GetFirstChild(group, inner); page.IsOk();
             page = tree_->GetNextSibling(page))
            if (tree_->GetItemText(page).utf8_string() == pageTitle) {
                tree_->SelectItem(page);
                return;
            }
    }
}

void CProjectSettingsDlg::OnSelectionChanged(wxTreeEvent& event) {
    auto* index = static_cast<PageIndex*>(tree_->GetItemData(event.GetItem()));
    if (index && index->index < pages_.size()) book_->ChangeSelection(index->index);
}

void CProjectSettingsDlg::OnGridChanged(wxPropertyGridEvent& event) {
    wxPGProperty* property = event.GetProperty();
    if (!property) return;
    const Binding& binding = bindings_[reinterpret_cast<size_t>(property->GetClientData())];
    SourceFileEntry* file =
        binding.fileIndex < 0 ? nullptr : &draft_.sourceFiles[size_t(binding.fileIndex)];
    const std::string value = TextOf(*property);
    if (auto refusal = RefusalOf(*binding.item, value)) {
        ShowMessage(*refusal);
        property->SetValueFromString(Wx(ItemValue(draft_, *binding.item, file)));
        return;
    }
    SetItemValue(draft_, *binding.item, value, file);
}

void CProjectSettingsDlg::OnOk() {
    for (const auto& [title, page] : pages_)
        if (auto* grid = dynamic_cast<wxPropertyGridManager*>(page))
            grid->GetGrid()->CommitChangesFromEditor();
    draft_.includeDirs = includeDirs_->Names();
    draft_.libraryDirs = libraryDirs_->Names();
    if (auto refusal = ApplyProjectSettings(project_, draft_)) {
        ShowMessage(*refusal);
        return;
    }
    SetReturnCode(wxID_OK);
    if (IsModal()) EndModal(wxID_OK);
}

bool EditProjectSettings(wxWindow* parent, Project& project) {
    CProjectSettingsDlg dialog(parent, project, [parent](const std::string& caption) {
        return ChooseDirectory(parent, caption);
    });
    return dialog.ShowModal() == wxID_OK;
}

}  // namespace corvane
