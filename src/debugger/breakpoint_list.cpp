#include "debugger/breakpoint_list.h"

#include <algorithm>

namespace corvane {

std::vector<BreakpointFile>::iterator BreakpointList::FindEntry(std::string_view file) {
    return std::find_if(files_.begin(), files_.end(),
                        [&](const BreakpointFile& entry) { return entry.file == file; });
}

const BreakpointFile* BreakpointList::Find(std::string_view file) const {
    auto it = std::find_if(files_.begin(), files_.end(),
                           [&](const BreakpointFile& entry) { return entry.file == file; });
    return it == files_.end() ? nullptr : &*it;
}

void BreakpointList::Add(std::string_view file, std::string_view line, BreakpointKind kind) {
    auto entry = FindEntry(file);
    if (entry == files_.end()) {
        files_.push_back({std::string(file), {}});
        entry = files_.end() - 1;
    }
    auto& lines = entry->breakpoints;
    if (std::any_of(lines.begin(), lines.end(),
                    [&](const Breakpoint& b) { return b.line == line; }))
        return;
    lines.push_back({std::string(line), kind});
    ++count_;
}

void BreakpointList::AddLine(std::string_view file, int line, BreakpointKind kind) {
    Add(file, std::to_string(line), kind);
}

void BreakpointList::Remove(std::string_view file, std::string_view line) {
    auto entry = FindEntry(file);
    if (entry == files_.end()) return;
    auto& lines = entry->breakpoints;
    auto it = std::find_if(lines.begin(), lines.end(),
                           [&](const Breakpoint& b) { return b.line == line; });
    if (it == lines.end()) return;
    lines.erase(it);
    --count_;
    if (lines.empty()) files_.erase(entry);
}

void BreakpointList::RemoveFile(std::string_view file) {
    auto entry = FindEntry(file);
    if (entry == files_.end()) return;
    count_ -= static_cast<int>(entry->breakpoints.size());
    files_.erase(entry);
}

void BreakpointList::Clear() {
    files_.clear();
    count_ = 0;
}

}  // namespace corvane
