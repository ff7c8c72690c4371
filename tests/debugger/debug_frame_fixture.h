#pragma once
// A real main frame on a copy of the kestrel example with the toolchain kit
// on PATH, for tests that debug on the QEMU board through the frame's
// commands, as the menus and keys give them.
#include <gtest/gtest.h>
#include <wx/event.h>

#include <filesystem>
#include <string>

#include "common/show_message.h"
#include "debugger/ui/frame_debugger.h"
#include "shell/frame_commands.h"
#include "shell/ui/command_ids.h"
#include "shell/ui/main_frame.h"
#include "support/main_frame_fixture.h"
#include "toolchain/kit_test_support.h"

namespace corvane::test {

class DebugFrameFixture : public MainFrameFixture {
  protected:
    void SetUp() override {
        MainFrameFixture::SetUp();
        kit::UseKit();
        installDir_ = std::string(CORVANE_BIN_DIR) + "/";
        CreateFrame();
        solution_ = OpenExampleSolution();
        folder_ = solution_.parent_path();
        sink_->SetYesNoAnswer(MessageAnswer::Yes);  // save the project and rebuild
    }
    void TearDown() override {
        if (frame_) frame_->DebuggerUi().Session().Stop();
        MainFrameFixture::TearDown();
    }

    FrameDebugger& Debugger() { return frame_->DebuggerUi(); }
    bool Idle() { return frame_->Debugger().active && !frame_->Debugger().busy; }

    // Gives a command as the menu does, if it is enabled now.
    [[nodiscard]] testing::AssertionResult Command(int command) {
        if (!frame_->IsCommandEnabled(command))
            return testing::AssertionFailure() << "command " << command << " is disabled";
        wxCommandEvent event(wxEVT_MENU, WxIdOfCommand(command));
        frame_->ProcessWindowEvent(event);
        return testing::AssertionSuccess();
    }
    // Gives a command and waits until its stop has been shown.
    [[nodiscard]] testing::AssertionResult Run(int command) {
        if (auto given = Command(command); !given) return given;
        auto stopped =
            WaitFor([&] { return Idle(); }, "the stop after command " + std::to_string(command));
        Settle();  // what the reader reported before the stop was told
        return stopped;
    }

    std::filesystem::path solution_;
    std::filesystem::path folder_;
};

}  // namespace corvane::test
