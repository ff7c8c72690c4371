/*
 * Drives WaitingIndicator over a real frame whose text field has the keyboard focus. Show() makes
 * the window visible only after a delay, so the tests handle events through Appears() before they
 * look at the animation, the focus or the Cancel button. Cancelling runs the callback given to the
 * indicator, which counts in cancels_. The last test reads the animation file itself.
 */
#include "debugger/ui/waiting_indicator.h"

#include <gtest/gtest.h>
#include <wx/animate.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/imaggif.h>
#include <wx/textctrl.h>
#include <wx/wfstream.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/show_message.h"
#include "support/gui_events.h"
#include "support/gui_wait.h"
#include "support/test_environment.h"

namespace corvane {
namespace {

const std::string kPicture = std::string(CORVANE_BIN_DIR) + "/communication.gif";

// Keeps the kind of every message shown while it lives.
class KindsOfMessages : public MessageSink {
  public:
    // The sink is held by shared_ptr, but this object lives on the test's stack, so the deleter
    // does nothing. The destructor has to put the previous sink back, or later messages would go
    // to a dead object.
    KindsOfMessages()
        : previous_(SetMessageSink(std::shared_ptr<MessageSink>(this, [](auto*) {}))) {}
    ~KindsOfMessages() override { SetMessageSink(previous_); }
    MessageAnswer Show(const std::string& text, MessageKind kind) override {
        shown.emplace_back(text, kind);
        // Answers at once, so no message box waits for a user.
        return MessageAnswer::Ok;
    }
    std::vector<std::pair<std::string, MessageKind>> shown;

  private:
    std::shared_ptr<MessageSink> previous_;
};

// Looks only at direct children and returns null if there is no animation, which is what the test
// without a picture expects.
wxAnimationCtrl* AnimationOf(wxDialog& dialog) {
    for (wxWindow* child : dialog.GetChildren())
        if (auto* animation = dynamic_cast<wxAnimationCtrl*>(child)) return animation;
    return nullptr;
}

// A main window with an edit field standing in for the editor, which has
// the keyboard.
class WaitingIndicatorTest : public testing::Test {
  protected:
    void SetUp() override {
        frame_ = new wxFrame(nullptr, wxID_ANY, "main", wxDefaultPosition, wxSize(500, 300));
        editor_ =
            new wxTextCtrl(frame_, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, wxTE_MULTILINE);
        frame_->Show();
        editor_->SetFocus();
        // The window system grants the focus some time after SetFocus(), so the test waits for it.
        ASSERT_TRUE(test::PumpUntil([&] { return EditorHasFocus(); }, "the editor's focus"));
    }
    void TearDown() override {
        // The indicator was created with frame_, so it goes before the frame does.
        indicator_.reset();
        frame_->Destroy();
        test::HandleAllQueuedEvents();
    }
    // Made to be polled: a failed check raises the frame, and the next poll sees whether that
    // brought the focus back.
    bool EditorHasFocus() {
        if (wxWindow::FindFocus() == editor_) return true;
        frame_->Raise();  // another program on the display may have taken it
        return false;
    }
    void MakeIndicator(const std::string& picture) {
        indicator_ = std::make_unique<WaitingIndicator>(frame_, picture, [&] { ++cancels_; });
    }
    testing::AssertionResult Appears(WaitingIndicator& indicator) {
        return test::PumpUntil([&] { return indicator.IsShownOnScreen(); },
                               "the indicator to appear");
    }

