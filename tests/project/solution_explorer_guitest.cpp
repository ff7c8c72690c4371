// The Solution Explorer tree on a real tree control: what it shows for a
// solution, the context menus, adding and removing files of the active
// project, double clicks, and the rebuilding of a project's folders. The
// main frame is a recording host; file choices are preset.
#include "project/ui/solution_explorer.h"

#include <wx/bitmap.h>
#include <wx/image.h>

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/menu.h>

#include "project/ui/explorer_images.h"
#include "project_test_support.h"
#include "shell/frame_commands.h"
#include "shell/ui/command_ids.h"

namespace corvane {
namespace {

using K = ExplorerItemKind;
using Strings = std::vector<std::string>;

class RecordingHost : public SolutionExplorerHost {
  public:
    bool ChooseFilesToOpen(std::string& paths, const std::string& title, long, bool,
                           const std::string& filter) override {
        titles.push_back(title);
        filters.push_back(filter);
        if (chosen.empty()) return false;
        paths = chosen;
        return true;
    }
    OpenResult OpenDocumentFile(const std::string& path) override {
        events.push_back("open " + path);
        return OpenResult::Document;
    }
    void ShowExplorerPane() override { events.push_back("show pane"); }
    void ShowSolutionProperties() override { events.push_back("properties"); }
    void ShowProjectSettings() override { events.push_back("settings"); }
    void SourceFileAdded(Project& p, const std::string& name) override {
        events.push_back("tags " + p.name + " " + name);
    }
    void SourceFileRemoved(Project& p, const std::string& name) override {
        events.push_back("untag " + p.name + " " + name);
    }
    void EndProgram() override { events.push_back("end program"); }

    std::string chosen;
    Strings titles, filters, events;
};

std::unique_ptr<Project> AppProject() {
    auto p = std::make_unique<Project>();
    p->name = "app";
    p->directory = "/work/demo/app/";
    p->sourceFiles = {{"start.S", true, ""}, {"main.c", true, ""}};
    p->headerFiles = {"board.h"};
    p->linkScript = "kestrel.ld";
    p->otherFiles = {"notes.txt", "table.c", "TABLE.C"};
    p->ProjectModified = p->ProjectListModified = false;
    return p;
}

std::unique_ptr<Project> LibraryProject() {
    auto p = std::make_unique<Project>();
    p->name = "util";
    p->directory = "/work/demo/lib/util/";
    p->outputType = "lib";
    p->executable = false;
    p->sourceFiles = {{"util.c", true, ""}};
    p->linkScript = "unused.ld";
    p->ProjectModified = p->ProjectListModified = false;
    return p;
}

class SolutionExplorerTest : public test::ProjectFixture {
  protected:
    void SetUp() override {
        ProjectFixture::SetUp();
        solution_.name = "demo";
        solution_.AppendEntry("app", AppProject());
        solution_.AppendEntry("lib/util", LibraryProject());
        solution_.SetActive(0);
        solution_.modified = false;
        frame_ = new wxFrame(nullptr, wxID_ANY, "explorer", wxDefaultPosition, wxSize(300, 500));
        tree_ = new SolutionExplorer(frame_, host_);
        tree_->SetMenuPresenter([this](wxMenu& menu, const wxPoint& at) {
            wxMenuItem* item = menu.FindItemByPosition(0);
            menus_.push_back(std::string(item->GetItemLabel().utf8_str()) + " at " +
                             std::to_string(at.x) + "," + std::to_string(at.y));
        });
        tree_->FillTree(solution_);
    }
    void TearDown() override {
        frame_->Destroy();
        ProjectFixture::TearDown();
    }

    Project& App() { return *solution_.projects[0]->project; }

    Strings Children(const wxTreeItemId& parent) const {
        Strings texts;
        wxTreeItemIdValue cookie;
        for (auto child = tree_->GetFirstChild(parent, cookie); child.IsOk();
             child = tree_->GetNextChild(parent, cookie))
            texts.push_back(std::string(tree_->GetItemText(child).utf8_str()));
        return texts;
    }

