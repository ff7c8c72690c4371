#pragma once
#include <wx/docview.h>

class wxStyledTextCtrl;

namespace corvane {

// The window of a source document: one editor component filling a tab.
class CCorvaneView : public wxView {
  public:
    bool OnCreate(wxDocument* doc, long flags) override;
    void OnDraw(wxDC*) override {}
    bool OnClose(bool deleteWindow) override;
    wxStyledTextCtrl* Editor() const { return editor_; }

  private:
    wxStyledTextCtrl* editor_ = nullptr;
    wxDECLARE_DYNAMIC_CLASS(CCorvaneView);
};

}  // namespace corvane
