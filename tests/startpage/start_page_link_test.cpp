/*
 * Follows a start page link from its address to its effect: the scheme is taken off, the remaining
 * text is parsed into an action, and the handler carries the action out. Tables check the text
 * functions by themselves, along with the address a submitted form produces and the style values
 * read for the buttons. The fixture tests then send whole addresses through the handler, with a
 * fake solution host, a store in memory and callbacks that record what was asked for.
 */
#include "startpage/start_page_link.h"

#include <gtest/gtest.h>

#include "shell/frame_commands.h"
#include "shell/open_document.h"
#include "shell/recent_lists.h"
#include "shell/settings_store.h"
#include "startpage/start_page_form.h"
#include "support/recorded_messages.h"
#include "support/test_environment.h"

namespace corvane {
namespace {

TEST(StartPageLinks, OnlyThePagesSchemeIsTakenInAnyLetterCase) {
    struct Case {
        const char* url;
        std::optional<std::string> text;
    };
    // No value means that the address is not one of the page's links, while an empty text means
    // the scheme was there with nothing after it. The scheme needs both slashes and has to stand
    // at the very start, so the file address that merely contains it is not taken.
    const Case cases[] = {
        {"CORVANE://FileOpen|/a.c", "FileOpen|/a.c"},
        {"corvane://FileOpen|/a.c", "FileOpen|/a.c"},
        {"CorVane://SolutionOpenEx|?OpenSolution=Open+Existing+Solution",
         "SolutionOpenEx|?OpenSolution=Open+Existing+Solution"},
        {"CORVANE://", ""},
        {"CORVANE:/FileOpen|/a.c", std::nullopt},
        {"CORVANE:", std::nullopt},
        {"https://www.orrinex.com", std::nullopt},
        {"file:///tmp/CORVANE://x", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(StartPageLinkText(c.url), c.text) << c.url;
}

TEST(StartPageLinks, GrammarOfTheLinkText) {
    using enum StartPageCommand;
    struct Case {
        const char* text;
        StartPageAction action;
    };
    // An empty action means that nothing is to be done. The two button commands need a second
    // piece to be there but do not keep it, which is why their argument is empty.
    const Case cases[] = {
        {"FileOpen|/home/dev/main.c", {OpenFile, "/home/dev/main.c"}},
        {"  \tFileOpen|/x.c", {OpenFile, "/x.c"}},
        // The view hands blanks over as blanks: a "%20" is the file's own.
        {"FileOpen|/home/my dir/a b.c", {OpenFile, "/home/my dir/a b.c"}},
        {"FileOpen|/home/dev/100%20off.c", {OpenFile, "/home/dev/100%20off.c"}},
        {"FileOpen|/odd/<b>x&y\".c", {OpenFile, "/odd/<b>x&y\".c"}},
        // Empty pieces are dropped; a "|" in a path cuts it short.
        {"|FileOpen||/x.c", {OpenFile, "/x.c"}},
        {"FileOpen|/a|b.c", {OpenFile, "/a"}},
        {"SolutionOpen|/w/s.esl", {OpenSolution, "/w/s.esl"}},
        {"SolutionOpenEx|?OpenSolution=Open+Existing+Solution", {RunOpenSolution, ""}},
        {"SolutionOpenNew|?NewProject=Create+New+Project", {RunNewProject, ""}},
        // Fewer than two pieces.
        {"FileOpen|", {}},
        {"FileOpen", {}},
        {"SolutionOpenEx|", {}},
        {"", {}},
        {"   ", {}},
        // The command word counts its letter case.
        {"fileopen|/x.c", {}},
        {"FILEOPEN|/x.c", {}},
        {"solutionOpen|/w/s.esl", {}},
        {"Unknown|/x.c", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseStartPageLink(c.text), c.action) << c.text;
}

TEST(StartPageLinks, SubmittedFormsGiveTheActionAQuery) {
    // The form's action ends in "|", so the query becomes the second piece of the link text.
    // Without it the parser would see only the command word and do nothing.
    EXPECT_EQ(
        SubmittedFormLink("CORVANE://SolutionOpenEx|", "OpenSolution", "Open Existing Solution"),
        "CORVANE://SolutionOpenEx|?OpenSolution=Open+Existing+Solution");
    // A blank turns into "+", so a real plus has to become "%2B" to stay distinct. Other
    // characters are written byte by byte from their UTF-8 form, which makes two groups out of the
    // accented letter.
    EXPECT_EQ(SubmittedFormLink("CORVANE://SolutionOpenNew|", "NewProject", "a&b=c+d/é"),
              "CORVANE://SolutionOpenNew|?NewProject=a%26b%3Dc%2Bd%2F%C3%A9");
}

TEST(StartPageLinks, StyleValuesOfTheButtons) {
    const char* style = "color: #000000; Background-Color : rgb(255,204,0) ;";
    struct Case {
        const char* property;
        const char* value;
    };
    // A property name has to match as a whole, whatever its letter case: "colo" finds nothing
    // although "color" begins with it, and "border-color" does not pick up the value of "color".
    const Case cases[] = {
        {"color", "#000000"},
        {"background-color", "rgb(255,204,0)"},
        {"BACKGROUND-COLOR", "rgb(255,204,0)"},
        {"border-color", ""},
        {"colo", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(StyleValue(style, c.property), c.value) << c.property;
    EXPECT_EQ(StyleValue("", "color"), "");
    // A text without a colon is no declaration, so even the matching word has no value.
    EXPECT_EQ(StyleValue("color", "color"), "");
}

// The solution side as a link sees it.
class FakeSolutions : public SolutionHost {
  public:
    // Set by a test to choose the state. StartOpenSolution() only records the path and leaves this
    // flag alone, so following a link never changes it.
    bool open = false;
    std::vector<std::string> started;
    bool IsSolutionOpen() const override { return open; }
    std::string SolutionPath() const override { return open ? "/w/open.esl" : ""; }
    std::string ActiveProjectDirectory() const override { return ""; }
    bool CloseSolution() override { return true; }
    void StartOpenSolution(const std::string& path) override { started.push_back(path); }
};

// Starts with two recent solutions, of which only the second exists on disk, so a test can take
// the failing or the working path by its choice of link.
class StartPageLinkHandling : public testing::Test {
  protected:
    void SetUp() override {
        solution_ = dir_ / "kept.esl";
        test::WriteFileBytes(solution_, "");
        store_.PutText(kRecentSolutionSection, "file1", dir_ / "gone.esl");
        store_.PutText(kRecentSolutionSection, "file2", solution_);
    }
    // The address must carry the page's scheme, since the optional result is used without a check.
    void Follow(const std::string& url) {
        HandleStartPageLink(
            *StartPageLinkText(url),
            {[this](const std::string& path) { opened_.push_back(path); }, solutions_, store_,
             [this](int command) { commands_.push_back(command); }});
    }

    test::TempDir dir_;
    std::string solution_;
    MemorySettingsStore store_;
    FakeSolutions solutions_;
    test::RecordedMessages messages_;
    std::vector<std::string> opened_;
    std::vector<int> commands_;
};

TEST_F(StartPageLinkHandling, FileLinkOpensThePathAsGiven) {
    Follow("CORVANE://FileOpen|/odd/<b>x&y\".c");
    EXPECT_EQ(opened_, std::vector<std::string>{"/odd/<b>x&y\".c"});
    EXPECT_TRUE(messages_.Messages().empty());
}

TEST_F(StartPageLinkHandling, MissingSolutionIsReportedAndLeavesTheRecentList) {
    Follow("CORVANE://SolutionOpen|" + dir_ / "gone.esl");
    EXPECT_EQ(messages_.Messages(), std::vector<std::string>{"Fail to open :" + dir_ / "gone.esl"});
    // The missing entry is dropped and the existing one stays, although it stood at the second
    // position.
    EXPECT_EQ(ReadRecentSolutions(store_), std::vector<std::string>{solution_});
    EXPECT_TRUE(solutions_.started.empty());
}

TEST_F(StartPageLinkHandling, SolutionIsRefusedWhileAnotherIsOpen) {
    solutions_.open = true;
    Follow("CORVANE://SolutionOpen|" + solution_);
    EXPECT_EQ(messages_.Messages(),
              std::vector<std::string>{"Close Current Solution before Open Selected Solution"});
    EXPECT_TRUE(solutions_.started.empty());
    // The refusal leaves the recent list as it was: the entry for the missing gone.esl is still
    // counted, so nothing is cleaned up on this path.
    EXPECT_EQ(ReadRecentSolutions(store_).size(), 2u);
}

TEST_F(StartPageLinkHandling, SolutionOpensWhenNoneIsOpen) {
    Follow("CORVANE://SolutionOpen|" + solution_);
    // The handler only has to ask for the opening, and the path reaches the host unchanged.
    EXPECT_EQ(solutions_.started, std::vector<std::string>{solution_});
    EXPECT_TRUE(messages_.Messages().empty());
}

TEST_F(StartPageLinkHandling, ButtonsRunTheirCommandsAndOtherLinksNothing) {
    Follow(
        SubmittedFormLink("CORVANE://SolutionOpenEx|", "OpenSolution", "Open Existing Solution"));
    Follow(SubmittedFormLink("CORVANE://SolutionOpenNew|", "NewProject", "Create New Project"));
    // This link has the right command word but no query, and the next one has a path but the wrong
    // letter case. Neither may add to the two commands recorded from the submitted forms.
    Follow("CORVANE://SolutionOpenEx|");
    Follow("CORVANE://fileopen|/x.c");
    EXPECT_EQ(commands_, (std::vector<int>{cmd::OpenSolution, cmd::NewProject}));
    EXPECT_TRUE(opened_.empty());
    EXPECT_TRUE(messages_.Messages().empty());
}

}  // namespace
}  // namespace corvane
