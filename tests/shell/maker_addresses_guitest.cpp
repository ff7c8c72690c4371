// The maker's addresses the user is shown are settings: the Build pane's
// welcome line and the About dialog's links follow them.
#include "shell/maker_addresses.h"

#include <gtest/gtest.h>
#include <wx/hyperlink.h>

#include "builder/ui/output_pane.h"
#include "shell/frame_commands.h"
#include "shell/settings_store.h"
#include "shell/ui/command_ids.h"
#include "shell/ui/frame_panes.h"
#include "support/dialog_hook.h"
#include "support/main_frame_fixture.h"

namespace corvane {
namespace {

class MakerAddressesTest : public test::MainFrameFixture {
  protected:
    void TearDown() override {
        SetShownMakerAddresses({});
        MainFrameFixture::TearDown();
    }
    // The links the About dialog shows; it is closed at once.
    std::vector<std::string> AboutUrls() {
        std::vector<std::string> urls;
        test::OnModalDialog about([&](wxDialog& dialog) {
            for (wxWindow* child : dialog.GetChildren())
                if (auto* link = dynamic_cast<wxHyperlinkCtrl*>(child))
                    urls.push_back(link->GetURL().utf8_string());
            return wxID_OK;
        });
        wxCommandEvent command(wxEVT_MENU, WxIdOfCommand(cmd::About));
        frame_->ProcessWindowEvent(command);
        return urls;
    }
};

TEST_F(MakerAddressesTest, TheDefaultsAreTodaysAddresses) {
    const MakerAddresses addresses = ReadMakerAddresses(store_);
    EXPECT_EQ(addresses.web, "https://www.orrinex.com");
    EXPECT_EQ(addresses.support, "support@orrinex.com");
    SetShownMakerAddresses(addresses);
    CreateFrame();
    EXPECT_EQ(AboutUrls(),
              (std::vector<std::string>{"https://www.orrinex.com", "mailto:support@orrinex.com"}));
}

TEST_F(MakerAddressesTest, ConfiguredAddressesAreShown) {
    store_.PutText(kSettingsSection, kMakerWebAddressEntry, "https://tools.example.org");
    store_.PutText(kSettingsSection, kSupportContactEntry, "help@example.org");
    SetShownMakerAddresses(ReadMakerAddresses(store_));
    CreateFrame();
    EXPECT_NE(frame_->OutputPane(pane::Build)
                  ->PlainText()
                  .find("Welcome to Corvane (https://tools.example.org)"),
              std::string::npos);
    EXPECT_EQ(AboutUrls(),
              (std::vector<std::string>{"https://tools.example.org", "mailto:help@example.org"}));
}

}  // namespace
}  // namespace corvane
