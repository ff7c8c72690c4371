#pragma once
// The start page's window: the light HTML window filling a tab of the main
// frame. Its links go to the template's link handler.
#include <wx/docview.h>

namespace corvane {

class CStartPageDoc;
class CStartPageWindow;

class CStartPageView : public wxView {
  public:
    bool OnCreate(wxDocument* doc, long flags) override;
    void OnDraw(wxDC*) override {}
    void OnUpdate(wxView* sender, wxObject* hint) override;
    bool OnClose(bool deleteWindow) override;

    CStartPageWindow* Html() const { return html_; }
    CStartPageDoc* PageDocument() const;

  private:
    CStartPageWindow* html_ = nullptr;
    wxDECLARE_DYNAMIC_CLASS(CStartPageView);
};

}  // namespace corvane
