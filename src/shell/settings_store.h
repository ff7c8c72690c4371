#pragma once
// The per-user key-value store behind every persistent setting. Sections and
// entries match without regard to case. Reads never fail: a missing or
// unreadable value gives the caller's default.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace corvane {

using Colour = uint32_t;  // 0x00BBGGRR

class SettingsStore {
  public:
    virtual ~SettingsStore() = default;

    virtual std::optional<std::string> Read(const std::string& section,
                                            const std::string& entry) = 0;
    virtual void Write(const std::string& section, const std::string& entry,
                       const std::string& value) = 0;
    virtual void DeleteSection(const std::string& section) = 0;
    // Makes every change so far durable now, instead of at the store's next
    // own write. Writers whose loss would hurt (the recent lists) call it.
    virtual void Flush() {}

    int GetInt(const std::string& section, const std::string& entry, int defaultValue);
    void PutInt(const std::string& section, const std::string& entry, int value);
    std::string GetText(const std::string& section, const std::string& entry,
                        const std::string& defaultValue);
    void PutText(const std::string& section, const std::string& entry, const std::string& value);
    // Reports whether the colour exists and is one; value is left alone
    // when it is missing or malformed.
    bool GetColour(const std::string& section, const std::string& entry, Colour& value);
    void PutColour(const std::string& section, const std::string& entry, Colour value);

    // Layout records of the windowing toolkit (bar state, pane layout,
    // window placements), kept as opaque text.
    std::optional<std::string> LoadLayout(const std::string& name);
    void SaveLayout(const std::string& name, const std::string& record);
};

// A store held in memory only; used by tests and by runs that must leave the
// user's settings alone.
class MemorySettingsStore : public SettingsStore {
  public:
    std::optional<std::string> Read(const std::string& section, const std::string& entry) override;
    void Write(const std::string& section, const std::string& entry,
               const std::string& value) override;
    void DeleteSection(const std::string& section) override;
    void Flush() override { ++flushes_; }
    size_t WriteCount() const { return writes_; }
    size_t FlushCount() const { return flushes_; }

  private:
    static std::string Key(const std::string& section, const std::string& entry);
    std::map<std::string, std::string> values_;
    size_t writes_ = 0;
    size_t flushes_ = 0;
};

inline constexpr const char* kSettingsSection = "Settings";

}  // namespace corvane
