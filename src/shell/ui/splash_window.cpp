#include "shell/ui/splash_window.h"

#include <wx/app.h>
#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>

namespace corvane {

CSplashWnd* CSplashWnd::instance_ = nullptr;
bool CSplashWnd::mainFrameReady_ = false;

namespace {

wxBitmap DrawSplashBitmap() {
    wxBitmap bitmap(420, 220);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(wxBrush(wxColour(24, 44, 78)));
    dc.Clear();
    dc.SetTextForeground(*wxWHITE);
    dc.SetFont(wxFontInfo(30).Bold().Family(wxFONTFAMILY_SWISS));
    dc.DrawText("Corvane", 28, 60);
    dc.SetFont(wxFontInfo(11).Family(wxFONTFAMILY_SWISS));
    dc.DrawText("Embedded development for the Tessel cores", 30, 118);
    dc.DrawText("Release 2.40", 30, 178);
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

}  // namespace

void CSplashWnd::ShowSplashScreen(wxWindow* parent, bool enabled) {
    if (!enabled || instance_) return;
    instance_ = new CSplashWnd(parent);
    instance_->Show();
    instance_->Update();
}

bool CSplashWnd::HideOnUserInput() {
    if (!instance_) return false;
    instance_->Destroy();
    instance_ = nullptr;
    return true;
}

int CSplashWnd::FilterUserInput(wxEvent& event) {
    const wxEventType type = event.GetEventType();
    const bool press = type == wxEVT_KEY_DOWN || type == wxEVT_CHAR_HOOK ||
                       type == wxEVT_LEFT_DOWN || type == wxEVT_RIGHT_DOWN ||
                       type == wxEVT_MIDDLE_DOWN;
    if (press && HideOnUserInput()) return wxApp::Event_Processed;
    return wxApp::Event_Skip;
}

CSplashWnd::CSplashWnd(wxWindow* parent)
    : wxFrame(parent, wxID_ANY, "", wxDefaultPosition, wxDefaultSize,
              wxBORDER_NONE | wxFRAME_NO_TASKBAR | wxSTAY_ON_TOP | wxFRAME_TOOL_WINDOW),
      bitmap_(DrawSplashBitmap()),
      timer_(this) {
    SetClientSize(bitmap_.GetSize());
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetCursor(*wxSTANDARD_CURSOR);
    Centre(wxBOTH);
    Bind(wxEVT_PAINT, &CSplashWnd::OnPaint, this);
    Bind(wxEVT_TIMER, &CSplashWnd::OnTimer, this);
    timer_.Start(500);
}

CSplashWnd::~CSplashWnd() {
    if (instance_ == this) instance_ = nullptr;
}

void CSplashWnd::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    dc.DrawBitmap(bitmap_, 0, 0);
}

void CSplashWnd::OnTimer(wxTimerEvent&) {
    if (!mainFrameReady_) return;
    timer_.Stop();
    wxWindow* owner = GetParent();
    HideOnUserInput();
    if (owner) owner->Refresh();
}

}  // namespace corvane
