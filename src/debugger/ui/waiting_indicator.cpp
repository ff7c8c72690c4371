#include "debugger/ui/waiting_indicator.h"

#include <wx/animate.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>

#include "common/show_message.h"

namespace corvane {

WaitingIndicator::WaitingIndicator(wxWindow* mainWindow, const std::string& gifPath,
                                   std::function<void()> onCancel)
    : mainWindow_(mainWindow), gifPath_(gifPath), onCancel_(std::move(onCancel)) {}

WaitingIndicator::~WaitingIndicator() {
    delay_.Stop();
    if (dialog_) dialog_->Destroy();
}

void WaitingIndicator::Create() {
    // No close box: Cancel is the one way out, and it stops the debugger.
    dialog_ = new wxDialog(mainWindow_, wxID_ANY, kWaitingTitle, wxDefaultPosition, wxDefaultSize,
                           wxCAPTION);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    wxAnimation picture;
    if (picture.LoadFile(wxString::FromUTF8(gifPath_))) {
        animation_ = new wxAnimationCtrl(dialog_, wxID_ANY, picture);
        sizer->Add(animation_, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 10);
    } else {
        ShowMessage("Cannot open \"communication.gif\"", MessageKind::Stop);
    }
    auto* cancel = new wxButton(dialog_, wxID_CANCEL, "Cancel");
    sizer->Add(cancel, 0, wxLEFT | wxRIGHT | wxBOTTOM | wxALIGN_CENTER_HORIZONTAL, 10);
    dialog_->SetSizerAndFit(sizer);
    dialog_->CentreOnParent();
    cancel->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Cancel(); });
}

void WaitingIndicator::Show() {
    if (!dialog_) Create();
    if (!dialog_->IsShown() && !delay_.IsRunning()) delay_.StartOnce(kWaitingDelayMs);
}

void WaitingIndicator::Appear() {
    if (!dialog_ || dialog_->IsShown()) return;
    if (animation_) animation_->Play();
    // The user may go on typing in the editor while the debugger works.
    dialog_->ShowWithoutActivating();
}

void WaitingIndicator::Hide() {
    delay_.Stop();
    if (!dialog_ || !dialog_->IsShown()) return;
    if (animation_) animation_->Stop();
    const bool hadFocus = dialog_->IsActive();
    dialog_->Hide();
    // Activating the main window hands the keyboard back to the control
    // that had it there, the editor usually.
    if (hadFocus && mainWindow_) mainWindow_->Raise();
}

void WaitingIndicator::Cancel() {
    if (animation_) animation_->Stop();
    if (onCancel_) onCancel_();
    Hide();
}

bool WaitingIndicator::IsShownOnScreen() const {
    return dialog_ && dialog_->IsShownOnScreen();
}

}  // namespace corvane
