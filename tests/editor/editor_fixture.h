#pragma once
// A real editing component in a frame of its own, with its binding, for the
// editor's GUI tests.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>

#include <memory>
#include <string>

#include "common/show_message.h"
#include "editor/editor_control.h"
#include "editor/sci.h"
#include "editor/ui/editor_window.h"

namespace corvane::test {

class EditorFixture : public testing::Test {
  protected:
    void SetUp() override {
        frame_ = new wxFrame(nullptr, wxID_ANY, "editor test", wxDefaultPosition, wxSize(800, 600));
        window_ = new CEditorWindow(frame_);
        control_ = std::make_unique<CEditorControl>(*window_);
        window_->SetNotificationHandler(
            [this](const EditorNotification& n) { control_->HandleNotification(n); });
        frame_->Show();
        messages_ = std::make_shared<RecordingMessageSink>();
        previousSink_ = SetMessageSink(messages_);
    }
    void TearDown() override {
        SetMessageSink(previousSink_);
        window_->SetNotificationHandler({});
        control_.reset();
        frame_->Destroy();
        wxTheApp->ProcessIdle();
    }

    CEditorControl& Control() { return *control_; }
    intptr_t Send(unsigned message, uintptr_t wParam = 0, intptr_t lParam = 0) {
        return control_->Send(message, wParam, lParam);
    }
    void SetText(const std::string& text) {
        Send(sci::SCI_CLEARALL);
        control_->SendText(sci::SCI_ADDTEXT, text.size(), text.data());
    }
    std::string Text() { return control_->TextRange(0, control_->Length()); }
    void SetCaret(int position) { Send(sci::SCI_SETSEL, position, position); }
    void Select(int start, int end) { Send(sci::SCI_SETSEL, start, end); }
    int LinePosition(int line) { return control_->PositionFromLine(line); }
    std::vector<std::string> Messages() { return messages_->Messages(); }

    wxFrame* frame_ = nullptr;
    CEditorWindow* window_ = nullptr;
    std::unique_ptr<CEditorControl> control_;
    std::shared_ptr<RecordingMessageSink> messages_;
    std::shared_ptr<MessageSink> previousSink_;
};

}  // namespace corvane::test
