#pragma once
// The binary viewer's document and view: one read-only MDI child per file,
// showing a window of it as a hex table.
#include <wx/docview.h>

#include <cstdint>
#include <functional>
#include <memory>

#include "downloader/binary_file.h"
#include "shell/file_stamp.h"

class wxAuiMDIParentFrame;

namespace corvane {

class HexTable;

// The view offset and maximum view length every window uses when it fills.
struct ViewerSettings {
    uint32_t viewOffset = 0;
    uint32_t maxViewLength = 4096;
};
ViewerSettings& SharedViewerSettings();

class CFlashwick2Doc : public wxDocument {
  public:
    // The file as it was opened or last reloaded.
    std::shared_ptr<const BinaryFile> File() const { return file_; }
    // Opens the file again (it may have been replaced); false, with a
    // message, when it cannot be.
    bool Reopen();
    // The stamp the outside-change check compares with.
    FileStamp& RecordedStamp() { return stamp_; }

    bool Save() override { return true; }
    bool IsModified() const override { return false; }

  protected:
    bool DoOpenDocument(const wxString& file) override;

  private:
    std::shared_ptr<const BinaryFile> file_;
    FileStamp stamp_;
    wxDECLARE_DYNAMIC_CLASS(CFlashwick2Doc);
};

class CFlashwick2View : public wxView {
  public:
    bool OnCreate(wxDocument* doc, long flags) override;
    void OnDraw(wxDC*) override {}
    bool OnClose(bool deleteWindow) override;
    void OnUpdate(wxView* sender, wxObject* hint) override;

    // Fills the table from the file with the shared settings.
    void Fill();
    // Fills it again from the window's own start address.
    void ReloadKeepingOffset();
    uint64_t Offset() const;
    HexTable& Table() { return *table_; }
    CFlashwick2Doc& Document() const;

    // How a new view finds the frame its window goes in.
    static void SetParentFrameFinder(std::function<wxAuiMDIParentFrame*()> finder);

  private:
    void FillFrom(uint64_t offset);
    HexTable* table_ = nullptr;
    wxDECLARE_DYNAMIC_CLASS(CFlashwick2View);
};

// Registers the viewer's template: every file opens in a viewer.
wxDocTemplate* RegisterViewerTemplate(wxDocManager& manager);

}  // namespace corvane
