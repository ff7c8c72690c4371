#pragma once
// The loaded download mode: one plug-in library at a time, called through
// the exports of plugins/download_api.h.
#include <memory>
#include <string>

#define FLASHWICK_HOST
#include "download_api.h"
#include "downloader/mode_host_ui.h"

namespace corvane {

class SettingsStore;

struct ModeResult {
    int status = FLASHWICK_STATUS_NONE;
    std::string reason;
};

// The Output pane's line for the outcome of an action ("Download", "Read
// Target").
std::string ResultLine(const std::string& action, const ModeResult& result);

class DownloadPlugin {
  public:
    // The mode's own settings live in store, in a section of the mode's name.
    DownloadPlugin(ModeHostUi& ui, SettingsStore& store);
    ~DownloadPlugin();
    DownloadPlugin(const DownloadPlugin&) = delete;
    DownloadPlugin& operator=(const DownloadPlugin&) = delete;

    // Releases the current mode, then loads the library at path as the mode
    // named name. Its description goes to the Output pane; a library that
    // cannot be loaded or is no valid mode is refused with a message, and
    // no mode is left loaded.
    bool Load(const std::string& path, const std::string& name);
    void Unload();

    bool IsLoaded() const { return library_ != nullptr; }
    bool CanDownload() const { return download_ != nullptr; }
    bool CanReadTarget() const { return readTarget_ != nullptr; }
    bool CanAbout() const { return about_ != nullptr; }
    // True while a call into the mode runs (its progress lets events in).
    bool IsBusy() const { return busy_; }
    const std::string& Description() const { return description_; }

    // Calls the mode and writes its outcome to the Output pane.
    ModeResult Download(const std::string& file);
    // Reads into a temporary file beside chosen that replaces it only when
    // the mode reports success.
    ModeResult ReadTarget(const std::string& chosen);
    void About();

  private:
    struct Text {
        flashwick_text c{};
        std::string value;
        ModeResult result;
    };
    static void Assign(flashwick_text* text, const char* value);
    static void SetResult(flashwick_text* text, int status, const char* reason);
    static DownloadPlugin& Of(const flashwick_host* host);
    static void HostOutput(const flashwick_host* host, const char* line);
    static void HostMessage(const flashwick_host* host, const char* text);
    static int HostProgress(const flashwick_host* host, const char* text, uint64_t done,
                            uint64_t total);
    static void HostProgressEnd(const flashwick_host* host);
    static int HostAskTexts(const flashwick_host* host, const char* title, int count,
                            const char* const* labels, const char* const* initial,
                            flashwick_take_text_fn take, void* context);
    static const char* HostGetSetting(const flashwick_host* host, const char* key);
    static void HostSetSetting(const flashwick_host* host, const char* key, const char* value);

    bool Refuse(const std::string& message);
    // The text must not move while the mode holds it: it is returned by value
    // only after the call.
    Text Call(flashwick_text_fn entry, const std::string& value);
    std::string SettingsSection() const;

    ModeHostUi& ui_;
    SettingsStore& store_;
    flashwick_host host_{};
    void* library_ = nullptr;
    std::string name_;
    std::string description_;
    std::string handedOut_;
    flashwick_text_fn download_ = nullptr;
    flashwick_text_fn readTarget_ = nullptr;
    flashwick_about_fn about_ = nullptr;
    bool busy_ = false;
};

}  // namespace corvane
