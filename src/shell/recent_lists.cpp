#include "shell/recent_lists.h"

#include <algorithm>
#include <filesystem>

#include "common/text_util.h"

namespace corvane {

namespace {

constexpr size_t kSolutionPositions = 8;

std::string EntryName(size_t position) {
    return "file" + std::to_string(position);
}

template <size_t N>
std::array<std::string, N> ReadPositions(SettingsStore& store, const char* section) {
    std::array<std::string, N> list;
    for (size_t i = 0; i < N; ++i) list[i] = store.GetText(section, EntryName(i + 1), "");
    return list;
}

template <size_t N>
void WritePositions(SettingsStore& store, const char* section,
                    const std::array<std::string, N>& list) {
    store.DeleteSection(section);
    for (size_t i = 0; i < N; ++i)
        if (!list[i].empty()) store.PutText(section, EntryName(i + 1), list[i]);
    // A recent list is written at once: a program that is killed later
    // still offers what the user last opened.
    store.Flush();
}

template <size_t N>
std::vector<std::string> NonEmpty(const std::array<std::string, N>& list) {
    std::vector<std::string> out;
    for (const auto& e : list)
        if (!e.empty()) out.push_back(e);
    return out;
}

// Moves the entries before `end` down one place and puts path first.
template <size_t N>
void PushFront(std::array<std::string, N>& list, size_t end, const std::string& path) {
    for (size_t i = end; i > 0; --i) list[i] = list[i - 1];
    list[0] = path;
}

std::string Absolute(const std::string& path) {
    std::error_code ec;
    auto abs = std::filesystem::absolute(path, ec);
    return ec ? path : abs.lexically_normal().string();
}

}  // namespace

void AddRecentSolution(SettingsStore& store, const std::string& path) {
    std::string full = Absolute(path);
    auto list = ReadPositions<kSolutionPositions>(store, kRecentSolutionSection);
    size_t match = kSolutionPositions - 1;  // no match: every entry moves, the eighth falls off
    for (size_t i = 0; i + 1 < kSolutionPositions; ++i) {
        if (!list[i].empty() && EqualsNoCase(list[i], full)) {
            match = i;
            break;
        }
    }
    PushFront(list, match, full);
    WritePositions(store, kRecentSolutionSection, list);
}

void RemoveRecentSolution(SettingsStore& store, const std::string& path) {
    auto list = ReadPositions<kSolutionPositions>(store, kRecentSolutionSection);
    auto it = std::find(list.begin(), list.end(), path);
    if (path.empty() || it == list.end()) return;
    std::move(it + 1, list.end(), it);
    list.back().clear();
    WritePositions(store, kRecentSolutionSection, list);
}

std::vector<std::string> ReadRecentSolutions(SettingsStore& store) {
    return NonEmpty(ReadPositions<kSolutionPositions>(store, kRecentSolutionSection));
}

std::vector<std::string> ReadRecentFiles(SettingsStore& store) {
    return NonEmpty(ReadPositions<8>(store, kRecentFileSection));
}

void RecentFileList::Load(SettingsStore& store) {
    entries_ = ReadPositions<kSize>(store, kRecentFileSection);
}

void RecentFileList::Add(const std::string& path) {
    size_t match = kSize - 1;
    for (size_t i = 0; i < kSize; ++i) {
        if (!entries_[i].empty() && EqualsNoCase(entries_[i], path)) {
            match = i;
            break;
        }
    }
    PushFront(entries_, match, path);
}

void RecentFileList::Remove(const std::string& path) {
    auto it = std::find(entries_.begin(), entries_.end(), path);
    if (path.empty() || it == entries_.end()) return;
    std::move(it + 1, entries_.end(), it);
    entries_.back().clear();
}

void RecentFileList::Save(SettingsStore& store) const {
    if (ReadPositions<kSize>(store, kRecentFileSection) == entries_) return;
    WritePositions(store, kRecentFileSection, entries_);
}

}  // namespace corvane
