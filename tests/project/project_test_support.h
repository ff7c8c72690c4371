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

// The text with every line end, LF or CR LF, replaced by ends (CR alone, or
// CR LF), as an editor converting the file would.
inline std::string WithLineEnds(const std::string& text, const std::string& ends) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "\r\n") == 0) continue;  // its LF follows
        out += text[i] == '\n' ? ends : std::string(1, text[i]);
    }
    return out;
}

// The 8-bit text as UTF-16 LE with its byte order mark, as some editors
// save a file.
inline std::string Utf16Le(const std::string& text) {
    std::string out = "\xFF\xFE";
    for (char c : text) out += std::string{c, '\0'};
    return out;
}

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
