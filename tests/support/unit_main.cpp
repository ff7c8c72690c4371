// Entry point of the unit and e2e tests: wx's base library is initialised
// (no display) because some logic is tested through wx-backed stores.
#include <gtest/gtest.h>
#include <wx/init.h>
#include <wx/log.h>

#include "support/test_environment.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    wxInitializer wx;
    if (!wx.IsOk()) return 1;
    delete wxLog::SetActiveTarget(new wxLogStderr);
    testing::AddGlobalTestEnvironment(new corvane::test::IsolatedHomeEnvironment);
    return RUN_ALL_TESTS();
}
