// Entry point of the GUI tests: wx is initialised once (no main loop) so the
// tests can create real windows under Xvfb.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/log.h>

#include "support/test_environment.h"

namespace {
// Reports a failed wx assert as a test failure instead of opening a dialog.
void FailOnWxAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                    const wxString& msg) {
    ADD_FAILURE_AT(file.utf8_str(), line) << "wx assert failed in " << func.utf8_str() << ": "
                                          << cond.utf8_str() << " " << msg.utf8_str();
}

class GuiTestApp : public wxApp {
  public:
    bool OnInit() override { return true; }
};

class WxEnvironment : public testing::Environment {
  public:
    WxEnvironment(int* argc, char** argv) : argc_(argc), argv_(argv) {}
    void SetUp() override {
        wxApp::SetInstance(new GuiTestApp);
        ASSERT_TRUE(wxEntryStart(*argc_, argv_)) << "no display for the GUI tests";
        wxTheApp->CallOnInit();
        delete wxLog::SetActiveTarget(new wxLogStderr);
        wxSetAssertHandler(FailOnWxAssert);
    }
    void TearDown() override { wxEntryCleanup(); }

  private:
    int* argc_;
    char** argv_;
};
}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new corvane::test::IsolatedHomeEnvironment);
    testing::AddGlobalTestEnvironment(new WxEnvironment(&argc, argv));
    return RUN_ALL_TESTS();
}
