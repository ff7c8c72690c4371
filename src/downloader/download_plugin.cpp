/*
 * Loads a mode's shared library and runs its entry points through a C interface. Load looks up the
 * functions; until it succeeds, Download and ReadTarget return an empty result. Text entry points
 * go through Call, which lends the library a text it can change and a place for its result.
 * Meanwhile the library reaches the user interface and the settings through the callbacks in
 * host_. busy_ keeps a second action from starting while one is running.
 */
#include "downloader/download_plugin.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "common/show_message.h"
#include "shell/settings_store.h"

namespace corvane {

namespace {

std::string TextOrEmpty(const char* text) {
    return text ? text : "";
}

bool IsSettingKey(const char* key) {
    if (!key || !*key) return false;
    // The cast is needed because isalnum is undefined for negative values, which a plain char can
    // hold.
    for (const char* c = key; *c; ++c)
        if (!(std::isalnum(static_cast<unsigned char>(*c)) || *c == '_')) return false;
    return true;
}

// A new empty file beside path for a read to go into; "" when none can be
// made there (reason says why).
std::string TemporaryBeside(const std::string& path, std::string& reason) {
    // Being in the same folder keeps the later rename within one file system, where it can replace
    // the target in one step.
    std::string name = path + ".read-XXXXXX";
    // mkstemp writes the final name over the X's, so it needs a writable, null-terminated buffer.
    std::vector<char> buffer(name.begin(), name.end());
    buffer.push_back('\0');
    const int fd = mkstemp(buffer.data());
    if (fd < 0) {
        reason = "cannot create a file beside " + path + ": " + std::strerror(errno);
        return "";
    }
    // Only the name is passed on; the empty file stays on disk to reserve it.
    close(fd);
    return buffer.data();
}

}  // namespace

// A reason is added after a colon, as in "Download done: 3 blocks". A failure without one reads
// "Download failed: no reason given", and a status other than the three named falls to the
// default.
std::string ResultLine(const std::string& action, const ModeResult& result) {
    const std::string why = result.reason.empty() ? "" : ": " + result.reason;
    switch (result.status) {
        case FLASHWICK_STATUS_DONE:
            return action + " done" + why;
        case FLASHWICK_STATUS_FAILED:
            return action + " failed" + (why.empty() ? ": no reason given" : why);
        case FLASHWICK_STATUS_CANCELLED:
            return action + " cancelled" + why;
        default:
            return action + " ended without a result from the mode" + why;
    }
}

// The library is given the address of host_ and, through host_data, of this object, so neither may
// move while it is loaded.
DownloadPlugin::DownloadPlugin(ModeHostUi& ui, SettingsStore& store) : ui_(ui), store_(store) {
    host_.struct_size = sizeof(flashwick_host);
    host_.api_version = FLASHWICK_API_VERSION;
    host_.host_data = this;
    host_.output = HostOutput;
    host_.message = HostMessage;
    host_.progress = HostProgress;
    host_.progress_end = HostProgressEnd;
    host_.ask_texts = HostAskTexts;
    host_.get_setting = HostGetSetting;
    host_.set_setting = HostSetSetting;
}

DownloadPlugin::~DownloadPlugin() {
    Unload();
}

// Clears the function pointers together with the handle, because after dlclose they may point into
// unmapped code. Calling it with nothing loaded does no harm.
void DownloadPlugin::Unload() {
    if (library_) dlclose(library_);
    library_ = nullptr;
    download_ = readTarget_ = nullptr;
    about_ = nullptr;
    description_.clear();
    name_.clear();
}

// Returns false so that Load can pass the refusal straight on. Since Unload runs first, message
// must not refer to name_ or description_, which it clears.
bool DownloadPlugin::Refuse(const std::string& message) {
    Unload();
    ShowMessage(message);
    return false;
}

bool DownloadPlugin::Load(const std::string& path, const std::string& name) {
    Unload();
    // RTLD_NOW makes unresolved functions fail here instead of in the middle of a download;
    // RTLD_LOCAL keeps the library's symbols from serving libraries loaded later.
    library_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library_) {
        const char* why = dlerror();
        return Refuse("Failed to load " + path + (why ? "\n" + std::string(why) : ""));
    }
    // Set before the first call into the library, which receives host_ there and can already ask
    // for settings; their section is built from name_.
    name_ = name;
    const std::string invalid = "Invalid Dll(" + path + ") for Flashwick2 ";
    auto version =
        reinterpret_cast<flashwick_api_version_fn>(dlsym(library_, "FlashwickApiVersion"));
    // The version must match exactly, and it is checked before any other entry point is called.
    if (!version || version(&host_) != FLASHWICK_API_VERSION) return Refuse(invalid);
    download_ = reinterpret_cast<flashwick_text_fn>(dlsym(library_, "Download"));
    // ReadTarget, AboutDll and GetDescription may be missing: their pointers are then null and the
    // matching actions do nothing. Only Download is required.
    readTarget_ = reinterpret_cast<flashwick_text_fn>(dlsym(library_, "ReadTarget"));
    about_ = reinterpret_cast<flashwick_about_fn>(dlsym(library_, "AboutDll"));
    if (auto describe = reinterpret_cast<flashwick_text_fn>(dlsym(library_, "GetDescription"))) {
        // The library answers by assigning to the empty text it is given; if it assigns nothing,
        // no description is printed.
        description_ = Call(describe, "").value;
        if (!description_.empty()) ui_.Output(description_);
    }
    if (!download_) return Refuse(invalid);
    return true;
}

