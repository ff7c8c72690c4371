// The install directory's grep, run the way Find in Files runs it: the
// command line built from the search, started on a CProcessRunner in the
// search folder, its lines read by the shared polling loop.
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "run_capture.h"
#include "shell/grep_command.h"
#include "support/test_environment.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

TEST(GrepCommandLine, QuotesTheFindTextAndSpellsTheOptions) {
    GrepSearch search;
    search.findText = "say \"hi\"";
    search.fileTypes = "*.c";
    search.subfolders = false;
    search.matchCase = true;
    EXPECT_EQ(GrepCommandLine("/opt/corvane/bin/", search),
              R"(/opt/corvane/bin/grep "say \"hi\"" *.c -n)");

    search.findText = R"(a\b)";
    search.fileTypes = "*.c *.h *.s *.vct *.dis";
    search.subfolders = true;
    search.matchCase = false;
    search.regularExpression = true;
    EXPECT_EQ(GrepCommandLine("/opt/corvane/bin/", search),
              R"(/opt/corvane/bin/grep "a\\b" *.c *.h *.s *.vct *.dis -nSiG)");

    search.findText = "x";
    EXPECT_EQ(GrepCommandLine("/opt/Corvane R2/", search),
              R"("/opt/Corvane R2/grep" "x" *.c *.h *.s *.vct *.dis -nSiG)");
}

class GrepToolTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(fs::exists(CORVANE_BIN_DIR "/grep")) << "build the grep program first";
        Write("main.c",
              "int main(void)\n"
              "{ say \"hi\"; }\n"
              "SAY HELLO\n"
              "path a\\b here\n"
              "the end\\\n"
              "axb a.b\n"
              "opt -x value\n"
              "x; $(touch pwned) `id`\n");
        Write("notes.txt", "say in a file of another type\n");
        Write("sub/uart.h", "say from a header\n");
        Write("sub/deeper/start.S", "say from assembler\n");
        Write("-dash.c", "say from a dash file\n");
        previous_ = fs::current_path();
        fs::current_path(dir_.path());
    }
    void TearDown() override { fs::current_path(previous_); }

    void Write(const std::string& name, const std::string& text) {
        test::WriteFileBytes(dir_.path() / name, text);
    }

    Lines Search(const std::string& text, const std::string& types, bool subfolders, bool matchCase,
                 bool regex = false) {
        GrepSearch search{text, types, subfolders, matchCase, regex};
        const auto run = test::CaptureRun(GrepCommandLine(CORVANE_BIN_DIR "/", search));
        EXPECT_TRUE(run.started);
        return run.lines;
    }

    test::TempDir dir_;
    fs::path previous_;
};

TEST_F(GrepToolTest, OptionsSelectFilesCaseAndPatternKind) {
    EXPECT_EQ(Search("say", "*.c", false, true),
              (Lines{"-dash.c:1:say from a dash file\n", "main.c:2:{ say \"hi\"; }\n"}));
    EXPECT_EQ(Search("say", "*.c *.h *.s", true, false),
              (Lines{"-dash.c:1:say from a dash file\n", "main.c:2:{ say \"hi\"; }\n",
                     "main.c:3:SAY HELLO\n", "sub/uart.h:1:say from a header\n",
                     "sub/deeper/start.S:1:say from assembler\n"}));
    EXPECT_EQ(Search("^S.Y", "*.c", false, true, true), (Lines{"main.c:3:SAY HELLO\n"}));
    EXPECT_EQ(Search("a.b", "main.c", false, true), (Lines{"main.c:6:axb a.b\n"}));
    EXPECT_EQ(Search("a.b", "main.c", false, true, true),
              (Lines{"main.c:4:path a\\b here\n", "main.c:6:axb a.b\n"}));
    EXPECT_EQ(Search("say", "*.xyz", true, true), Lines{});
}

TEST_F(GrepToolTest, FindTextArrivesExactly) {
    struct Case {
        const char* text;
        Lines lines;
    };
    const Case cases[] = {
        {"say \"hi\"", {"main.c:2:{ say \"hi\"; }\n"}},
        {R"(a\b)", {"main.c:4:path a\\b here\n"}},
        {R"(end\)", {"main.c:5:the end\\\n"}},
        {"-x", {"main.c:7:opt -x value\n"}},
        {"x; $(touch pwned) `id`", {"main.c:8:x; $(touch pwned) `id`\n"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Search(c.text, "main.c", false, true), c.lines) << c.text;
    EXPECT_FALSE(fs::exists(dir_.path() / "pwned"));
}

TEST_F(GrepToolTest, MessagesHoldAColonAndBlank) {
    Write("blob.c", std::string("say\0binary\n", 11));
    const Lines lines = Search("say", "blob.c", false, true);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(": "), std::string::npos) << lines[0];

    const auto run = test::CaptureRun(CORVANE_BIN_DIR "/grep \"x\" -nQ");
    ASSERT_FALSE(run.lines.empty());
    EXPECT_NE(run.lines[0].find(": "), std::string::npos);
    EXPECT_EQ(run.exitStatus, 2);
}

}  // namespace
}  // namespace corvane
