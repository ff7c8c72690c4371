#pragma once
// Fixture pieces shared by the project and solution tests: a recording
// message sink and a current directory that is put back after each test
// (opening and saving projects change it).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/show_message.h"
#include "project/project.h"
#include "project/solution_workspace.h"
#include "support/test_environment.h"

namespace corvane::test {

inline std::string GoldenPath(const std::string& name) {
    return std::string(CORVANE_SOURCE_DIR) + "/tests/project/golden/" + name;
}

inline std::string Golden(const std::string& name) {
    return ReadFileBytes(GoldenPath(name));
}

// The comment lines every solution file starts with.
inline const std::string kSolutionHeader =
    "//This is the Solution file for Corvane.\n"
    "//WARNING: DO NOT EDIT OR DELETE THIS SOLUTION FILE!\n"
    "//\t\tOrrinex. https://www.orrinex.com\n";

// A recent-solution list that only records what it is told.
class RecordingRecentList : public RecentSolutionList {
  public:
    void AddRecentSolution(const std::string& path) override { added.push_back(path); }
    void RemoveRecentSolution(const std::string& path) override { removed.push_back(path); }
    std::vector<std::string> added;
    std::vector<std::string> removed;
};

class ProjectFixture : public testing::Test {
  protected:
    void SetUp() override {
        savedCwd_ = std::filesystem::current_path();
        previousSink_ = SetMessageSink(messages_);
    }
    void TearDown() override {
        SetMessageSink(previousSink_);
        SetMakefileGenerator(nullptr);
        std::filesystem::current_path(savedCwd_);
    }

    std::shared_ptr<RecordingMessageSink> messages_ = std::make_shared<RecordingMessageSink>();
    TempDir dir_;

  private:
    std::filesystem::path savedCwd_;
    std::shared_ptr<MessageSink> previousSink_;
};

}  // namespace corvane::test
