#include "shell/settings_store.h"

#include <charconv>

#include "common/text_util.h"

namespace corvane {

namespace {

std::optional<long long> ParseInteger(const std::string& text) {
    size_t begin = text.find_first_not_of(" \t");
    size_t end = text.find_last_not_of(" \t\r\n");
    if (begin == std::string::npos) return std::nullopt;
    long long value = 0;
    const char* first = text.data() + begin;
    const char* last = text.data() + end + 1;
    auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || ptr != last) return std::nullopt;
    return value;
}

constexpr const char* kLayoutEntry = "Record";

std::string LayoutSection(const std::string& name) {
    return "Layout " + name;
}

}  // namespace

int SettingsStore::GetInt(const std::string& section, const std::string& entry, int defaultValue) {
    auto text = Read(section, entry);
    if (!text) return defaultValue;
    auto value = ParseInteger(*text);
    return value ? static_cast<int>(*value) : defaultValue;
}

void SettingsStore::PutInt(const std::string& section, const std::string& entry, int value) {
    Write(section, entry, std::to_string(value));
}

std::string SettingsStore::GetText(const std::string& section, const std::string& entry,
                                   const std::string& defaultValue) {
    return Read(section, entry).value_or(defaultValue);
}

void SettingsStore::PutText(const std::string& section, const std::string& entry,
                            const std::string& value) {
    Write(section, entry, value);
}

bool SettingsStore::GetColour(const std::string& section, const std::string& entry, Colour& value) {
    auto text = Read(section, entry);
    if (!text) return false;
    auto number = ParseInteger(*text);
    // A number beyond 0x00BBGGRR is no colour: taking a part of it would
    // give some colour the user never chose.
    if (!number || *number < 0 || *number > 0x00FFFFFF) return false;
    value = static_cast<Colour>(*number);
    return true;
}

void SettingsStore::PutColour(const std::string& section, const std::string& entry, Colour value) {
    Write(section, entry, std::to_string(value & 0x00FFFFFF));
}

std::optional<std::string> SettingsStore::LoadLayout(const std::string& name) {
    return Read(LayoutSection(name), kLayoutEntry);
}

void SettingsStore::SaveLayout(const std::string& name, const std::string& record) {
    Write(LayoutSection(name), kLayoutEntry, record);
}

std::string MemorySettingsStore::Key(const std::string& section, const std::string& entry) {
    return ToLowerAscii(section) + '\n' + ToLowerAscii(entry);
}

std::optional<std::string> MemorySettingsStore::Read(const std::string& section,
                                                     const std::string& entry) {
    auto it = values_.find(Key(section, entry));
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void MemorySettingsStore::Write(const std::string& section, const std::string& entry,
                                const std::string& value) {
    values_[Key(section, entry)] = value;
    ++writes_;
}

void MemorySettingsStore::DeleteSection(const std::string& section) {
    std::string prefix = ToLowerAscii(section) + '\n';
    auto it = values_.lower_bound(prefix);
    while (it != values_.end() && it->first.compare(0, prefix.size(), prefix) == 0)
        it = values_.erase(it);
    ++writes_;
}

}  // namespace corvane
