#include "shell/ui/frame_panes.h"

#include "shell/ui/product_art.h"

#include <wx/aui/aui.h>
#include <wx/panel.h>
#include <wx/stc/stc.h>
#include <wx/treectrl.h>

#include <sstream>

#include "common/maker_info.h"
#include "common/text_util.h"

namespace corvane {

namespace {

constexpr const char* kWorkspaceGroup = "Workspace";
constexpr const char* kOutputGroup = "Output";
constexpr const char* kProcessorGroup = "Processor";

std::map<int, PaneFactory>& Factories() {
    static std::map<int, PaneFactory> factories;
    return factories;
}

wxString PaneName(int id) {
    return wxString::Format("pane%d", id);
}

wxWindow* MakeOutput(wxWindow* parent, const std::string& firstLine) {
    auto* text = new wxStyledTextCtrl(parent, wxID_ANY);
    text->SetMarginWidth(1, 0);
    text->StyleSetFont(wxSTC_STYLE_DEFAULT, wxFontInfo(10).Family(wxFONTFAMILY_TELETYPE));
    text->StyleClearAll();
    text->SetText(wxString::FromUTF8(firstLine.c_str()));
    text->SetReadOnly(true);
    return text;
}

wxWindow* MakeDefaultWindow(int id, wxWindow* parent) {
    switch (id) {
        case pane::SolutionExplorer:
            return new wxTreeCtrl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                  wxTR_DEFAULT_STYLE | wxBORDER_NONE);
        case pane::Build:
            return MakeOutput(parent, "  ============ Welcome to Corvane (" +
                                          ShownMakerAddresses().web + ")  ============\n");
        case pane::Find1:
        case pane::Find2:
            return MakeOutput(parent, "");
    }
    return new wxPanel(parent);
}

// A notebook's events are command events and climb to the frame, which hands
// them to the active document window; from there they reach the document
// tabs' own notebook, which would take a pane's page change or tab click for
// one of its own (a page index it may not have). A pane's notebook events end
// with the pane.
void KeepNotebookEventsInPane(wxAuiNotebook* book) {
    const wxEventTypeTag<wxAuiNotebookEvent> types[] = {
        wxEVT_AUINOTEBOOK_PAGE_CLOSE,    wxEVT_AUINOTEBOOK_PAGE_CHANGED,
        wxEVT_AUINOTEBOOK_PAGE_CHANGING, wxEVT_AUINOTEBOOK_PAGE_CLOSED,
        wxEVT_AUINOTEBOOK_BUTTON,        wxEVT_AUINOTEBOOK_BEGIN_DRAG,
        wxEVT_AUINOTEBOOK_END_DRAG,      wxEVT_AUINOTEBOOK_DRAG_MOTION,
        wxEVT_AUINOTEBOOK_ALLOW_DND,     wxEVT_AUINOTEBOOK_TAB_MIDDLE_DOWN,
        wxEVT_AUINOTEBOOK_TAB_MIDDLE_UP, wxEVT_AUINOTEBOOK_TAB_RIGHT_DOWN,
        wxEVT_AUINOTEBOOK_TAB_RIGHT_UP,  wxEVT_AUINOTEBOOK_DRAG_DONE,
        wxEVT_AUINOTEBOOK_BG_DCLICK};
    for (const auto& type : types) {
        book->Bind(type, [book](wxAuiNotebookEvent& event) {
            // Events of the notebook's own tab strip still reach the notebook.
            if (event.GetEventObject() == book) event.StopPropagation();
            event.Skip();
        });
    }
}

const PaneEntry* FindPaneEntry(int id) {
    for (const auto& entry : PaneTable())
        if (entry.id == id) return &entry;
    return nullptr;
}

}  // namespace

const std::vector<PaneEntry>& PaneTable() {
    static const std::vector<PaneEntry> panes = {
        {pane::ClassView, "Class View", kWorkspaceGroup},
        {pane::SolutionExplorer, "Solution Explorer", kWorkspaceGroup},
        {pane::Build, "Build", kOutputGroup},
        {pane::Find1, "Find(1)", kOutputGroup},
        {pane::Find2, "Find(2)", kOutputGroup},
        {pane::Debug, "Debug", kOutputGroup},
        {pane::Locals, "Local Variable", ""},
        {pane::Expressions, "Expressions", ""},
        {pane::Registers, "Register ", ""},
        {pane::BackTrace, "BackTrace Window", ""},
        {pane::Memory, "Memory", ""},
        {pane::BreakpointInfo, "Breakpoint Info", ""},
        {pane::Disassembly, "Disassemble", ""},
        {pane::Pipeline, "PipeLine Infomation", kProcessorGroup},
        {pane::ProcessorState, "Process State Info", kProcessorGroup},
        {pane::DataAccess, "Data Access", kProcessorGroup},
        {pane::FetchData, "Fetch Data", kProcessorGroup},
        {pane::InstructionQueue, "Instruction Queue", kProcessorGroup},
    };
    return panes;
}

