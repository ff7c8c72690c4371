#include "debugger/locals_parser.h"

#include <algorithm>

namespace corvane {

namespace {

constexpr std::string_view kAssign = " = ";

}  // namespace

void LocalsParser::Take(std::string_view line) {
    if (line == kEndSentinel) return Publish();
    const size_t assign = line.find(kAssign);
    if (assign == std::string_view::npos) {
        // "No locals." (or "No frame selected."): nothing is shown.
        if (line.find("No ") != std::string_view::npos) Reset();
        return;
    }
    std::string_view value = line.substr(assign + kAssign.size());
    value = value.substr(0, value.find_first_of("\r\n"));
    TakeLocal(line.substr(0, assign), value);
}

void LocalsParser::TakeLocal(std::string_view name, std::string_view value) {
    const int occurrence = NextOccurrence(name);
    auto entry = std::find_if(cache_.begin(), cache_.end(), [&](const Entry& e) {
        return e.name == name && e.occurrence == occurrence;
    });
    if (entry == cache_.end()) {
        cache_.push_back({std::string(name), occurrence, std::string(value), false, true});
        return;
    }
    entry->seen = true;
    entry->changed = entry->value != value;
    if (entry->changed) entry->value = value;
}

int LocalsParser::NextOccurrence(std::string_view name) {
    const auto before = std::count(answerNames_.begin(), answerNames_.end(), name);
    answerNames_.emplace_back(name);
    return static_cast<int>(before);
}

// Locals the answer no longer named are gone (the target left their
// function or block); the others are shown and wait to be named again.
void LocalsParser::Publish() {
    std::erase_if(cache_, [](const Entry& entry) { return !entry.seen; });
    PaneRows rows;
    for (Entry& entry : cache_) {
        rows.rows.push_back({{entry.name, entry.value}, entry.changed});
        entry.seen = false;
    }
    answerNames_.clear();
    publish_(std::move(rows));
}

void LocalsParser::Reset() {
    cache_.clear();
    answerNames_.clear();
}

}  // namespace corvane