// The pointers in text.c refer to this local object and hold only while entry runs, so the library
// must not keep them. Callers use just value and result of the returned text.
DownloadPlugin::Text DownloadPlugin::Call(flashwick_text_fn entry, const std::string& value) {
    Text text;
    text.value = value;
    text.c.struct_size = sizeof(flashwick_text);
    text.c.value = text.value.c_str();
    text.c.host_data = &text;
    text.c.assign = Assign;
    text.c.set_result = SetResult;
    text.c.host = &host_;
    // A Download, ReadTarget or About reached from one of the library's callbacks sees this flag
    // and returns at once.
    busy_ = true;
    entry(&text.c);
    busy_ = false;
    // Ends the progress display even if the library did not do so itself.
    ui_.ProgressEnd();
    return text;
}

// The new text is copied before the old one is replaced, so the library may pass a temporary
// buffer or even text->value. The pointer is set again because the string's storage may have
// changed.
void DownloadPlugin::Assign(flashwick_text* text, const char* value) {
    auto* self = static_cast<Text*>(text->host_data);
    self->value = TextOrEmpty(value);
    text->value = self->value.c_str();
}

// Each call replaces the result set before, so the last one counts.
void DownloadPlugin::SetResult(flashwick_text* text, int status, const char* reason) {
    auto* self = static_cast<Text*>(text->host_data);
    self->result = {status, TextOrEmpty(reason)};
}

ModeResult DownloadPlugin::Download(const std::string& file) {
    if (!download_ || busy_) return {};
    const ModeResult result = Call(download_, file).result;
    ui_.Output(ResultLine("Download", result));
    return result;
}

// The library reads into a temporary file, and only a finished read takes the place of the chosen
// file. After a failed or cancelled read the chosen file is as it was.
ModeResult DownloadPlugin::ReadTarget(const std::string& chosen) {
    if (!readTarget_ || busy_) return {};
    ModeResult result;
    const std::string temporary = TemporaryBeside(chosen, result.reason);
    if (temporary.empty()) {
        result.status = FLASHWICK_STATUS_FAILED;
    } else {
        result = Call(readTarget_, temporary).result;
        if (result.status == FLASHWICK_STATUS_DONE &&
            std::rename(temporary.c_str(), chosen.c_str()) != 0)
            result = {FLASHWICK_STATUS_FAILED,
                      "cannot replace " + chosen + ": " + std::strerror(errno)};
        // This also covers a failed rename, which has just turned the result into a failure.
        if (result.status != FLASHWICK_STATUS_DONE) unlink(temporary.c_str());
    }
    ui_.Output(ResultLine("Read Target", result));
    return result;
}

void DownloadPlugin::About() {
    if (!about_ || busy_) return;
    busy_ = true;
    about_();
    busy_ = false;
}

// The callbacks are plain C function pointers without an object; host_data, set in the
// constructor, leads back to it.
DownloadPlugin& DownloadPlugin::Of(const flashwick_host* host) {
    return *static_cast<DownloadPlugin*>(host->host_data);
}

void DownloadPlugin::HostOutput(const flashwick_host* host, const char* line) {
    Of(host).ui_.Output(TextOrEmpty(line));
}

void DownloadPlugin::HostMessage(const flashwick_host* host, const char* text) {
    Of(host).ui_.Message(TextOrEmpty(text));
}

int DownloadPlugin::HostProgress(const flashwick_host* host, const char* text, uint64_t done,
                                 uint64_t total) {
    return Of(host).ui_.Progress(TextOrEmpty(text), done, total) ? 1 : 0;
}

void DownloadPlugin::HostProgressEnd(const flashwick_host* host) {
    Of(host).ui_.ProgressEnd();
}

int DownloadPlugin::HostAskTexts(const flashwick_host* host, const char* title, int count,
                                 const char* const* labels, const char* const* initial,
                                 flashwick_take_text_fn take, void* context) {
    // A count of zero is accepted even without labels; initial may be null, and then the fields
    // start empty.
    if (count < 0 || (count > 0 && !labels) || !take) return 0;
    std::vector<std::string> names, values;
    for (int i = 0; i < count; ++i) {
        names.push_back(TextOrEmpty(labels[i]));
        values.push_back(initial ? TextOrEmpty(initial[i]) : "");
    }
    const auto answers = Of(host).ui_.AskTexts(TextOrEmpty(title), names, values);
    if (!answers) return 0;
    // Each pointer is valid only until this function returns, so take has to copy the text.
    // AskTexts must give an answer for every label, as they are read by index.
    for (int i = 0; i < count; ++i) take(context, i, (*answers)[i].c_str());
    return 1;
}

// A slash in the mode's name becomes a colon: "A/B" gives the section "Mode A:B".
std::string DownloadPlugin::SettingsSection() const {
    std::string section = "Mode " + name_;
    for (char& c : section)
        if (c == '/') c = ':';
    return section;
}

const char* DownloadPlugin::HostGetSetting(const flashwick_host* host, const char* key) {
    DownloadPlugin& self = Of(host);
    if (!IsSettingKey(key)) return nullptr;
    const auto value = self.store_.Read(self.SettingsSection(), key);
    if (!value) return nullptr;
    // The string is kept in the object so that the returned pointer outlives this call. The next
    // setting found overwrites it, so the library must copy what it wants to keep.
    self.handedOut_ = *value;
    return self.handedOut_.c_str();
}

void DownloadPlugin::HostSetSetting(const flashwick_host* host, const char* key,
                                    const char* value) {
    DownloadPlugin& self = Of(host);
    // An unacceptable key is ignored without a message, and a null value is written as empty text.
    if (IsSettingKey(key)) self.store_.Write(self.SettingsSection(), key, TextOrEmpty(value));
}

}  // namespace corvane
