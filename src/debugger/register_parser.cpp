#include "debugger/register_parser.h"

#include <charconv>

namespace corvane {

namespace {

// Blanks, tabs and most punctuation lie below '0'; a field ends at the
// first character up to ')', so "0x80 <main+4>" gives "0x80".
bool IsSeparator(char c) {
    return static_cast<unsigned char>(c) < '0';
}
bool EndsField(char c) {
    return static_cast<unsigned char>(c) <= ')';
}

std::string NextField(std::string_view line, size_t& pos, size_t limit) {
    while (pos < line.size() && IsSeparator(line[pos])) ++pos;
    const size_t begin = pos;
    while (pos < line.size() && !EndsField(line[pos])) ++pos;
    return std::string(line.substr(begin, std::min(pos - begin, limit)));
}

}  // namespace

std::optional<RegisterEntry> CutRegisterLine(std::string_view line) {
    if (line.find("no ") != std::string_view::npos) return std::nullopt;
    size_t pos = 0;
    RegisterEntry entry;
    entry.name = NextField(line, pos, 11);
    entry.hex = NextField(line, pos, 19);
    entry.natural = NextField(line, pos, 19);
    if (entry.name.empty()) return std::nullopt;
    return entry;
}

std::string DecimalValue(const RegisterEntry& entry) {
    std::string_view hex = entry.hex;
    if (!hex.starts_with("0x") || hex.size() == 2) return entry.natural;
    hex.remove_prefix(2);
    unsigned long long value = 0;
    const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
    if (error != std::errc() || end != hex.data() + hex.size()) return entry.natural;
    return std::to_string(value);
}

void RegisterParser::Take(std::string_view line) {
    if (line == kEndSentinel) {
        PaneRows rows;
        rows.rows.reserve(cache_.size());
        for (const RegisterEntry& entry : cache_)
            rows.rows.push_back({{entry.name, entry.hex, DecimalValue(entry)}, entry.changed});
        publish_(std::move(rows));
        return;
    }
    if (auto entry = CutRegisterLine(line)) Merge(std::move(*entry));
}

// A register, once seen, keeps its row until the next start; it is red
// while its value differs from the one of the previous answer.
void RegisterParser::Merge(RegisterEntry entry) {
    for (RegisterEntry& known : cache_) {
        if (known.name != entry.name) continue;
        known.changed = known.hex != entry.hex;
        if (known.changed) {
            known.hex = std::move(entry.hex);
            known.natural = std::move(entry.natural);
        }
        return;
    }
    cache_.push_back(std::move(entry));
}

}  // namespace corvane
