/*
 * Asks the debugger where the target stopped and shows that function's machine code with the
 * current instruction marked. Refresh reads the frame from the "where 1" answer and loads a new
 * listing when the function's name differs from the one the listing holds. TakeLine builds the
 * rows line by line, and the mark is set last because it searches the rows already loaded.
 * Function name, rows and marked indices live on between refreshes, so a further stop in the same
 * function needs one question, not two.
 */
#include "debugger/disassembly_refresh.h"

#include <charconv>

namespace corvane {

namespace {

std::string_view TrimLeft(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    return text;
}

// The number a "0x…" text starts with, whatever its leading zeros.
std::optional<unsigned long long> AddressValue(std::string_view text) {
    if (!text.starts_with("0x")) return std::nullopt;
    // from_chars does not accept a "0x" itself. It stops at the first character that is no hex
    // digit, so "0x000001e4 <+4>" and "0x1e4" both give 0x1e4.
    text.remove_prefix(2);
    unsigned long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (error != std::errc() || end == text.data()) return std::nullopt;
    return value;
}

std::string ReplaceTabs(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 8);
    for (char c : text) {
        if (c == '\t') {
            out += "  ";
        } else {
            out += c;
        }
    }
    return out;
}

// "#0  main () at main.c:122" gives main; "#0  0x000001e4 in busy_wait ()"
// gives busy_wait at 0x000001e4.
std::optional<StoppedFrame> ReadFrameLine(std::string_view line) {
    const size_t gap = line.find("  ");
    if (gap == std::string_view::npos) return std::nullopt;
    std::string_view rest = TrimLeft(line.substr(gap + 2));
    StoppedFrame frame;
    // A function name cannot start with a digit, so a 0 here means the form with an address before
    // " in ".
    if (rest.starts_with('0')) {
        const size_t in = rest.find(" in ");
        if (in == std::string_view::npos) return std::nullopt;
        frame.address = std::string(rest.substr(0, rest.find(' ')));
        rest.remove_prefix(in + 4);
        frame.function = std::string(rest.substr(0, rest.find_first_of(" (")));
    } else {
        const size_t blank = rest.find(' ');
        if (blank == std::string_view::npos) return std::nullopt;
        frame.function = std::string(rest.substr(0, blank));
    }
    return frame;
}

}  // namespace

StoppedFrame ReadStoppedFrame(const std::vector<std::string>& whereAnswer) {
    // Without a line starting with "#" this stays valid with an empty function, which Refresh
    // takes as nothing to show. One unreadable frame line rejects the whole answer, and of several
    // readable ones the last counts.
    StoppedFrame stopped;
    for (const std::string& raw : whereAnswer) {
        const std::string_view line = TrimLeft(raw);
        if (!line.starts_with('#')) continue;
        auto frame = ReadFrameLine(line);
        if (!frame) return StoppedFrame{false, {}, {}};
        stopped = std::move(*frame);
    }
    return stopped;
}

std::string_view BareFunctionName(std::string_view name) {
    return name.substr(0, name.find('('));
}

void DisassemblyListing::Clear() {
    function_.clear();
    rows_ = PaneRows{};
    marked_.clear();
}

void DisassemblyListing::TakeLine(std::string_view line) {
    if (line.find("Dump ") != std::string_view::npos) {
        const size_t at = line.find("function ");
        if (at == 0 || at == std::string_view::npos) return;
        // Skips the 9 characters of "function ": a heading ending in "function main:" stores
        // "main".
        std::string_view name = line.substr(at + 9);
        if (name.ends_with(':')) name.remove_suffix(1);
        function_ = std::string(name);
        return;
    }
    // The debugger points at the current instruction with "=> ", which the
    // red row shows instead.
    if (line.starts_with("=> ")) line.remove_prefix(3);
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos || colon == 0) {
        rows_.rows.push_back({{" ", std::string(line)}});
        return;
    }
    // Skips the colon and the tab after it: "0x1e4 <+4>:\tmovs\tr0, #1" gives the cells "0x1e4
    // <+4>" and "movs  r0, #1". The size test keeps substr from throwing when the colon ends the
    // line.
    const std::string_view instruction =
        colon + 2 <= line.size() ? line.substr(colon + 2) : std::string_view();
    rows_.rows.push_back({{std::string(line.substr(0, colon)), ReplaceTabs(instruction)}});
}

void DisassemblyListing::MarkCurrentInstruction(std::string_view address) {
    // The marks are indices into the current rows, which is why Clear empties both together.
    for (size_t index : marked_) rows_.rows[index].changed = false;
    marked_.clear();
    rows_.focus = -1;
    const auto wanted = AddressValue(address);
    if (!wanted) return;
    for (size_t index = 0; index < rows_.rows.size(); ++index) {
        // A row without a readable address gives nothing, which never equals wanted, so it is
        // passed over.
        if (AddressValue(rows_.rows[index].cells[0]) != wanted) continue;
        rows_.rows[index].changed = true;
        marked_.push_back(index);
        rows_.focus = static_cast<int>(index);
    }
}

bool DisassemblyRefresh::Refresh(PaneAsker& asker) {
    const auto where = asker.Ask("where 1\n");
    if (!where) return false;
    const StoppedFrame frame = ReadStoppedFrame(*where);
    if (!frame.valid) {
        outlets_.report(kInvalidDisassemblyOutput);
        return true;
    }
    if (frame.function.empty()) return true;
    // The listing's name comes from the heading of the "disassemble" answer. Clearing first means
    // that an answer without a heading, or none at all, leaves the name empty, and the next stop
    // asks again.
    if (BareFunctionName(frame.function) != BareFunctionName(listing_.Function())) {
        listing_.Clear();
        const auto code = asker.Ask("disassemble\n");
        if (!code) return false;
        for (const std::string& line : *code)
            if (line.find("End of") == std::string::npos) listing_.TakeLine(line);
    }
    // A stop without line information brings no source position; its frame
    // line names the address instead.
    listing_.MarkCurrentInstruction(frame.address.empty() ? outlets_.currentAddress()
                                                          : frame.address);
    outlets_.publish(listing_.Rows());
    return true;
}

}  // namespace corvane
