/*
 * Turns the examine command's answer into rows for the memory pane and marks those that changed.
 * Take collects rows between the begin and end sentinels, then compares them with the previous
 * answer, keeps a copy for the next comparison and publishes them. Each row has ten cells whatever
 * its line held, which lets the comparison index them without a size check.
 */
#include "debugger/memory_parser.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>

namespace corvane {

namespace {

bool IsHalfword(std::string_view text) {
    return text.size() == 6 && text.starts_with("0x") &&
           std::all_of(text.begin() + 2, text.end(),
                       [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

char Shown(unsigned value) {
    // A blank (0x20) is shown as a dot too, like control characters and bytes from 0x7f up.
    return value >= 0x21 && value < 0x7f ? static_cast<char>(value) : '.';
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    for (size_t pos = text.find_first_not_of(" \t"); pos != std::string_view::npos;
         pos = text.find_first_not_of(" \t", pos)) {
        const size_t end = std::min(text.find_first_of(" \t", pos), text.size());
        words.push_back(text.substr(pos, end - pos));
        pos = end;
    }
    return words;
}

}  // namespace

std::optional<PaneRow> ReadMemoryLine(std::string_view line) {
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    PaneRow row;
    row.cells.assign(kMemoryRowHalfwords + 2, std::string());
    row.cells[0] = std::string(line.substr(0, colon));
    const std::string_view rest = line.substr(colon + 1);
    const auto words = Words(rest);
    // One word that is no halfword, or a ninth word, makes the whole rest of the line plain text
    // in the first value cell.
    if (words.empty() || words.size() > kMemoryRowHalfwords ||
        !std::all_of(words.begin(), words.end(), IsHalfword)) {
        const size_t text = rest.find_first_not_of(" \t");
        if (text != std::string_view::npos) row.cells[1] = std::string(rest.substr(text));
        return row;
    }
    std::string& ascii = row.cells.back();
    for (size_t i = 0; i < words.size(); ++i) {
        row.cells[i + 1] = std::string(words[i]);
        // The high byte comes first, so "0x4142" adds "AB". The words were checked above, so stoul
        // cannot throw here.
        const unsigned value = std::stoul(std::string(words[i].substr(2)), nullptr, 16);
        ascii += Shown(value >> 8);
        ascii += Shown(value & 0xff);
    }
    return row;
}

bool HoldsHalfwords(const PaneRow& row) {
    // A row with fewer than eight halfwords has empty cells and fails this test, as does a row
    // holding a message.
    return row.cells.size() == kMemoryRowHalfwords + 2 &&
           std::all_of(row.cells.begin() + 1, row.cells.end() - 1, IsHalfword);
}

void MemoryParser::Take(std::string_view line) {
    if (line == kBeginSentinel) {
        rows_.clear();
    } else if (line == kEndSentinel) {
        // Marking must come before the copy, or each row would be compared with itself and none
        // would turn red. The copy in turn must come before the move empties rows_.
        MarkChanges();
        previous_ = rows_;
        publish_(PaneRows{std::move(rows_), -1});
        rows_.clear();
    } else if (auto row = ReadMemoryLine(line)) {
        rows_.push_back(std::move(*row));
    }
}

// A row is red when one of its halfwords differs from the previous answer's
// at the same address (the toolkit's virtual list colours whole rows).
void MemoryParser::MarkChanges() {
    std::unordered_map<std::string, const PaneRow*> before;
    // The pointers refer into previous_, which stays untouched while the map is in use. If an
    // address appears twice, its first row is the one compared.
    for (const PaneRow& row : previous_) before.emplace(row.cells[0], &row);
    for (PaneRow& row : rows_) {
        const auto found = before.find(row.cells[0]);
        // A row at an address the previous answer did not have is not marked.
        if (found == before.end()) continue;
        for (size_t i = 1; i <= kMemoryRowHalfwords; ++i)
            row.changed = row.changed || row.cells[i] != found->second->cells[i];
    }
}

}  // namespace corvane
