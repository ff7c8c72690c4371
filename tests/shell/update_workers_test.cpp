// The update-check and banner workers and their message handlers, with an
// injected date and without any network: no address means no connection.
#include "shell/update_workers.h"

#include <gtest/gtest.h>

#include <vector>

#include "shell/banner_library.h"
#include "shell/update_library.h"
#include "shell/update_schedule.h"
#include "support/test_environment.h"
#include "update_test_servers.h"

namespace corvane {
namespace {

const LocalDate kMarch10{126, 68, 2};
const LocalDate kJune3{126, 153, 5};

LocalClock At(LocalDate date) {
    return [date] { return date; };
}

struct Sent {
    std::string name;
    intptr_t first;
};

class RecordingBridge : public DirectUiBridge {
  public:
    RecordingBridge() {
        for (const char* name : {kMsgVersionUp, kMsgAdfeed})
            Register(name, [this, name](intptr_t first, intptr_t) -> intptr_t {
                sent.push_back({name, first});
                return 1;
            });
    }
    std::vector<Sent> sent;
};

AppSettings Loaded(SettingsStore& store, const LocalDate& today) {
    AppSettings app;
    CEditorSettings editor;
    LoadSettings(store, today, "/opt/corvane/", app, editor);
    return app;
}

TEST(VersionUpHandler, AnnouncesOnlyVersionsAboveTheDeclinedOne) {
    MemorySettingsStore store;
    int prompts = 0;
    auto tickDoNotAlarm = [&](int) { return ++prompts, true; };

    // 250 announced and declined for good on 3 June.
    EXPECT_EQ(HandleVersionUp(250, Loaded(store, kJune3), store, At(kJune3), tickDoNotAlarm), 1);
    EXPECT_EQ(prompts, 1);
    EXPECT_EQ(store.GetInt(kSettingsSection, "DonotAlarmVersion", 0), 250);
    EXPECT_EQ(store.GetInt(kSettingsSection, "LastUpdwatchDay", 0), 153);
    EXPECT_EQ(store.GetInt(kSettingsSection, "LastUpdwatchYear", 0), 126);

    // A later start: 250 and anything lower stay silent and store nothing,
    // 251 is announced again.
    for (int newest : {249, 250}) {
        size_t writes = store.WriteCount();
        HandleVersionUp(newest, Loaded(store, kMarch10), store, At(kMarch10), tickDoNotAlarm);
        EXPECT_EQ(prompts, 1) << newest;
        EXPECT_EQ(store.WriteCount(), writes) << newest;
    }
    HandleVersionUp(251, Loaded(store, kMarch10), store, At(kMarch10), tickDoNotAlarm);
    EXPECT_EQ(prompts, 2);
}

TEST(VersionUpHandler, UntickedBoxStoresOnlyTheDate) {
    MemorySettingsStore store;
    HandleVersionUp(241, Loaded(store, kMarch10), store, At(kJune3), [](int) { return false; });
    EXPECT_FALSE(store.Read(kSettingsSection, "DonotAlarmVersion"));
    EXPECT_EQ(store.GetInt(kSettingsSection, "LastUpdwatchDay", 0), 153);
}

TEST(AdfeedHandler, StoresTheMonthOfTheFetch) {
    MemorySettingsStore store;
    EXPECT_EQ(HandleAdfeed(store, At(kJune3)), 1);
    EXPECT_EQ(store.GetInt(kSettingsSection, "LastCFMonth", -1), 5);
    EXPECT_FALSE(IsBannerFetchDue(Loaded(store, kJune3), kJune3));
}

TEST(UpdateLibraries, WithoutAnAddressAnswerNothingNew) {
    test::TempDir install;
    std::string dir = install.path().string() + "/";
    EXPECT_EQ(CUpdwatchApp().Check(240), 240);
    EXPECT_EQ(CAdfeedApp().GetData(dir), 0);
    EXPECT_TRUE(std::filesystem::is_empty(install.path()));

    RecordingBridge bridge;
    RunUpdateCheck("", {}, bridge);
    RunBannerFetch("", dir, {}, bridge);
    EXPECT_TRUE(bridge.sent.empty());
}

TEST(UpdateWorkers, StartOnlyWhenDue) {
    MemorySettingsStore store;
    RecordingBridge bridge;
    AppSettings app = Loaded(store, kMarch10);
    app.lastCFMonth = kMarch10.month;
    EXPECT_FALSE(StartUpdateCheckIfDue(app, kMarch10, store, bridge).joinable());
    EXPECT_FALSE(StartBannerFetchIfDue(app, kMarch10, "/opt/corvane/", store, bridge).joinable());

    // Due, but no address is configured: the workers end without a message.
    app.lastUpdwatchYear = 125;
    app.lastCFMonth = 1;
    std::thread check = StartUpdateCheckIfDue(app, kMarch10, store, bridge);
    std::thread banner = StartBannerFetchIfDue(app, kMarch10, "/opt/corvane/", store, bridge);
    ASSERT_TRUE(check.joinable());
    ASSERT_TRUE(banner.joinable());
    check.join();
    banner.join();
    EXPECT_TRUE(bridge.sent.empty());
}

TEST(UpdateWorkers, AskTheServersNamedInTheSettings) {
    // A server that drops every connection: the workers must come to it and
    // then give up quietly.
    for (const char* entry : {kUpdateCheckUrlEntry, kBannerUrlEntry}) {
        test::PlainListener server;
        MemorySettingsStore store;
        store.PutText(kSettingsSection, entry, server.Url("https"));
        RecordingBridge bridge;
        AppSettings app = Loaded(store, kMarch10);
        app.lastUpdwatchYear = 125;
        std::thread worker =
            std::string(entry) == kUpdateCheckUrlEntry
                ? StartUpdateCheckIfDue(app, kMarch10, store, bridge)
                : StartBannerFetchIfDue(app, kMarch10, "/nonexistent/", store, bridge);
        EXPECT_TRUE(server.AcceptAndClose()) << entry;
        worker.join();
        EXPECT_TRUE(bridge.sent.empty()) << entry;
    }
}

TEST(UpdateAnswers, VersionIsOneDecimalNumber) {
    struct Case {
        std::string answer;
        std::optional<int> version;
    };
    const Case cases[] = {
        {"250", 250},
        {" 250\r\n", 250},
        {"0", 0},
        {"", std::nullopt},
        {"\n", std::nullopt},
        {"2.50", std::nullopt},
        {"-5", std::nullopt},
        {"+5", std::nullopt},
        {"250 251", std::nullopt},
        {"1234567890", std::nullopt},
        {"<html>", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseVersionAnswer(c.answer), c.version) << c.answer;
}

TEST(UpdateAnswers, BannerMustBeAGifPicture) {
    const std::string screen(7, '\0');
    EXPECT_TRUE(LooksLikeGif("GIF89a" + screen));
    EXPECT_TRUE(LooksLikeGif("GIF87a" + screen));
    EXPECT_FALSE(LooksLikeGif("GIF89a"));
    EXPECT_FALSE(LooksLikeGif("<html><body>GIF89a</body></html>"));
    EXPECT_FALSE(LooksLikeGif("\x89PNG\r\n\x1a\n" + screen));
}

}  // namespace
}  // namespace corvane
