#pragma once
// The real main frame for benchmarks: the toolkit started without an
// application class of ours, a frame over an in-memory settings store, and
// an event loop that runs until a condition holds while it notes the
// window's longest stall.
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/log.h>
#include <wx/stc/stc.h>
#include <wx/timer.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>

#include "editor/editor_settings.h"
#include "editor/ui/source_template.h"
#include "shell/app_settings.h"
#include "shell/settings_store.h"
#include "shell/ui/app_editor_host.h"
#include "shell/ui/framework_documents.h"
#include "shell/ui/main_frame.h"
#include "shell/ui/wx_ui_bridge.h"

namespace bench {

// Whether the pane's text ends with text (a completion line).
inline bool PaneEndsWith(wxStyledTextCtrl& pane, const std::string& text) {
    const int end = pane.GetLength();
    return pane.GetTextRange(std::max(0, end - static_cast<int>(text.size())), end) == text;
}

class BenchApp : public wxApp {
  public:
    bool OnInit() override { return true; }
};

// Starts the toolkit on the display; false when it cannot.
inline bool StartToolkit(int& argc, char** argv) {
    wxApp::SetInstance(new BenchApp);
    if (!wxEntryStart(argc, argv)) return false;
    wxTheApp->CallOnInit();
    delete wxLog::SetActiveTarget(new wxLogStderr);
    return true;
}

// Runs the toolkit's loop until done() holds, noting the longest gap
// between ticks of a 1 ms timer (the window's longest stall).
class Pump : public wxTimer {
  public:
    using Clock = std::chrono::steady_clock;

    bool Until(const std::function<bool()>& done, double timeoutMs = 30000) {
        done_ = &done;
        const auto start = Clock::now();
        last_ = start;
        deadline_ = timeoutMs;
        start_ = start;
        Start(1);
        loop_.Run();
        Stop();
        return done();
    }
    double LongestStallMs() const { return longest_; }
    void ResetStall() { longest_ = 0; }

  private:
    static double Since(Clock::time_point at) {
        return std::chrono::duration<double, std::milli>(Clock::now() - at).count();
    }
    void Notify() override {
        longest_ = std::max(longest_, Since(last_));
        last_ = Clock::now();
        if ((*done_)() || Since(start_) > deadline_) loop_.ScheduleExit();
    }

    wxGUIEventLoop loop_;
    const std::function<bool()>* done_ = nullptr;
    Clock::time_point last_, start_;
    double deadline_ = 0;
    double longest_ = 0;
};

// A shown main frame, the way the program makes it.
struct BenchFrame {
    corvane::WxUiBridge bridge;
    corvane::MemorySettingsStore store;
    corvane::AppSettings settings;
    corvane::CEditorSettings editor;
    corvane::AppEditorHost editorHost{editor};
    wxDocManager* manager = new wxDocManager;
    corvane::CMainFrame* frame = nullptr;
    Pump pump;

    void Create(const std::string& installDir) {
        using namespace corvane;
        RegisterSourceTemplate(*manager);
        auto open = [this](const std::string& path) {
            FrameworkDocuments documents(*manager);
            return OpenDocumentFile(path, documents, frame->Solutions());
        };
        auto noFiles = [](std::string&, const std::string&, long, bool, const std::string&) {
            return false;
        };
        frame = new CMainFrame(
            manager, FrameContext{bridge, store, settings, editor, installDir, open, noFiles, {}});
        editorHost.SetFrame(frame);
        SetEditorHost(&editorHost);
        wxTheApp->SetTopWindow(frame);
        frame->Show();
    }
    // Starts opening the solution; the caller pumps until what it waits for.
    void StartOpen(const std::string& solution) { frame->Solutions().StartOpenSolution(solution); }
    void Destroy() {
        frame->Close(true);
        corvane::SetEditorHost(nullptr);
        wxTheApp->ProcessIdle();
    }
};

}  // namespace bench
