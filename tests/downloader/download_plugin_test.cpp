/*
 * Loads small test modules through DownloadPlugin and checks what the user sees and what the
 * module is given. The tests steer the recording module through its own settings section: they
 * store the status, reason or behaviour wanted, call the plugin, then compare the Output lines,
 * the returned status and the module's record of its calls. Messages about loading are caught in
 * shown, while those from the module itself arrive in ui. A mode must be loaded before it can be
 * called, and a failed load leaves none loaded.
 */
#include "downloader/download_plugin.h"

#include <gtest/gtest.h>

#include "downloader/recording_mode_host.h"
#include "shell/settings_store.h"
#include "support/recorded_messages.h"
#include "support/test_environment.h"

namespace corvane {
namespace {

using test::TestModePath;

// The markup and the %s are there to show that the text is neither rendered nor used as a format
// string.
constexpr const char* kDescription = "Test mode <b>%s</b> for the host";
// The section is "Mode " plus the name given to Load, so it must match the second argument in
// LoadRecording.
constexpr const char* kSection = "Mode recording.so";

// Each test gets a fresh folder, host, settings store and plugin, so nothing stored by one test
// reaches another.
class DownloadPluginTest : public testing::Test {
  protected:
    bool LoadRecording() { return plugin.Load(TestModePath("recording"), "recording.so"); }
    // The module writes this file only when the "record" setting names it, so a test must store
    // that path before the call it wants to see.
    std::vector<std::string> Recorded() { return Lines(test::ReadFileBytes(dir / "record.txt")); }
    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> lines;
        size_t start = 0;
        // Each newline closes a line, and text after the last one is dropped: "a\nb" gives just
        // "a".
        for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
            lines.push_back(text.substr(start, end - start));
        return lines;
    }