    std::vector<int> Images(const wxTreeItemId& parent) const {
        std::vector<int> images;
        wxTreeItemIdValue cookie;
        for (auto child = tree_->GetFirstChild(parent, cookie); child.IsOk();
             child = tree_->GetNextChild(parent, cookie))
            images.push_back(tree_->GetItemImage(child));
        return images;
    }

    wxTreeItemId Child(const wxTreeItemId& parent, const std::string& text) const {
        wxTreeItemIdValue cookie;
        for (auto child = tree_->GetFirstChild(parent, cookie); child.IsOk();
             child = tree_->GetNextChild(parent, cookie))
            if (std::string(tree_->GetItemText(child).utf8_str()) == text) return child;
        return wxTreeItemId();
    }

    wxTreeItemId Folder(const std::string& entry, K kind) const {
        return tree_->FolderItem(entry, kind);
    }

    bool PressDelete(const wxTreeItemId& item) {
        tree_->SelectItem(item);
        wxKeyEvent key(wxEVT_KEY_DOWN);
        key.m_keyCode = WXK_DELETE;
        wxTreeEvent event(wxEVT_TREE_KEY_DOWN, tree_);
        event.SetKeyEvent(key);
        return tree_->ProcessWindowEvent(event);
    }

    bool DoubleClick(const wxTreeItemId& item) {
        wxTreeEvent event(wxEVT_TREE_ITEM_ACTIVATED, tree_, item);
        return tree_->ProcessWindowEvent(event);
    }

    // A right-click by mouse at point, or the menu key when point is empty.
    void AskForMenu(const wxTreeItemId& item, std::optional<wxPoint> point) {
        if (point) {
            wxTreeEvent click(wxEVT_TREE_ITEM_RIGHT_CLICK, tree_, item);
            click.SetPoint(*point);
            tree_->ProcessWindowEvent(click);
        }
        wxTreeEvent menu(wxEVT_TREE_ITEM_MENU, tree_, item);
        menu.SetPoint(point.value_or(wxPoint(40, 60)));
        tree_->ProcessWindowEvent(menu);
    }

