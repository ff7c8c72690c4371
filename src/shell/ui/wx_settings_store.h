#pragma once
// The settings store kept in a per-user INI file through wxFileConfig:
// $XDG_CONFIG_HOME/Orrinex/Corvane R2/Corvane.ini.
#include <memory>
#include <string>

#include "shell/settings_store.h"

class wxFileConfig;

namespace corvane {

class WxSettingsStore : public SettingsStore {
  public:
    // An existing file that cannot be read (no permission, not a regular
    // file) makes the store read-only for this run: defaults are used and
    // the file is never overwritten with a partial copy.
    explicit WxSettingsStore(const std::string& path);
    ~WxSettingsStore() override;

    std::optional<std::string> Read(const std::string& section, const std::string& entry) override;
    void Write(const std::string& section, const std::string& entry,
               const std::string& value) override;
    void DeleteSection(const std::string& section) override;

    // Writes pending changes to the file (only when something changed).
    void Flush();
    bool IsReadOnly() const { return readOnly_; }

    // The file of the user's store for the given program ("Corvane R2").
    static std::string UserStorePath(const std::string& application, const std::string& profile);

  private:
    std::string FindGroup(const std::string& section) const;
    std::string FindEntry(const std::string& group, const std::string& entry) const;

    std::unique_ptr<wxFileConfig> config_;
    bool readOnly_ = false;
};

}  // namespace corvane
