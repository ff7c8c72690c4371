#include "editor/source_file_check.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstdint>

#include "support/test_environment.h"

namespace corvane {
namespace {

constexpr std::uint64_t kGiB = std::uint64_t{1} << 30;

TEST(EditableFileLimit, IsWhatTheComponentHoldsOrAQuarterOfASmallMemory) {
    const struct {
        std::uint64_t memory, limit;
    } cases[] = {
        {0, kGiB},  // memory unknown
        {64 * kGiB, kGiB}, {4 * kGiB, kGiB}, {2 * kGiB, kGiB / 2}, {512u << 20, 128u << 20},
    };
    for (const auto& c : cases) EXPECT_EQ(EditableFileLimitFor(c.memory), c.limit) << c.memory;
    EXPECT_LE(EditableFileLimit(), kGiB);
}

TEST(OpenSourceFile, KeepsTheDescriptorOfARegularFileOnly) {
    test::TempDir dir;
    test::WriteFileBytes(dir.path() / "a.c", "int a;\n");
    UniqueFd fd;
    SourceFileCheck check = OpenSourceFile(dir / "a.c", fd);
    EXPECT_EQ(check.problem, SourceFileProblem::None);
    EXPECT_EQ(check.size, 7u);
    ASSERT_TRUE(fd.Valid());
    char first = 0;
    EXPECT_EQ(::read(fd.Get(), &first, 1), 1);
    EXPECT_EQ(first, 'i');

    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    check = OpenSourceFile(dir / "pipe", fd);
    EXPECT_EQ(check.problem, SourceFileProblem::NotRegular);
    EXPECT_FALSE(fd.Valid()) << "the descriptor of the earlier file is gone too";

    check = OpenSourceFile(dir / "missing.c", fd);
    EXPECT_EQ(check.problem, SourceFileProblem::CannotOpen);
    EXPECT_EQ(SourceFileMessage(dir / "missing.c", check),
              "File \"" + (dir / "missing.c") + "\" could not be opened for reading.");
}

}  // namespace
}  // namespace corvane
