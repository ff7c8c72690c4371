#pragma once
// The start page as a document: an ordinary document window titled
// "Start Page" that shows the page text it was last given. It is never
// modified, never saved and never enters the recent-file list.
#include <wx/docview.h>

#include <string>

namespace corvane {

class CStartPageTemplate;

class CStartPageDoc : public wxDocument {
  public:
    bool OnCreate(const wxString& path, long flags) override;
    // Shows the page text, with the banner picture file, in every view.
    void ShowPage(std::string text, std::string bannerPicture);
    const std::string& PageText() const { return text_; }
    const std::string& BannerPicture() const { return banner_; }
    CStartPageTemplate* PageTemplate() const;

    bool IsModified() const override { return false; }
    bool Save() override { return true; }
    bool SaveAs() override { return false; }

  private:
    std::string text_;
    std::string banner_;
    wxDECLARE_DYNAMIC_CLASS(CStartPageDoc);
};

}  // namespace corvane
