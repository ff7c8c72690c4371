#pragma once
// A mode host for the host's own tests: keeps what a mode shows and answers
// its questions with preset values.
#include <optional>
#include <string>
#include <vector>

#include "downloader/mode_host_ui.h"

namespace corvane::test {

class RecordingModeHost : public ModeHostUi {
  public:
    void Output(const std::string& line) override { output.push_back(line); }
    void Message(const std::string& text) override { messages.push_back(text); }
    bool Progress(const std::string&, uint64_t done, uint64_t) override {
        progress.push_back(done);
        return !cancelAt || done < *cancelAt;
    }
    void ProgressEnd() override { ++progressEnds; }
    std::optional<std::vector<std::string>> AskTexts(
        const std::string& title, const std::vector<std::string>& labels,
        const std::vector<std::string>& initial) override {
        asked.push_back({title, labels, initial});
        return answers;
    }

    struct Question {
        std::string title;
        std::vector<std::string> labels, initial;
    };
    std::vector<std::string> output, messages;
    std::vector<uint64_t> progress;
    int progressEnds = 0;
    std::optional<uint64_t> cancelAt;
    std::vector<Question> asked;
    std::optional<std::vector<std::string>> answers;
};

// The test mode of the given variant (tests/downloader/CMakeLists.txt).
inline std::string TestModePath(const std::string& variant) {
    return std::string(FLASHWICK_TEST_MODES_DIR) + "/" + variant + ".so";
}

}  // namespace corvane::test
