#pragma once
// The settings store kept in a per-user INI file through wxFileConfig:
// $XDG_CONFIG_HOME/Orrinex/Corvane R2/Corvane.ini. The file is always
// replaced whole (a temporary file renamed over it), so a program killed
// at any moment leaves either the old or the new settings, never a mix.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "shell/settings_store.h"

class wxFileConfig;

namespace corvane {

// Reads the settings file: its bytes, "" when there is none yet, or nothing
// when it exists but cannot be read (no permission, not a regular file, a
// failed read).
using SettingsFileReader = std::function<std::optional<std::string>(const std::string& path)>;
std::optional<std::string> ReadSettingsFile(const std::string& path);

class WxSettingsStore : public SettingsStore {
  public:
    // The store holds what read gives for path. A file that cannot be read
    // makes it read-only for this run: defaults are used and the file is
    // never overwritten with a partial copy.
    explicit WxSettingsStore(const std::string& path,
                             const SettingsFileReader& read = ReadSettingsFile);
    ~WxSettingsStore() override;

    std::optional<std::string> Read(const std::string& section, const std::string& entry) override;
    void Write(const std::string& section, const std::string& entry,
               const std::string& value) override;
    void DeleteSection(const std::string& section) override;

    // Writes pending changes to the file (only when something changed).
    void Flush() override;
    bool IsReadOnly() const { return readOnly_; }

    // Changes are written by a Flush that requestFlush arranges to come
    // soon (after the current event, say): it is called once for the first
    // change after each Flush, so a burst of changes is written once.
    // Without it, changes wait for an explicit Flush or the destructor.
    void SetFlushScheduler(std::function<void()> requestFlush);
    // The scheduler of the running program: the flush is queued on the
    // application's events, behind the event that made the changes.
    void FlushAfterEachEvent();

    // The file of the user's store for the given program ("Corvane R2").
    static std::string UserStorePath(const std::string& application, const std::string& profile);

  private:
    std::string FindGroup(const std::string& section) const;
    std::string FindEntry(const std::string& group, const std::string& entry) const;
    void Changed();

    std::string path_;
    std::unique_ptr<wxFileConfig> config_;
    bool readOnly_ = false;
    bool changed_ = false;
    bool flushRequested_ = false;
    std::function<void()> requestFlush_;
    // Queued flushes hold it weakly: one that comes after the store is gone
    // does nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace corvane
