#pragma once
// Answers the file dialogs shown while an instance lives, as a user would:
// each dialog's title is recorded, the preset path is chosen in it and OK is
// pressed; with no path preset the dialog is cancelled.
#include <wx/filedlg.h>
#include <wx/modalhook.h>

#include <string>
#include <vector>

#include "support/gui_wait.h"

namespace corvane::test {

class FileDialogAnswers : public wxModalDialogHook {
  public:
    FileDialogAnswers() { Register(); }
    ~FileDialogAnswers() override { Unregister(); }
    FileDialogAnswers(const FileDialogAnswers&) = delete;
    FileDialogAnswers& operator=(const FileDialogAnswers&) = delete;

    void Choose(const std::string& path) { path_ = path; }
    const std::vector<std::string>& Titles() const { return titles_; }

  protected:
    int Enter(wxDialog* dialog) override {
        auto* files = dynamic_cast<wxFileDialog*>(dialog);
        if (!files) return wxID_CANCEL;
        titles_.push_back(files->GetMessage().utf8_string());
        if (path_.empty()) return wxID_CANCEL;
        files->SetPath(wxString::FromUTF8(path_));
        // The toolkit selects the file once it has read the folder.
        EXPECT_TRUE(PumpUntil([&] { return !Chosen(*files).empty(); },
                              "the file dialog to select " + path_));
        return wxID_OK;
    }
    void Exit(wxDialog*) override {}

  private:
    static wxArrayString Chosen(const wxFileDialog& files) {
        wxArrayString paths;
        files.GetPaths(paths);
        return paths;
    }

    std::string path_;
    std::vector<std::string> titles_;
};

}  // namespace corvane::test