    test::TempDir dir;
    test::RecordingModeHost ui;
    MemorySettingsStore store;
    test::RecordedMessages shown;
    // Declared last because it is built from ui and store. Members are destroyed in reverse order,
    // so the plugin goes first, while both still exist.
    DownloadPlugin plugin{ui, store};
};

TEST_F(DownloadPluginTest, AValidModeShowsItsDescriptionAsPlainText) {
    ASSERT_TRUE(LoadRecording());
    EXPECT_TRUE(plugin.IsLoaded());
    EXPECT_TRUE(plugin.CanDownload());
    EXPECT_TRUE(plugin.CanReadTarget());
    EXPECT_TRUE(plugin.CanAbout());
    EXPECT_EQ(plugin.Description(), kDescription);
    // Loading alone writes the description to the Output pane, which later tests allow for by
    // clearing or counting.
    EXPECT_EQ(ui.output, std::vector<std::string>{kDescription});
    EXPECT_TRUE(shown.Messages().empty());
}

TEST_F(DownloadPluginTest, LibrariesThatAreNoValidModeAreRefused) {
    test::WriteFileBytes(dir / "garbage.so", "not a library at all");
    // A message start ending in a newline marks a library the system loader rejected; the others
    // load but are turned down as modes.
    const struct {
        std::string path;
        std::string messageStart;
        std::vector<std::string> output;
    } cases[] = {
        {TestModePath("description_only"),
         "Invalid Dll(" + TestModePath("description_only") + ") for Flashwick2 ",
         {kDescription}},
        // Neither is asked for its description: it may not speak this interface.
        {TestModePath("wrong_version"),
         "Invalid Dll(" + TestModePath("wrong_version") + ") for Flashwick2 ",
         {}},
        {TestModePath("no_version"),
         "Invalid Dll(" + TestModePath("no_version") + ") for Flashwick2 ",
         {}},
        {dir / "garbage.so", "Failed to load " + dir / "garbage.so" + "\n", {}},
        {dir / "missing.so", "Failed to load " + dir / "missing.so" + "\n", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // A working mode is loaded before each case, so the checks below also prove that a failed
        // load drops the previous mode instead of leaving it usable.
        ASSERT_TRUE(LoadRecording());
        // Removes the description written by the load just above, so that the output compared
        // belongs to the refused library.
        ui.output.clear();
        shown.Clear();
        EXPECT_FALSE(plugin.Load(c.path, "x.so"));
        EXPECT_FALSE(plugin.IsLoaded());
        EXPECT_FALSE(plugin.CanDownload());
        EXPECT_FALSE(plugin.CanReadTarget());
        EXPECT_FALSE(plugin.CanAbout());
        EXPECT_EQ(plugin.Description(), "");
        EXPECT_EQ(ui.output, c.output);
        ASSERT_EQ(shown.Messages().size(), 1u);
        const std::string message = shown.Messages()[0];
        // Only the start is compared, because the loader's own wording after it depends on the
        // system.
        EXPECT_EQ(message.substr(0, c.messageStart.size()), c.messageStart);
        // The loader's reason follows the failed load.
        if (c.messageStart.back() == '\n')
            EXPECT_GT(message.size(), c.messageStart.size());
        else
            EXPECT_EQ(message, c.messageStart);
    }
}

TEST_F(DownloadPluginTest, DownloadGetsThePathAndItsOutcomeIsWritten) {
    ASSERT_TRUE(LoadRecording());
    store.PutText(kSection, "record", dir / "record.txt");
    // Statuses are text because they pass through the settings store. 1 is done, 2 failed and 3
    // cancelled; 0 and 77 stand for a mode that reported no usable result.
    const struct {
        const char* status;
        const char* reason;
        std::string line;
    } cases[] = {
        {"1", nullptr, "Download done"},
        {"1", "4096 bytes verified", "Download done: 4096 bytes verified"},
        {"2", "no answer from localhost:3333", "Download failed: no answer from localhost:3333"},
        {"2", nullptr, "Download failed: no reason given"},
        {"3", nullptr, "Download cancelled"},
        {"0", nullptr, "Download ended without a result from the mode"},
        {"77", "odd", "Download ended without a result from the mode: odd"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        store.PutText(kSection, "status", c.status);
        // A null reason is stored as an empty string, which the outcome line treats as no reason:
        // the colon disappears, or "no reason given" is written after a failure.
        store.PutText(kSection, "reason", c.reason ? c.reason : "");
        ui.output.clear();
        const ModeResult result = plugin.Download(dir / "-x image.bin");
        // The number is handed back unchanged, even 77, although the Output line calls it no
        // result.
        EXPECT_EQ(result.status, std::atoi(c.status));
        EXPECT_EQ(ui.output, (std::vector<std::string>{"writing the image", c.line}));
    }
    // The leading dash and the space in the file name must reach the mode untouched.
    EXPECT_EQ(Recorded().back(), "Download " + dir / "-x image.bin");
    EXPECT_FALSE(plugin.IsBusy());
}

TEST_F(DownloadPluginTest, ReadTargetReplacesTheChosenFileOnlyOnSuccess) {
    ASSERT_TRUE(LoadRecording());
    store.PutText(kSection, "record", dir / "record.txt");
    const std::string chosen = dir / "target.bin";
    // Existing contents make it visible whether a failed read touched the chosen file.
    test::WriteFileBytes(chosen, "the old file");

    store.PutText(kSection, "status", "2");
    store.PutText(kSection, "reason", "target halted");
    EXPECT_EQ(plugin.ReadTarget(chosen).status, FLASHWICK_STATUS_FAILED);
    EXPECT_EQ(test::ReadFileBytes(chosen), "the old file");
    EXPECT_EQ(ui.output.back(), "Read Target failed: target halted");
    // The record line is "ReadTarget " followed by the path the mode was given. Cutting the prefix
    // leaves that path, which must be a temporary file and not the chosen one.
    const std::string temporary = Recorded().back().substr(std::string("ReadTarget ").size());
    EXPECT_NE(temporary, chosen);
    // After a failure the temporary file is removed, so no partial image is left behind.
    EXPECT_FALSE(std::filesystem::exists(temporary));

    store.PutText(kSection, "status", "1");
    store.PutText(kSection, "reason", "");
    EXPECT_EQ(plugin.ReadTarget(chosen).status, FLASHWICK_STATUS_DONE);
    EXPECT_EQ(test::ReadFileBytes(chosen), "bytes read from the target\n");
    EXPECT_EQ(ui.output.back(), "Read Target done");
    // A temporary file left in this folder would be counted as a third entry.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              2);  // the chosen file and the record
}

TEST_F(DownloadPluginTest, ReadTargetIntoAFolderThatCannotTakeAFileFails) {
    ASSERT_TRUE(LoadRecording());
    EXPECT_EQ(plugin.ReadTarget(dir / "no/such/folder/x.bin").status, FLASHWICK_STATUS_FAILED);
    // rfind with position 0 matches only at the start of the text, so the path that follows is not
    // compared.
    EXPECT_EQ(ui.output.back().rfind("Read Target failed: cannot create a file beside ", 0), 0u);
}

TEST_F(DownloadPluginTest, TheModeAsksAndKeepsItsOwnSettings) {
    ASSERT_TRUE(LoadRecording());
    store.PutText(kSection, "ask", "1");
    // Just the first answer is stored beforehand, so the dialog must open with that value in field
    // 0 and an empty field 1.
    store.PutText(kSection, "answer0", "localhost:3333");
    ui.answers = std::vector<std::string>{"board:2331", "0x08000000"};
    EXPECT_EQ(plugin.Download(dir / "a.bin").status, FLASHWICK_STATUS_DONE);
    ASSERT_EQ(ui.asked.size(), 1u);
    EXPECT_EQ(ui.asked[0].title, "Test mode settings");
    EXPECT_EQ(ui.asked[0].labels, (std::vector<std::string>{"Server address", "Load address"}));
    EXPECT_EQ(ui.asked[0].initial, (std::vector<std::string>{"localhost:3333", ""}));
    EXPECT_EQ(store.GetText(kSection, "answer0", ""), "board:2331");
    EXPECT_EQ(store.GetText(kSection, "answer1", ""), "0x08000000");

    // Without answers the dialog counts as cancelled. The download then ends as cancelled, and the
    // address saved by the first run must survive.
    ui.answers.reset();
    EXPECT_EQ(plugin.Download(dir / "a.bin").status, FLASHWICK_STATUS_CANCELLED);
    EXPECT_EQ(store.GetText(kSection, "answer0", ""), "board:2331");
}

TEST_F(DownloadPluginTest, ProgressCanBeCancelledAndItsWindowIsClosed) {
    ASSERT_TRUE(LoadRecording());
    store.PutText(kSection, "progress", "1");
    ui.cancelAt = 4;
    const ModeResult result = plugin.Download(dir / "a.bin");
    EXPECT_EQ(result.status, FLASHWICK_STATUS_CANCELLED);
    // The report of 4 is the one answered with Cancel, and no 5 follows, so the mode stopped at
    // once.
    EXPECT_EQ(ui.progress, (std::vector<uint64_t>{0, 1, 2, 3, 4}));
    EXPECT_GE(ui.progressEnds, 1);  // the host closes it even when the mode does not
    EXPECT_EQ(ui.output.back(), "Download cancelled: stopped by the user");
}

TEST_F(DownloadPluginTest, AboutReachesTheHostAndUnloadingClearsEverything) {
    ASSERT_TRUE(LoadRecording());
    plugin.About();
    // The About text comes from the mode through its host, so it must not appear among the
    // plugin's own messages.
    EXPECT_EQ(shown.Messages().size(), 0u);
    EXPECT_EQ(ui.messages, std::vector<std::string>{"About the test mode"});
    plugin.Unload();
    EXPECT_FALSE(plugin.IsLoaded());
    EXPECT_FALSE(plugin.CanAbout());
    EXPECT_EQ(plugin.Description(), "");
    // Calling an unloaded plugin is allowed: it returns the "none" status and writes no outcome
    // line.
    EXPECT_EQ(plugin.Download(dir / "a.bin").status, FLASHWICK_STATUS_NONE);
    EXPECT_EQ(ui.output.size(), 1u);  // only the description
}

}  // namespace
}  // namespace corvane