    wxFrame* frame_ = nullptr;
    wxTextCtrl* editor_ = nullptr;
    std::unique_ptr<WaitingIndicator> indicator_;
    int cancels_ = 0;
};

TEST_F(WaitingIndicatorTest, AppearsPlayingThePictureAndLeavesTheKeyboardToTheEditor) {
    MakeIndicator(kPicture);
    indicator_->Show();
    EXPECT_FALSE(indicator_->IsShownOnScreen());  // not at once: a quick step never shows it
    ASSERT_TRUE(Appears(*indicator_));

    wxDialog* dialog = indicator_->Dialog();
    EXPECT_EQ(dialog->GetTitle(), "Waiting....");
    wxAnimationCtrl* animation = AnimationOf(*dialog);
    ASSERT_NE(animation, nullptr);
    EXPECT_TRUE(animation->IsPlaying());
    // Gives a late focus change time to arrive before the check that the editor still has the
    // keyboard.
    test::HandleAllQueuedEvents();
    EXPECT_EQ(wxWindow::FindFocus(), editor_);

    indicator_->Hide();
    EXPECT_FALSE(indicator_->IsShownOnScreen());
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_TRUE(test::PumpUntil([&] { return EditorHasFocus(); }, "the editor's focus"));
}

TEST_F(WaitingIndicatorTest, HidingBeforeTheDelayKeepsItAway) {
    MakeIndicator(kPicture);
    indicator_->Show();
    indicator_->Hide();
    // A second indicator asked for later, with the same delay, appears
    // after the first one's delay has passed.
    WaitingIndicator later(frame_, kPicture, [] {});
    later.Show();
    ASSERT_TRUE(Appears(later));
    EXPECT_FALSE(indicator_->IsShownOnScreen());
    later.Hide();
}

TEST_F(WaitingIndicatorTest, CancelStopsTheDebuggerAndHides) {
    MakeIndicator(kPicture);
    indicator_->Show();
    ASSERT_TRUE(Appears(*indicator_));
    wxAnimationCtrl* animation = AnimationOf(*indicator_->Dialog());
    ASSERT_NE(animation, nullptr);

    test::Click(*indicator_->Dialog(), wxID_CANCEL);
    EXPECT_EQ(cancels_, 1);
    EXPECT_FALSE(indicator_->IsShownOnScreen());
    EXPECT_FALSE(animation->IsPlaying());

    // It comes back with the next command.
    indicator_->Show();
    // The animation pointer from before the cancel is used again below, so the dialog must be
    // hidden and shown again, not rebuilt.
    ASSERT_TRUE(Appears(*indicator_));
    EXPECT_TRUE(animation->IsPlaying());
}

TEST_F(WaitingIndicatorTest, WithoutItsPictureItSaysSoOnceAndStillServes) {
    KindsOfMessages messages;
    test::TempDir dir;
    // The temporary directory is new and empty, so the picture cannot be opened.
    MakeIndicator(dir / "communication.gif");
    indicator_->Show();
    ASSERT_TRUE(Appears(*indicator_));
    indicator_->Hide();
    indicator_->Show();
    ASSERT_TRUE(Appears(*indicator_));

    const std::vector<std::pair<std::string, MessageKind>> expected = {
        {"Cannot open \"communication.gif\"", MessageKind::Stop}};
    // Two showings give one message, and it names the file without its directory.
    EXPECT_EQ(messages.shown, expected);
    EXPECT_EQ(AnimationOf(*indicator_->Dialog()), nullptr);
    test::Click(*indicator_->Dialog(), wxID_CANCEL);
    EXPECT_EQ(cancels_, 1);
}

TEST(CommunicationPicture, IsBesideTheProgramAndMovesForEver) {
    wxFileInputStream in(kPicture);
    ASSERT_TRUE(in.IsOk());
    wxGIFHandler gif;
    EXPECT_GE(gif.GetImageCount(in), 2);
    // Counting the images has moved the stream, so it goes back to the start before the first one
    // is loaded.
    in.SeekI(0);
    wxImage first;
    ASSERT_TRUE(gif.LoadFile(&first, in));
    const wxSize size = first.GetSize();
    EXPECT_TRUE(size.x >= 32 && size.x <= 64 && size.y >= 32 && size.y <= 64) << size.x;
    // The loop count of the application extension: 0 = without end.
    const std::string bytes = test::ReadFileBytes(kPicture);
    // The length is given because the text contains zero bytes, which would otherwise end it
    // early. The 11 characters of the name are followed by block length 3, the sub-block number 1
    // and a two-byte count of 0, which makes 15; the 16th byte is the literal's own terminating
    // zero, matching the zero that closes the extension.
    EXPECT_NE(bytes.find(std::string("NETSCAPE2.0\x03\x01\x00\x00", 16)), std::string::npos);
}

}  // namespace
}  // namespace corvane
