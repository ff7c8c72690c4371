#pragma once
// The downloader window's services for a loaded mode: the Output pane,
// message boxes, a progress window with Cancel, and text questions.
#include <memory>

#include "downloader/mode_host_ui.h"

class wxProgressDialog;
class wxTextCtrl;
class wxWindow;

namespace corvane {

class FrameModeHost : public ModeHostUi {
  public:
    FrameModeHost(wxWindow& frame, wxTextCtrl& output);
    ~FrameModeHost() override;

    void Output(const std::string& line) override;
    void Message(const std::string& text) override;
    bool Progress(const std::string& text, uint64_t done, uint64_t total) override;
    void ProgressEnd() override;
    std::optional<std::vector<std::string>> AskTexts(
        const std::string& title, const std::vector<std::string>& labels,
        const std::vector<std::string>& initial) override;

    // Appends text to the Output pane as it is, without a line end.
    void Append(const std::string& text);

  private:
    wxWindow& frame_;
    wxTextCtrl& output_;
    std::unique_ptr<wxProgressDialog> progress_;
};

}  // namespace corvane