const std::vector<int>& DebugPaneIds() {
    static const std::vector<int> ids = {
        pane::Locals,         pane::Expressions,    pane::Registers,   pane::BackTrace,
        pane::Memory,         pane::BreakpointInfo, pane::Disassembly, pane::Pipeline,
        pane::ProcessorState, pane::DataAccess,     pane::FetchData,   pane::InstructionQueue};
    return ids;
}

void RegisterPaneFactory(int id, PaneFactory factory) {
    Factories()[id] = std::move(factory);
}

FramePanes::FramePanes(wxAuiManager& manager, wxWindow* frame, const wxFont& paneFont)
    : manager_(manager), frame_(frame), paneFont_(paneFont) {}

void FramePanes::CreateDefaultLayout() {
    struct GroupPlace {
        const char* name;
        wxAuiPaneInfo info;
    };
    const GroupPlace places[] = {
        {kWorkspaceGroup, wxAuiPaneInfo().Right().BestSize(210, 140).MinSize(150, 100)},
        {kOutputGroup, wxAuiPaneInfo().Bottom().BestSize(150, 120).MinSize(100, 100)},
        {kProcessorGroup, wxAuiPaneInfo().Right().BestSize(180, 140).Hide()},
    };
    for (const auto& place : places) {
        auto* book = new wxAuiNotebook(frame_, wxID_ANY, wxDefaultPosition, wxSize(300, 150),
                                       wxAUI_NB_TOP | wxAUI_NB_TAB_MOVE | wxAUI_NB_SCROLL_BUTTONS |
                                           wxAUI_NB_CLOSE_ON_ACTIVE_TAB);
        KeepNotebookEventsInPane(book);
        book->Bind(wxEVT_AUINOTEBOOK_PAGE_CLOSE, &FramePanes::OnPageClose, this);
        groups_[place.name] = book;
        wxAuiPaneInfo info = place.info;
        manager_.AddPane(book, info.Name(place.name).Caption(place.name).CloseButton(true));
    }
    for (const auto& entry : PaneTable()) {
        wxWindow* parent = *entry.group ? static_cast<wxWindow*>(Group(entry.group)) : frame_;
        auto factory = Factories().find(entry.id);
        wxWindow* window = factory != Factories().end() ? factory->second(parent, paneFont_)
                                                        : MakeDefaultWindow(entry.id, parent);
        windows_[entry.id] = window;
        if (*entry.group) {
            Group(entry.group)->AddPage(window, entry.caption, false, PaneArt(entry.id));
        } else {
            manager_.AddPane(window, wxAuiPaneInfo()
                                         .Name(PaneName(entry.id))
                                         .Caption(entry.caption)
                                         .Icon(PaneArt(entry.id))
                                         .Bottom()
                                         .BestSize(180, 140)
                                         .Hide());
        }
    }
    Group(kWorkspaceGroup)->SetSelection(0);  // Class View in front
    Group(kOutputGroup)->SetSelection(0);     // Build in front
}

wxAuiNotebook* FramePanes::Group(const std::string& name) const {
    auto it = groups_.find(name);
    return it == groups_.end() ? nullptr : it->second;
}

wxWindow* FramePanes::Window(int id) const {
    auto it = windows_.find(id);
    return it == windows_.end() ? nullptr : it->second;
}

bool FramePanes::IsShown(int id) const {
    const PaneEntry* entry = FindPaneEntry(id);
    if (!entry) return false;
    if (!*entry->group) return manager_.GetPane(Window(id)).IsShown();
    wxAuiNotebook* book = Group(entry->group);
    return book->GetPageIndex(Window(id)) != wxNOT_FOUND && manager_.GetPane(book).IsShown();
}

void FramePanes::Show(int id) {
    const PaneEntry* entry = FindPaneEntry(id);
    if (!entry) return;
    wxWindow* window = Window(id);
    if (!*entry->group) {
        manager_.GetPane(window).Show();
    } else {
        wxAuiNotebook* book = Group(entry->group);
        int index = book->GetPageIndex(window);
        if (index == wxNOT_FOUND) {
            window->Reparent(book);
            book->AddPage(window, entry->caption, false, PaneArt(id));
            index = book->GetPageIndex(window);
        }
        book->SetSelection(index);
        manager_.GetPane(book).Show();
    }
    manager_.Update();
    window->SetFocus();
}

