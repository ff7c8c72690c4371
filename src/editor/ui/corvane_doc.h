#pragma once
#include <wx/docview.h>

class wxStyledTextCtrl;

namespace corvane {

// A source file open in the IDE. The text lives in the view's editor
// component; the document loads and saves through it.
class CCorvaneDoc : public wxDocument {
  public:
    wxStyledTextCtrl* Editor() const;
    bool IsModified() const override;
    void Modify(bool modified) override;
    // The editor reached or left its save point.
    void OnSavePointChanged(bool atSavePoint) { wxDocument::Modify(!atSavePoint); }

  protected:
    bool DoOpenDocument(const wxString& file) override;
    bool DoSaveDocument(const wxString& file) override;

  private:
    wxDECLARE_DYNAMIC_CLASS(CCorvaneDoc);
};

}  // namespace corvane
