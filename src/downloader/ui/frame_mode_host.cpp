#include "downloader/ui/frame_mode_host.h"

#include <wx/progdlg.h>

#include <wx/textctrl.h>
#include <algorithm>

#include "common/show_message.h"
#include "common/ui/wx_text.h"
#include "downloader/ui/mode_dialogs.h"

namespace corvane {

namespace {
constexpr int kProgressRange = 1000;
}

FrameModeHost::FrameModeHost(wxWindow& frame, wxTextCtrl& output)
    : frame_(frame), output_(output) {}

FrameModeHost::~FrameModeHost() = default;

void FrameModeHost::Append(const std::string& text) {
    output_.SetInsertionPointEnd();
    output_.WriteText(FromUtf8(text));
    output_.ShowPosition(output_.GetLastPosition());
}

void FrameModeHost::Output(const std::string& line) {
    Append(line + "\n");
}

void FrameModeHost::Message(const std::string& text) {
    ShowMessage(text);
}

bool FrameModeHost::Progress(const std::string& text, uint64_t done, uint64_t total) {
    if (!progress_)
        progress_ = std::make_unique<wxProgressDialog>(
            "Flashwick2", FromUtf8(text), kProgressRange, &frame_,
            wxPD_APP_MODAL | wxPD_CAN_ABORT | wxPD_ELAPSED_TIME | wxPD_SMOOTH);
    if (total == 0) return progress_->Pulse(FromUtf8(text));
    const int value = static_cast<int>(static_cast<long double>(std::min(done, total)) /
                                       static_cast<long double>(total) * kProgressRange);
    // The range's end would close the window before the mode says so.
    return progress_->Update(std::min(value, kProgressRange - 1), FromUtf8(text));
}

void FrameModeHost::ProgressEnd() {
    progress_.reset();
}

std::optional<std::vector<std::string>> FrameModeHost::AskTexts(
    const std::string& title, const std::vector<std::string>& labels,
    const std::vector<std::string>& initial) {
    return AskTextsDialog(&frame_, title, labels, initial);
}

}  // namespace corvane