    Solution solution_;
    RecordingHost host_;
    wxFrame* frame_ = nullptr;
    SolutionExplorer* tree_ = nullptr;
    Strings menus_;
};

TEST_F(SolutionExplorerTest, ShowsTheSolutionItsProjectsAndTheirFolders) {
    wxTreeItemId root = tree_->GetRootItem();
    EXPECT_EQ(host_.events, (Strings{"show pane"}));
    EXPECT_EQ(tree_->GetItemText(root), "demo");
    EXPECT_EQ(tree_->GetItemImage(root), kImageSolution);
    EXPECT_EQ(Children(root), (Strings{"app", "lib/util"}));
    EXPECT_EQ(Images(root), (std::vector<int>{kImageProject, kImageProject}));

    wxTreeItemId app = tree_->ProjectItem("app");
    EXPECT_TRUE(tree_->IsBold(app));
    EXPECT_FALSE(tree_->IsBold(tree_->ProjectItem("lib/util")));
    EXPECT_EQ(Children(app),
              (Strings{"Source Files", "Header Files", "LinkScript File", "Independent Files"}));
    EXPECT_EQ(Images(app), (std::vector<int>(4, kImageFolder)));
    wxTreeItemId sources = Folder("app", K::SourceFolder);
    EXPECT_EQ(tree_->GetItemImage(sources, wxTreeItemIcon_Selected), kImageOpenFolder);
    EXPECT_TRUE(tree_->IsExpanded(sources));
    EXPECT_EQ(Children(sources), (Strings{"start.S", "main.c"}));
    EXPECT_EQ(Images(Folder("app", K::HeaderFolder)), (std::vector<int>{kImageHeader}));
    EXPECT_EQ(Children(Folder("app", K::LinkScriptFolder)), (Strings{"kestrel.ld"}));
    EXPECT_EQ(Images(Folder("app", K::LinkScriptFolder)), (std::vector<int>{kImageOtherFile}));
    // Only a lower-case "c" makes an other file look like C source here.
    EXPECT_EQ(Images(Folder("app", K::OtherFolder)),
              (std::vector<int>{kImageOtherFile, kImageCSource, kImageOtherFile}));

    // A library project has no link script folder, whatever its record says.
    EXPECT_EQ(Children(tree_->ProjectItem("lib/util")),
              (Strings{"Source Files", "Header Files", "Independent Files"}));
    EXPECT_EQ(tree_->KindOf(Child(Folder("lib/util", K::SourceFolder), "util.c")), K::SourceFile);
}

TEST_F(SolutionExplorerTest, ContextMenusOnlyForTheSolutionAndTheActiveProject) {
    AskForMenu(tree_->GetRootItem(), wxPoint(12, 30));
    AskForMenu(tree_->ProjectItem("app"), wxPoint(20, 50));
    AskForMenu(Folder("app", K::SourceFolder), std::nullopt);
    AskForMenu(Folder("app", K::HeaderFolder), wxPoint(1, 2));
    AskForMenu(Folder("app", K::OtherFolder), wxPoint(1, 2));
    AskForMenu(Folder("app", K::LinkScriptFolder), wxPoint(1, 2));
    AskForMenu(Child(Folder("app", K::SourceFolder), "main.c"), wxPoint(1, 2));
    AskForMenu(tree_->ProjectItem("lib/util"), wxPoint(1, 2));
    AskForMenu(Folder("lib/util", K::SourceFolder), wxPoint(1, 2));
    EXPECT_EQ(
        menus_,
        (Strings{"Properties at 12,30", "Settings at 20,50", "&Add Source file to Project at 5,5",
                 "&Add Header File to Project at 1,2", "&Add Indepedant File to Project at 1,2",
                 "Replace LinkScript File at 1,2"}));
    // The project whose item was right-clicked last is remembered even
    // when it showed no menu.
    EXPECT_EQ(tree_->LastRightClickedProject(), "lib/util");

    for (auto [command, event] : {std::pair{cmd::SolutionProperties, "properties"},
                                  std::pair{cmd::ProjectSettings, "settings"}}) {
        wxCommandEvent chosen(wxEVT_MENU, WxIdOfCommand(command));
        tree_->ProcessWindowEvent(chosen);
        EXPECT_EQ(host_.events.back(), event);
    }
}

TEST_F(SolutionExplorerTest, ThreeSourceFilesOfWhichOneIsThereAlready) {
    host_.chosen = "/work/demo/app/src/uart.c|/work/demo/app/main.c|/work/demo/common/crc.h";
    wxCommandEvent chosen(wxEVT_MENU, WxIdOfCommand(cmd::AddSourceFile));
    tree_->ProcessWindowEvent(chosen);

    EXPECT_EQ(host_.titles, (Strings{"Insert Source Files into Project"}));
    EXPECT_EQ(host_.filters.back(), DialogOf(AddFilesKind::Source).filter);
    EXPECT_EQ(messages_->Messages(),
              (Strings{"/work/demo/app/main.c is already exist in this folder"}));
    wxTreeItemId sources = Folder("app", K::SourceFolder);
    EXPECT_EQ(Children(sources), (Strings{"start.S", "main.c", "src/uart.c", "../common/crc.h"}));
    EXPECT_EQ(Images(sources),
              (std::vector<int>{kImageCSource, kImageCSource, kImageCSource, kImageHeader}));
    EXPECT_EQ(App().sourceFiles.back(), (SourceFileEntry{"../common/crc.h", true, ""}));
    EXPECT_TRUE(App().ProjectModified);
    EXPECT_TRUE(solution_.modified);
    EXPECT_EQ(host_.events,
              (Strings{"show pane", "tags app src/uart.c", "tags app ../common/crc.h"}));
}

TEST_F(SolutionExplorerTest, HeaderAndOtherFilesWithTheirListsAndFlags) {
    host_.chosen = "/work/demo/app/board.h|/work/demo/app/inc/regs.h";
    tree_->InsertFiles(AddFilesKind::Header);
    host_.chosen = "/work/demo/app/README";
    tree_->InsertFiles(AddFilesKind::Other);

    EXPECT_EQ(host_.titles, (Strings{"Insert Header Files into Project",
                                     "Insert Files into Project(Not need to compile)"}));
    EXPECT_EQ(host_.filters.back(), "\tAll Files(*.*)|*.*||");
    EXPECT_EQ(messages_->Messages(),
              (Strings{"/work/demo/app/board.h is already exist in this folder"}));
    EXPECT_EQ(App().headerFiles, (Strings{"board.h", "inc/regs.h"}));
    EXPECT_EQ(App().otherFiles.back(), "README");
    EXPECT_EQ(Children(Folder("app", K::OtherFolder)).back(), "README");
    EXPECT_TRUE(App().ProjectModified && App().ProjectListModified);
    // Other files are not handed to the class view.
    EXPECT_EQ(host_.events, (Strings{"show pane", "tags app inc/regs.h"}));
}

TEST_F(SolutionExplorerTest, FileOfAnotherRootKeepsItsFullPathAndOpensThere) {
    host_.chosen = "/opt/vendor/far.c";
    tree_->InsertFiles(AddFilesKind::Source);
    wxTreeItemId far = Child(Folder("app", K::SourceFolder), "/opt/vendor/far.c");
    ASSERT_TRUE(far.IsOk());
    EXPECT_EQ(App().sourceFiles.back().name, "/opt/vendor/far.c");

    EXPECT_TRUE(DoubleClick(far));
    EXPECT_TRUE(DoubleClick(Child(Folder("app", K::SourceFolder), "main.c")));
    EXPECT_TRUE(DoubleClick(Child(Folder("lib/util", K::SourceFolder), "util.c")));
    EXPECT_EQ(Strings(host_.events.end() - 3, host_.events.end()),
              (Strings{"open /opt/vendor/far.c", "open /work/demo/app/main.c",
                       "open /work/demo/lib/util/util.c"}));
    // Folders and projects are left to the tree (expand or collapse).
    EXPECT_FALSE(DoubleClick(Folder("app", K::SourceFolder)));
    EXPECT_FALSE(DoubleClick(tree_->ProjectItem("app")));
}

TEST_F(SolutionExplorerTest, DeleteKeyRemovesFilesOfTheActiveProjectOnly) {
    const Project before = App();
    EXPECT_FALSE(PressDelete(Folder("app", K::SourceFolder)));
    EXPECT_FALSE(PressDelete(tree_->ProjectItem("app")));
    EXPECT_FALSE(PressDelete(Child(Folder("lib/util", K::SourceFolder), "util.c")));
    EXPECT_EQ(App(), before);
    EXPECT_EQ(solution_.projects[1]->project->sourceFiles.size(), 1u);

    // A header leaves only the list flag set: the Makefile does not change.
    EXPECT_TRUE(PressDelete(Child(Folder("app", K::HeaderFolder), "board.h")));
    EXPECT_TRUE(App().headerFiles.empty());
    EXPECT_TRUE(App().ProjectListModified);
    EXPECT_FALSE(App().ProjectModified);
    EXPECT_TRUE(Children(Folder("app", K::HeaderFolder)).empty());

    EXPECT_TRUE(PressDelete(Child(Folder("app", K::SourceFolder), "main.c")));
    EXPECT_EQ(App().sourceFiles, (std::vector<SourceFileEntry>{{"start.S", true, ""}}));
    EXPECT_TRUE(App().ProjectModified);
    EXPECT_TRUE(PressDelete(Child(Folder("app", K::LinkScriptFolder), "kestrel.ld")));
    EXPECT_EQ(App().linkScript, "");
    EXPECT_TRUE(PressDelete(Child(Folder("app", K::OtherFolder), "notes.txt")));
    EXPECT_EQ(App().otherFiles, (Strings{"table.c", "TABLE.C"}));
    EXPECT_EQ(host_.events, (Strings{"show pane", "untag app board.h", "untag app main.c"}));
}

TEST_F(SolutionExplorerTest, ReplacingTheLinkScriptOfTheLastRightClickedProject) {
    AskForMenu(Folder("app", K::LinkScriptFolder), wxPoint(3, 3));
    host_.chosen = "/work/demo/boards/big.vct";
    wxCommandEvent chosen(wxEVT_MENU, WxIdOfCommand(cmd::ReplaceLinkScript));
    tree_->ProcessWindowEvent(chosen);
    EXPECT_EQ(host_.titles, (Strings{"Replace LinkerScript File"}));
    EXPECT_EQ(host_.filters, (Strings{"*.vct File(*.vct)|*.vct|All Files(*.*)|*.*||"}));
    EXPECT_EQ(App().linkScript, "../boards/big.vct");
    EXPECT_EQ(Children(Folder("app", K::LinkScriptFolder)), (Strings{"../boards/big.vct"}));
    EXPECT_TRUE(App().ProjectModified);
    EXPECT_TRUE(solution_.modified);
}

TEST_F(SolutionExplorerTest, ActiveMarkFoldersRebuildAndRemoval) {
    solution_.SetActive(1);
    tree_->ShowActiveProject();
    EXPECT_FALSE(tree_->IsBold(tree_->ProjectItem("app")));
    EXPECT_TRUE(tree_->IsBold(tree_->ProjectItem("lib/util")));

    Project& util = *solution_.projects[1]->project;
    util.sourceFiles.push_back({"extra.c", true, ""});
    util.otherFiles = {"doc.c"};
    util.outputType = "ELF";  // the project settings made it an executable
    util.linkScript = "util.ld";
    tree_->RebuildProjectFolders();
    wxTreeItemId utilItem = tree_->ProjectItem("lib/util");
    EXPECT_EQ(Children(utilItem),
              (Strings{"Source Files", "Header Files", "LinkScript File", "Independent Files"}));
    EXPECT_EQ(Children(Folder("lib/util", K::SourceFolder)), (Strings{"util.c", "extra.c"}));
    EXPECT_EQ(Children(Folder("lib/util", K::LinkScriptFolder)), (Strings{"util.ld"}));
    EXPECT_EQ(Images(Folder("lib/util", K::OtherFolder)), (std::vector<int>{kImageCSource}));
    EXPECT_TRUE(tree_->IsExpanded(Folder("lib/util", K::OtherFolder)));

    tree_->RemoveProject("app");
    EXPECT_EQ(Children(tree_->GetRootItem()), (Strings{"lib/util"}));
    EXPECT_FALSE(tree_->ProjectItem("app").IsOk());

    tree_->ClearTree();
    EXPECT_EQ(tree_->GetCount(), 0u);
    EXPECT_FALSE(tree_->ProjectItem("lib/util").IsOk());
}

TEST_F(SolutionExplorerTest, FoldersOfAProjectTheTreeDoesNotShowEndTheProgram) {
    solution_.projects[0]->name = "renamed";
    tree_->RebuildProjectFolders();
    EXPECT_EQ(messages_->Messages(), (Strings{"Error #0006 : Please Contact support@orrinex.com"}));
    EXPECT_EQ(host_.events.back(), "end program");
}

TEST_F(SolutionExplorerTest, InsertedProjectJoinsTheTree) {
    auto extra = std::make_unique<Project>();
    extra->linkScript = "x.ld";
    ProjectEntry& entry = solution_.AppendEntry("../other/extra", std::move(extra));
    tree_->AddProject(entry);
    EXPECT_EQ(Children(tree_->GetRootItem()), (Strings{"app", "lib/util", "../other/extra"}));
    EXPECT_FALSE(tree_->IsBold(tree_->ProjectItem("../other/extra")));
    EXPECT_EQ(Children(Folder("../other/extra", K::LinkScriptFolder)), (Strings{"x.ld"}));
}

TEST(ExplorerImages, SevenPicturesOnATransparentTeal) {
    wxBitmap strip = ExplorerImageStrip();
    ASSERT_EQ(strip.GetSize(), wxSize(16 * 7, 16));
    wxImage image = strip.ConvertToImage();
    ASSERT_TRUE(image.HasMask());
    for (int cell = 0; cell < 7; ++cell) {
        int drawn = 0;
        for (int x = cell * 16; x < cell * 16 + 16; ++x)
            for (int y = 0; y < 16; ++y) drawn += image.IsTransparent(x, y) ? 0 : 1;
        EXPECT_GT(drawn, 40) << "cell " << cell;
        EXPECT_LT(drawn, 256) << "cell " << cell;  // the background shows through
    }
}

}  // namespace
}  // namespace corvane
