#pragma once
// The Local Variable pane's reading of "info locals": one row per local,
// red when its value differs from the previous answer's. The debugger lists
// an inner block's locals before the outer ones, so a shadowed name appears
// more than once; each appearance is matched with the same appearance of
// the previous answer.
#include <string>
#include <string_view>
#include <vector>

#include "debugger/pane_rows.h"
#include "debugger/response_parser.h"

namespace corvane {

class LocalsParser : public ResponseParser {
  public:
    explicit LocalsParser(PublishPaneRows publish) : publish_(std::move(publish)) {}
    // Runs on the reader thread.
    void Take(std::string_view line) override;
    // Forgets every value (at a debugger start, before the reader runs).
    void Reset();

  private:
    struct Entry {
        std::string name;
        int occurrence;  // how many locals of this name came before it
        std::string value;
        bool changed;
        bool seen;
    };

    void TakeLocal(std::string_view name, std::string_view value);
    int NextOccurrence(std::string_view name);
    void Publish();

    PublishPaneRows publish_;
    std::vector<Entry> cache_;
    // Names of this answer so far, in order, to count shadowed ones.
    std::vector<std::string> answerNames_;
};

}  // namespace corvane