void FramePanes::Close(int id) {
    const PaneEntry* entry = FindPaneEntry(id);
    if (!entry) return;
    wxWindow* window = Window(id);
    if (!*entry->group) {
        manager_.GetPane(window).Hide();
    } else {
        wxAuiNotebook* book = Group(entry->group);
        int index = book->GetPageIndex(window);
        if (index != wxNOT_FOUND) book->RemovePage(index);
        window->Hide();
        if (book->GetPageCount() == 0) manager_.GetPane(book).Hide();
    }
}

void FramePanes::CloseDebugPanes() {
    for (int id : DebugPaneIds())
        if (IsShown(id)) Close(id);
    manager_.Update();
}

void FramePanes::OnPageClose(wxAuiNotebookEvent& event) {
    // A closed tab keeps its window; the pane comes back with its contents.
    auto* book = wxDynamicCast(event.GetEventObject(), wxAuiNotebook);
    event.Veto();
    if (!book) return;
    wxWindow* page = book->GetPage(event.GetSelection());
    for (const auto& [id, window] : windows_)
        if (window == page) Close(id);
    manager_.Update();
}

std::string FramePanes::SaveLayout() const {
    std::ostringstream out;
    for (const auto& [name, book] : groups_) {
        out << "group " << name << '=';
        for (size_t i = 0; i < book->GetPageCount(); ++i)
            for (const auto& [id, window] : windows_)
                if (window == book->GetPage(i)) out << id << ',';
        out << book->GetSelection() << '\n';
        out << "pane " << manager_.SavePaneInfo(manager_.GetPane(book)).utf8_str() << '\n';
    }
    for (const auto& entry : PaneTable())
        if (!*entry.group)
            out << "pane " << manager_.SavePaneInfo(manager_.GetPane(Window(entry.id))).utf8_str()
                << '\n';
    // The sizes the user gave the docks by dragging their sashes.
    out << "docks ";
    for (const auto& part : wxSplit(manager_.SavePerspective(), '|', '\0'))
        if (part.StartsWith("dock_size(")) out << part.utf8_str() << '|';
    out << '\n';
    return out.str();
}

bool FramePanes::LoadLayout(const std::string& record) {
    struct GroupPages {
        std::vector<int> ids;
        int selection = 0;
    };
    std::map<std::string, GroupPages> pages;
    std::vector<std::string> paneInfos;
    std::string dockSizes;
    std::istringstream in(record);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("group ", 0) == 0) {
            size_t eq = line.find('=');
            if (eq == std::string::npos || !Group(line.substr(6, eq - 6))) return false;
            auto numbers = TokenSplit(line.substr(eq + 1), ",");
            if (numbers.empty()) return false;
            GroupPages g;
            for (size_t i = 0; i + 1 < numbers.size(); ++i) {
                const PaneEntry* entry = FindPaneEntry(std::atoi(numbers[i].c_str()));
                if (!entry || line.substr(6, eq - 6) != entry->group) return false;
                g.ids.push_back(entry->id);
            }
            g.selection = std::atoi(numbers.back().c_str());
            pages[line.substr(6, eq - 6)] = g;
        } else if (line.rfind("pane ", 0) == 0) {
            paneInfos.push_back(line.substr(5));
        } else if (line.rfind("docks ", 0) == 0) {
            dockSizes = line.substr(6);
        } else if (!line.empty()) {
            return false;
        }
    }
    if (pages.size() != groups_.size() || paneInfos.empty()) return false;
    for (const auto& [name, g] : pages) {
        wxAuiNotebook* book = Group(name);
        while (book->GetPageCount() > 0) book->RemovePage(0);
        for (const auto& entry : PaneTable())
            if (entry.group == name) Window(entry.id)->Hide();
        for (int id : g.ids) {
            Window(id)->Show();
            book->AddPage(Window(id), FindPaneEntry(id)->caption, false, PaneArt(id));
        }
        if (g.selection >= 0 && g.selection < static_cast<int>(book->GetPageCount()))
            book->SetSelection(g.selection);
    }
    for (const auto& info : paneInfos) {
        wxAuiPaneInfo pane;
        manager_.LoadPaneInfo(wxString::FromUTF8(info.c_str()), pane);
        wxAuiPaneInfo& target = manager_.GetPane(pane.name);
        if (!target.IsOk()) continue;
        pane.window = target.window;
        pane.frame = target.frame;
        target = pane;
    }
    if (!dockSizes.empty()) ApplyDockSizes(dockSizes);
    return true;
}

void FramePanes::ApplyDockSizes(const std::string& sizes) {
    // The manager takes dock sizes only as part of a whole perspective: the
    // panes as they now stand, with the stored sizes in place of the docks'.
    wxString perspective;
    for (const auto& part : wxSplit(manager_.SavePerspective(), '|', '\0'))
        if (!part.empty() && !part.StartsWith("dock_size(")) perspective << part << '|';
    manager_.LoadPerspective(perspective + wxString::FromUTF8(sizes.c_str()), false);
}

}  // namespace corvane
