#include "editor/ui/preferences_dialog.h"

#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/treebook.h>

#include "editor/ui/pref_color_page.h"
#include "editor/ui/pref_font_page.h"
#include "editor/ui/pref_pages.h"

namespace corvane {

namespace {

template <typename Page>
CPrefPage* Make(wxWindow* parent, PreferenceValues& working) {
    return new Page(parent, working);
}

struct PageKind {
    const char* caption;
    CPrefPage* (*make)(wxWindow*, PreferenceValues&);
};

const std::vector<PageKind>& PageKinds() {
    static const std::vector<PageKind> kinds = {
        {"General", Make<CPrefGeneral>},   {"Editor", Make<CPrefEditor>},
        {"Editor::Font", Make<CPrefFont>}, {"Editor::Color", Make<CPrefColor>},
        {"Build", Make<CPrefBuild>},
    };
    return kinds;
}

class CPreferencesDialog : public wxDialog {
  public:
    CPreferencesDialog(wxWindow* parent, PreferenceValues& working)
        : wxDialog(parent, wxID_ANY, kPreferencesTitle, wxDefaultPosition, wxDefaultSize,
                   wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER) {
        auto* book = new wxTreebook(this, wxID_ANY);
        std::vector<std::string> captions;
        for (const PageKind& kind : PageKinds()) captions.push_back(kind.caption);
        // Every child follows its node in this table, so a child page goes
        // under the last top-level page added.
        for (const PageNode& node : PageTree(captions)) {
            CPrefPage* page = node.page ? PageKinds()[*node.page].make(book, working)
                                        : ChildHintPage(book, node.name);
            pages_.push_back(page);
            const wxString name = wxString::FromUTF8(node.name);
            if (node.parent)
                book->AddSubPage(page, name);
            else
                book->AddPage(page, name);
        }
        for (size_t i = 0; i < book->GetPageCount(); ++i) book->ExpandNode(i);
        book->SetSelection(0);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(book, 1, wxEXPAND | wxALL, 8);
        sizer->Add(CreateButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 8);
        SetSizerAndFit(sizer);
    }

    void WriteBack(PreferenceValues& values) const {
        for (const CPrefPage* page : pages_) page->WriteBack(values);
    }

  private:
    std::vector<CPrefPage*> pages_;
};

}  // namespace

bool RunPreferences(wxWindow* parent, PreferenceValues& values) {
    PreferenceValues working = values;
    CPreferencesDialog dialog(parent, working);
    if (dialog.ShowModal() != wxID_OK) return false;
    dialog.WriteBack(working);
    values = working;
    return true;
}

}  // namespace corvane
