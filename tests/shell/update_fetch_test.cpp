// The HTTPS fetch of the update-check and banner libraries against local
// servers: only https is ever spoken, certificates are verified, and wrong,
// slow or oversized answers count as failures.
#include "shell/update_fetch.h"

#include <gtest/gtest.h>

#include "shell/banner_library.h"
#include "shell/update_library.h"
#include "shell/update_workers.h"
#include "update_test_servers.h"

namespace corvane {
namespace {

using test::ReadFileBytes;

TEST(HttpsOnly, OtherSchemesAreRefusedBeforeAnyConnection) {
    test::PlainListener server;
    for (const std::string scheme : {"http", "ftp", "gopher", "telnet", "dict"}) {
        std::string url = server.Url(scheme);
        EXPECT_FALSE(IsHttpsUrl(url)) << url;
        EXPECT_FALSE(FetchHttps(url)) << url;
        EXPECT_EQ(CUpdwatchApp(url).Check(240), 240) << url;
        std::string dir = "/nonexistent/";
        EXPECT_EQ(CAdfeedApp(url).GetData(dir), 0) << url;
        EXPECT_FALSE(server.HasPendingConnection()) << url;
    }
    for (const char* url : {"file:///etc/passwd", "https://", " https://127.0.0.1/", "https:/x"})
        EXPECT_FALSE(IsHttpsUrl(url)) << url;
    EXPECT_TRUE(IsHttpsUrl("HTTPS://127.0.0.1/version"));
}

class HttpsFetchTest : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        server_ = new test::HttpsTestServer;
        if (!server_->Start(problem_)) return;
        server_->Serve("version", "251\n");
        server_->Serve("garbage", "<html>251</html>");
        server_->Serve("big", std::string(70 * 1024, '7'));
        server_->Serve("cf.gif", kGif);
    }
    static void TearDownTestSuite() {
        delete server_;
        server_ = nullptr;
    }
    void SetUp() override {
        if (!problem_.empty()) GTEST_SKIP() << problem_;
    }

    FetchOptions Trusting() const {
        FetchOptions options;
        options.caFile = server_->CaFile();
        return options;
    }

    static inline const std::string kGif =
        std::string("GIF89a\x01\x00\x01\x00\x00\x00\x00", 13) + ";";
    static inline test::HttpsTestServer* server_ = nullptr;
    static inline std::string problem_;
};

TEST_F(HttpsFetchTest, UpdateCheckReadsTheNewestVersion) {
    EXPECT_EQ(FetchHttps(server_->Url("/version"), Trusting()), "251\n");
    EXPECT_EQ(CUpdwatchApp(server_->Url("/version"), Trusting()).Check(240), 251);
    EXPECT_EQ(CUpdwatchApp(server_->Url("/garbage"), Trusting()).Check(240), 240);

    DirectUiBridge bridge;
    intptr_t announced = 0;
    bridge.Register(kMsgVersionUp, [&](intptr_t newest, intptr_t) -> intptr_t {
        announced = newest;
        return 1;
    });
    RunUpdateCheck(server_->Url("/version"), Trusting(), bridge);
    EXPECT_EQ(announced, 251);
}

TEST_F(HttpsFetchTest, UnverifiedServerIsNotTrusted) {
    // The test certificate is not signed by any authority the system knows.
    EXPECT_FALSE(FetchHttps(server_->Url("/version")));
}

TEST_F(HttpsFetchTest, FailedOrUnfitAnswersGiveNothing) {
    EXPECT_FALSE(FetchHttps(server_->Url("/missing"), Trusting())) << "HTTP 404";
    EXPECT_FALSE(FetchHttps(server_->Url("/big"), Trusting())) << "longer than allowed";
    FetchOptions impatient = Trusting();
    impatient.totalTimeoutMs = 300;
    EXPECT_FALSE(FetchHttps(server_->Url("/slow"), impatient)) << "answers after 5 s";
}

TEST_F(HttpsFetchTest, RedirectsStayOnHttps) {
    std::string toVersion = server_->Url("/version");
    EXPECT_EQ(FetchHttps(server_->Url("/redirect?to=" + toVersion), Trusting()), "251\n");

    test::PlainListener plain;
    EXPECT_FALSE(FetchHttps(server_->Url("/redirect?to=" + plain.Url("http")), Trusting()));
    EXPECT_FALSE(plain.HasPendingConnection());
}

TEST_F(HttpsFetchTest, BannerStoresOnlyAPicture) {
    test::TempDir install;
    std::string dir = install.path().string() + "/";
    std::string banner = dir + kBannerFileName;

    EXPECT_EQ(CAdfeedApp(server_->Url("/cf.gif"), Trusting()).GetData(dir), 1);
    EXPECT_EQ(ReadFileBytes(banner), kGif);

    EXPECT_EQ(CAdfeedApp(server_->Url("/garbage"), Trusting()).GetData(dir), 0);
    EXPECT_EQ(ReadFileBytes(banner), kGif) << "the old banner stays";

    DirectUiBridge bridge;
    intptr_t reported = 0;
    bridge.Register(kMsgAdfeed, [&](intptr_t first, intptr_t) -> intptr_t {
        reported = first;
        return 1;
    });
    RunBannerFetch(server_->Url("/cf.gif"), dir, Trusting(), bridge);
    EXPECT_EQ(reported, 1);
}

}  // namespace
}  // namespace corvane
