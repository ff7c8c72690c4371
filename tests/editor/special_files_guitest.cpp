// Files that are not regular files, or are too large to edit, are refused
// before anything is read: opening them never blocks the program or lets it
// grow without bound, whichever way the open request arrives.
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "editor/editor_control.h"
#include "editor/source_file_check.h"
#include "editor/ui/corvane_doc.h"
#include "editor/ui/open_source_documents.h"
#include "support/hang_guard.h"
#include "support/main_frame_fixture.h"
#include "support/test_environment.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

// A path of each kind the editor refuses, made at path; the text its
// message must hold.
struct SpecialFile {
    const char* name;
    std::function<void(const std::string& path)> make;
    const char* said;
};

void MakeSocket(const std::string& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(path.size(), sizeof address.sun_path);
    path.copy(address.sun_path, path.size());
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);  // the socket file stays
}

void MakeSparse(const std::string& path, std::uint64_t size) {
    test::WriteFileBytes(path, "");
    ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(size)), 0);
}

const SpecialFile kSpecialFiles[] = {
    {"pipe.c", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
     "is a named pipe"},
    {"zero.c", [](const std::string& p) { fs::create_symlink("/dev/zero", p); }, "is a device"},
    {"folder.c", [](const std::string& p) { fs::create_directory(p); }, "is a directory"},
    {"s.c", MakeSocket, "is a socket"},
    {"huge.c", [](const std::string& p) { MakeSparse(p, EditableFileLimit() + 1); },
     "is too large to open"},
};

using SpecialFilesTest = test::MainFrameFixture;

TEST_F(SpecialFilesTest, OpeningOneGivesAMessageNamingItAndNoDocument) {
    CMainFrame& frame = CreateFrame();
    for (const SpecialFile& file : kSpecialFiles) {
        SCOPED_TRACE(file.name);
        const std::string path = dir_ / file.name;
        file.make(path);
        sink_->Clear();
        {
            test::HangGuard guard(std::string("opening ") + file.name);
            EXPECT_EQ(frame.SolutionCommandsHost().OpenDocumentFile(path), OpenResult::None);
        }
        EXPECT_TRUE(OpenSourceDocuments(*manager_).empty());
        ASSERT_EQ(sink_->Messages().size(), 1u);
        const std::string message = sink_->Messages()[0];
        EXPECT_NE(message.find("\"" + path + "\""), std::string::npos) << message;
        EXPECT_NE(message.find(file.said), std::string::npos) << message;
    }
}

TEST_F(SpecialFilesTest, ASolutionsLastOpenedFileIsCheckedTheSameWay) {
    CreateFrame();
    const auto solution = OpenExampleSolution();
    ASSERT_TRUE(frame_->Solutions().CloseSolution());
    const std::string stored = test::ReadFileBytes(solution);
    for (const SpecialFile& file : {kSpecialFiles[0], kSpecialFiles[1]}) {
        SCOPED_TRACE(file.name);
        file.make((solution.parent_path() / file.name).string());
        std::string text = stored;
        const std::string last = "LastOpenedFile=main.c";
        ASSERT_NE(text.find(last), std::string::npos);
        text.replace(text.find(last), last.size(), std::string("LastOpenedFile=") + file.name);
        test::WriteFileBytes(solution, text);
        sink_->Clear();
        {
            test::HangGuard guard(std::string("reopening ") + file.name);
            frame_->Solutions().StartOpenSolution(solution.string());
            ASSERT_TRUE(WaitFor([&] { return frame_->Solutions().IsSolutionOpen(); },
                                "the solution to open"));
            Settle();
        }
        EXPECT_TRUE(OpenSourceDocuments(*manager_).empty());
        ASSERT_EQ(sink_->Messages().size(), 1u);
        EXPECT_NE(sink_->Messages()[0].find(file.name), std::string::npos);
        EXPECT_NE(sink_->Messages()[0].find(file.said), std::string::npos);
        ASSERT_TRUE(frame_->Solutions().CloseSolution());
    }
}

TEST_F(SpecialFilesTest, AFileReplacedByOneAfterOpeningIsNotReadWhenReloaded) {
    CreateFrame();
    for (const SpecialFile& file : {kSpecialFiles[0], kSpecialFiles[1]}) {
        SCOPED_TRACE(file.name);
        const std::string path = dir_ / (std::string("was_") + file.name);
        test::WriteFileBytes(path, "int kept;\n");
        CCorvaneDoc* doc = OpenSource(path);
        ASSERT_NE(doc, nullptr);
        fs::remove(path);
        file.make(path);
        {
            test::HangGuard guard(std::string("reloading ") + file.name);
            EXPECT_FALSE(doc->ReloadFromFile());
        }
        CEditorControl& control = *doc->Control();
        EXPECT_EQ(control.TextRange(0, control.Length()), "int kept;\n");
    }
}

}  // namespace
}  // namespace corvane
