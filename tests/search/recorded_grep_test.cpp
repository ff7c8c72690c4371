// grep's real output (recorded by recorded/make_recorded.sh from the install
// directory's grep) read by the search worker as it reads a running grep.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "builder/build_test_support.h"
#include "common/ui_bridge.h"
#include "search/search_worker.h"

namespace corvane {
namespace {

const std::string kRecorded = CORVANE_SOURCE_DIR "/tests/search/recorded/";

// The exit status grep gave for a recording, as the README lists it.
int RecordedExitStatus(const std::string& name) {
    std::ifstream readme(kRecorded + "README");
    std::string line;
    while (std::getline(readme, line)) {
        std::istringstream fields(line);
        std::string recording;
        int status = -1;
        if (std::getline(fields, recording, '\t') && recording == name && fields >> status)
            return status;
    }
    ADD_FAILURE() << "no exit status recorded for " << name;
    return -1;
}

// Plays a recording back as grep's output, with grep's exit status.
test::RecordingPane PlayBack(const std::string& name) {
    auto pane = std::make_shared<test::RecordingPane>();
    DirectUiBridge bridge;
    CProcessRunner runner;
    EXPECT_TRUE(runner.Start("/bin/sh -c \"cat '" + kRecorded + name + ".txt'; exit " +
                             std::to_string(RecordedExitStatus(name)) + "\""));
    StartSearchWorker(runner, {PaneOutputChannel::Create(bridge, pane), "say", {}}).join();
    return *pane;
}

TEST(RecordedGrep, ResultsCountAndGrepsMessagesDoNot) {
    const TextStyle attention{kRedText, false, kPaneHalfPoints};
    const TextStyle normal{kBlackText, false, kPaneHalfPoints};
    const struct {
        const char* name;
        const char* message;  // a line of grep's own, shown for attention
        const char* summary;
    } cases[] = {
        // main.c holds "say" twice (once as "Say"), io.h once; data.c is binary.
        {"words", "grep: data.c: binary file matches", "3 occurrence(s) have been found\n"},
        {"bad_regex", "grep: Invalid regular expression",
         "Cannot find the string  \"say\"\ngrep ended with exit status 2\n"},
        {"unmatched_group", "grep: Unmatched ( or \\(",
         "Cannot find the string  \"say\"\ngrep ended with exit status 2\n"},
        {"nothing", nullptr, "Cannot find the string  \"say\"\n"},
    };
    for (const auto& c : cases) {
        const test::RecordingPane pane = PlayBack(c.name);
        const std::string text = pane.PlainText();
        EXPECT_NE(text.find(std::string(c.summary) + kSearchCompletedLine), std::string::npos)
            << c.name << "\n"
            << text;
        if (c.message) {
            EXPECT_EQ(pane.StyleOf(c.message), attention) << c.name;
        }
    }
    const test::RecordingPane words = PlayBack("words");
    EXPECT_EQ(words.StyleOf("main.c:4:    /* Say it again */"), normal);
    EXPECT_EQ(words.StyleOf("sub/io.h:2:void say"), normal);
}

}  // namespace
}  // namespace corvane
