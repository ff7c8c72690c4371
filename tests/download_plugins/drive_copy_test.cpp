// The drive copy mode, loaded from SBin as the downloader loads it: the copy
// is verified, the folder remembered, and a folder that cannot take the
// image is reported with its reason.
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "download_plugins/mode_test_host.h"
#include "support/test_environment.h"

namespace flashwick::test {
namespace {

namespace fs = std::filesystem;
using corvane::test::ReadFileBytes;
using corvane::test::TempDir;
using corvane::test::WriteFileBytes;

// Hidden files are listed too, so a leftover temporary file would show up whatever its name. The
// order of directory entries is unspecified, so compare the result directly just for folders with
// at most one entry.
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

TEST(DriveCopyMode, CopiesVerifiesAndRemembersTheFolder) {
    TempDir temp;
    fs::create_directory(temp.path() / "drive");
    // A name a shell would read as an option, with blanks and quotes.
    std::string image = temp / "-firm ware 'v2'.bin";
    // The length is given because the bytes contain a zero: built from the literal alone, the
    // string would stop after 0x7f and hold one byte instead of eight. The copy must keep such
    // bytes.
    WriteFileBytes(image, std::string("\x7f\0\x01image", 8));
    ModeTestHost host;
    LoadedMode mode("DriveCopy", host);
    ASSERT_TRUE(mode.loaded());
    // Answers are keyed by field number, and field 0 is the drive folder. The answer has to be
    // queued before the call that opens the dialog.
    host.answers.push_back({{0, temp / "drive"}});
    CallResult first = mode.Call("Download", image);
    EXPECT_EQ(first.status, FLASHWICK_STATUS_DONE) << first.reason;
    EXPECT_EQ(ReadFileBytes(temp.path() / "drive" / "-firm ware 'v2'.bin"), ReadFileBytes(image));
    // Exactly one name may remain, so the temporary file used while copying must be gone after
    // success as well.
    EXPECT_EQ(Names(temp.path() / "drive"), std::vector<std::string>{"-firm ware 'v2'.bin"});
    EXPECT_EQ(host.output,
              std::vector<std::string>{"Drive Copy: copying " + image + " to " + (temp / "drive")});
    // How many progress calls a copy makes is left open, but the progress display has to be closed
    // exactly once.
    EXPECT_GE(host.progressCalls, 1);
    EXPECT_EQ(host.progressEnds, 1);

    host.answers.push_back({});  // OK with the field as it was filled
    CallResult again = mode.Call("Download", image);
    EXPECT_EQ(again.status, FLASHWICK_STATUS_DONE) << again.reason;
    // Each call opened the dialog once: the first offered an empty folder, the second the folder
    // answered before. The second copy also shows that an image of the same name already on the
    // drive is no obstacle.
    ASSERT_EQ(host.askedInitial.size(), 2u);
    EXPECT_EQ(host.askedInitial[0], std::vector<std::string>{""});
    EXPECT_EQ(host.askedInitial[1], std::vector<std::string>{temp / "drive"});
}

TEST(DriveCopyMode, ReportsFoldersThatCannotTakeTheImage) {
    TempDir temp;
    std::string image = temp / "app.bin";
    WriteFileBytes(image, "data");
    WriteFileBytes(temp.path() / "plain", "x");
    // Opening a FIFO for reading normally blocks until a writer appears, and none ever does here.
    // A mode that opened it in the plain way would hang this test instead of failing it.
    mkfifo((temp / "fifo.bin").c_str(), 0600);
    // The third case confirms the dialog with an empty folder, which is a failure with a reason,
    // unlike a cancelled dialog. The last case has a good folder, so the image itself must be what
    // is refused.
    struct Case {
        std::string image;
        std::string folder;
        std::string reason;
    } cases[] = {
        {image, temp / "gone",
         "Drive Copy: the drive folder " + (temp / "gone") +
             " does not exist (is the board's drive mounted?)"},
        {image, temp / "plain", "Drive Copy: " + (temp / "plain") + " is not a folder"},
        {image, "", "Drive Copy: no drive folder was given"},
        {temp / "fifo.bin", temp.path().string(),
         "Drive Copy: " + (temp / "fifo.bin") + " is not a regular file"},
    };
    for (const auto& c : cases) {
        // A fresh host for each case keeps a folder remembered in one from being offered in the
        // next. It is declared before the mode, so it is destroyed after it.
        ModeTestHost host;
        LoadedMode mode("DriveCopy", host);
        host.answers.push_back({{0, c.folder}});
        CallResult result = mode.Call("Download", c.image);
        EXPECT_EQ(result.status, FLASHWICK_STATUS_FAILED) << c.folder;
        EXPECT_EQ(result.reason, c.reason);
    }
}

TEST(DriveCopyMode, DialogCancelCopiesNothing) {
    TempDir temp;
    WriteFileBytes(temp.path() / "app.bin", "data");
    ModeTestHost host;
    LoadedMode mode("DriveCopy", host);
    // No answer was queued, which the host treats as the dialog being cancelled.
    CallResult result = mode.Call("Download", temp / "app.bin");
    EXPECT_EQ(result.status, FLASHWICK_STATUS_CANCELLED);
    // A cancelled dialog must not store a folder either, or the next one would offer something the
    // user never confirmed.
    EXPECT_TRUE(host.settings.empty());
}

TEST(DriveCopyMode, CancelAtOnceCopiesNothing) {
    TempDir temp;
    fs::create_directory(temp.path() / "drive");
    WriteFileBytes(temp.path() / "app.bin", "data");
    ModeTestHost host;
    // The very first progress call asks for the cancel, so the dialog has been answered and the
    // copy is under way when it stops.
    host.cancelAtProgressCall = 1;
    LoadedMode mode("DriveCopy", host);
    host.answers.push_back({{0, temp / "drive"}});
    CallResult result = mode.Call("Download", temp / "app.bin");
    EXPECT_EQ(result.status, FLASHWICK_STATUS_CANCELLED) << result.reason;
    // Neither the image nor a temporary file may be left, and the progress display is still closed
    // once, as after a success.
    EXPECT_TRUE(Names(temp.path() / "drive").empty());
    EXPECT_EQ(host.progressEnds, 1);
}

// Runs Download into drive in a child process that has, in a mount
// namespace of its own, a tmpfs mounted there with flags and options (a
// mode bit does not stop root from writing); the status, reason and the
// names left on the drive, or "skip: why" where no such mount can be made.
std::string DownloadToMountedDrive(const std::string& image, const std::string& drive,
                                   unsigned long flags, const char* options) {
    // The child's answer comes back through a pipe, because nothing it changes in its own memory
    // after the fork is visible to the parent.
    int channel[2];
    if (pipe(channel) != 0) return "skip: no pipe";
    pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        std::string answer;
        // The order matters. The child first gets its own mount namespace, then makes every mount
        // in it private, and then mounts the tmpfs. Without the middle step a shared mount could
        // pass the tmpfs on to the parent's namespace, where it would outlive the child.
        if (unshare(CLONE_NEWNS) != 0 ||
            mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("none", drive.c_str(), "tmpfs", flags, options) != 0) {
            answer = "skip: no mount namespace to mount a file system in";
        } else {
            ModeTestHost host;
            LoadedMode mode("DriveCopy", host);
            host.answers.push_back({{0, drive}});
            CallResult result = mode.Call("Download", image);
            // The answer is the status number, a blank and the reason, then each remaining name on
            // a line of its own. A test that expects text without a line break therefore also
            // checks that the drive is empty.
            answer = std::to_string(result.status) + " " + result.reason;
            for (const auto& name : Names(drive)) answer += "\n" + name;
        }
        ssize_t written = write(channel[1], answer.data(), answer.size());
        // _exit leaves without running the exit handlers or flushing the stdio buffers copied from
        // the parent, so test output is not printed twice.
        _exit(written == static_cast<ssize_t>(answer.size()) ? 0 : 1);
    }
    // The parent must close its copy of the write end. Otherwise read would never report the end
    // of the data, and the loop below would wait forever after the child has gone.
    close(channel[1]);
    std::string answer;
    char buffer[512];
    ssize_t got;
    while ((got = read(channel[0], buffer, sizeof buffer)) > 0) answer.append(buffer, got);
    close(channel[0]);
    // The child is reaped after its answer has been read to the end, so a child blocked on a full
    // pipe could not lock both processes.
    waitpid(child, nullptr, 0);
    return answer;
}

TEST(DriveCopyMode, ReportsAReadOnlyFolder) {
    TempDir temp;
    fs::create_directory(temp.path() / "drive");
    WriteFileBytes(temp.path() / "app.bin", "data");
    std::string drive = temp / "drive";
    std::string answer;
    // For an ordinary user, taking away write permission is enough. Root ignores mode bits, so
    // that case needs a file system that is itself mounted read-only.
    if (geteuid() != 0) {
        fs::permissions(drive, fs::perms::owner_read | fs::perms::owner_exec);
        ModeTestHost host;
        LoadedMode mode("DriveCopy", host);
        host.answers.push_back({{0, drive}});
        CallResult result = mode.Call("Download", temp / "app.bin");
        answer = std::to_string(result.status) + " " + result.reason;
        fs::permissions(drive, fs::perms::owner_all);
    } else {
        answer = DownloadToMountedDrive(temp / "app.bin", drive, MS_RDONLY, nullptr);
    }
    // Searching backwards from position 0 can match nowhere but at the start, so this is a prefix
    // test.
    if (answer.rfind("skip", 0) == 0) GTEST_SKIP() << answer;
    EXPECT_EQ(answer, std::to_string(FLASHWICK_STATUS_FAILED) + " Drive Copy: the drive folder " +
                          drive + " is read-only");
}

// A copy that fails half way (the drive is full) leaves neither the image's
// name nor the temporary file on the drive.
TEST(DriveCopyMode, AFailedCopyLeavesNoHalfFile) {
    if (geteuid() != 0) GTEST_SKIP() << "mounting a small drive needs root";
    TempDir temp;
    fs::create_directory(temp.path() / "drive");
    // The image is 256 KiB and the drive is limited to 64 KiB, so the copy starts normally and
    // runs out of space after about a quarter of the data.
    WriteFileBytes(temp.path() / "app.bin", std::string(256 * 1024, 'x'));
    std::string answer = DownloadToMountedDrive(temp / "app.bin", temp / "drive", 0, "size=64k");
    if (answer.rfind("skip", 0) == 0) GTEST_SKIP() << answer;
    // The whole answer is compared: a partial or temporary file would add a line with its name
    // after the reason.
    EXPECT_EQ(answer, std::to_string(FLASHWICK_STATUS_FAILED) + " Drive Copy: cannot write to " +
                          (temp / "drive") + ": No space left on device");
}

TEST(DriveCopyMode, DescribesItselfAndShowsItsInformation) {
    ModeTestHost host;
    LoadedMode mode("DriveCopy", host);
    CallResult description = mode.Call("GetDescription", "");
    EXPECT_EQ(description.value.rfind("Drive Copy: ", 0), 0u) << description.value;
    mode.Export<flashwick_about_fn>("AboutDll")();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_NE(host.messages[0].find("Drive Copy download mode"), std::string::npos);
    // The drive copy mode cannot read a target back, so the library must not export that function;
    // the lookup gives null.
    EXPECT_EQ(mode.Export<flashwick_text_fn>("ReadTarget"), nullptr);
}

}  // namespace
}  // namespace flashwick::test
