#include "shell/open_document.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "common/show_message.h"

namespace corvane {
namespace {

// Records what the router asked of the document framework and the solution side.
struct Recorder : SourceDocuments, SolutionHost {
    bool OpenSource(const std::string& path, const std::string& title) override {
        opened.push_back(path + " as " + title);
        return readable;
    }
    bool IsSolutionOpen() const override { return !solution.empty(); }
    std::string SolutionPath() const override { return solution; }
    std::string ActiveProjectDirectory() const override { return projectDir; }
    bool CloseSolution() override {
        ++closes;
        if (cancelClose) return false;
        solution.clear();
        return true;
    }
    void StartOpenSolution(const std::string& path) override { started.push_back(path); }

    std::vector<std::string> opened, started;
    std::string solution, projectDir;
    bool readable = true, cancelClose = false;
    int closes = 0;
};

class OpenDocumentFileTest : public testing::Test {
  protected:
    void SetUp() override { previous_ = SetMessageSink(sink_); }
    void TearDown() override { SetMessageSink(previous_); }
    std::shared_ptr<RecordingMessageSink> sink_ = std::make_shared<RecordingMessageSink>();
    std::shared_ptr<MessageSink> previous_;
    Recorder r;
};

TEST_F(OpenDocumentFileTest, SourceFilesAndNamesWithoutDotOpenAsDocuments) {
    EXPECT_EQ(OpenDocumentFile("/w/main.c", r, r), OpenResult::Document);
    EXPECT_EQ(OpenDocumentFile("/w/Makefile", r, r), OpenResult::Document);
    EXPECT_EQ(r.opened,
              (std::vector<std::string>{"/w/main.c as /w/main.c", "/w/Makefile as /w/Makefile"}));
    r.readable = false;
    EXPECT_EQ(OpenDocumentFile("/w/missing.c", r, r), OpenResult::None);
}

TEST_F(OpenDocumentFileTest, TitleIsRelativeToTheActiveProjectOfAnOpenSolution) {
    r.solution = "/w/demo/demo.esl";
    r.projectDir = "/w/demo/";
    OpenDocumentFile("/w/demo/src/main.c", r, r);
    OpenDocumentFile("/opt/lib/x.h", r, r);
    EXPECT_EQ(r.opened, (std::vector<std::string>{"/w/demo/src/main.c as src/main.c",
                                                  "/opt/lib/x.h as /opt/lib/x.h"}));
}

TEST_F(OpenDocumentFileTest, SolutionInAnyLetterCaseIsHandedOn) {
    EXPECT_EQ(OpenDocumentFile("/w/DEMO.ESL", r, r), OpenResult::SolutionStarted);
    EXPECT_EQ(r.started, std::vector<std::string>{"/w/DEMO.ESL"});
    EXPECT_TRUE(r.opened.empty());
}

TEST_F(OpenDocumentFileTest, ReopeningTheOpenSolutionSaysAlreadyOpened) {
    r.solution = "/w/demo.esl";
    EXPECT_EQ(OpenDocumentFile("/w/Demo.ESL", r, r), OpenResult::None);
    EXPECT_EQ(sink_->Messages(), std::vector<std::string>{"Already opened  "});
    EXPECT_EQ(r.closes, 0);
    EXPECT_TRUE(r.started.empty());
}

TEST_F(OpenDocumentFileTest, AnotherSolutionClosesTheOpenOneFirstUnlessCancelled) {
    r.solution = "/w/a.esl";
    r.cancelClose = true;
    EXPECT_EQ(OpenDocumentFile("/w/b.esl", r, r), OpenResult::None);
    EXPECT_TRUE(r.started.empty());
    r.cancelClose = false;
    EXPECT_EQ(OpenDocumentFile("/w/b.esl", r, r), OpenResult::SolutionStarted);
    EXPECT_EQ(r.closes, 2);
    EXPECT_EQ(r.started, std::vector<std::string>{"/w/b.esl"});
}

}  // namespace
}  // namespace corvane
