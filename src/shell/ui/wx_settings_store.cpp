#include "shell/ui/wx_settings_store.h"

#include <wx/app.h>
#include <wx/fileconf.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <filesystem>

#include "common/atomic_file.h"
#include "common/text_util.h"
#include "common/user_folders.h"

namespace corvane {

namespace fs = std::filesystem;

namespace {

wxString Wx(const std::string& s) {
    return wxString::FromUTF8(s.c_str());
}
std::string Std(const wxString& s) {
    return std::string(s.utf8_str());
}

}  // namespace

std::optional<std::string> ReadSettingsFile(const std::string& path) {
    std::error_code ec;
    if (!fs::exists(path, ec) && !ec) return std::string();
    std::string bytes;
    if (!fs::is_regular_file(path, ec) || !ReadWholeFile(path, bytes)) return std::nullopt;
    return bytes;
}

std::string WxSettingsStore::UserStorePath(const std::string& application,
                                           const std::string& profile) {
    fs::path base = UserBaseFolder("XDG_CONFIG_HOME", ".config");
    return (base / "Orrinex" / application / (profile + ".ini")).string();
}

WxSettingsStore::WxSettingsStore(const std::string& path, const SettingsFileReader& read)
    : path_(path) {
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    const std::optional<std::string> bytes = read(path);
    readOnly_ = !bytes;
    // A damaged file must not open message boxes: wxFileConfig reports odd
    // lines through logging and its own asserts, both silenced while parsing.
    wxLogNull quietWhileParsing;
    wxAssertHandler_t previousAssertHandler = wxSetAssertHandler(nullptr);
    // Parsed from the very bytes that were read: a file replaced or failing
    // between a check and the read cannot slip in.
    const std::string text = bytes.value_or("");
    wxMemoryInputStream in(text.data(), text.size());
    config_ = std::make_unique<wxFileConfig>(in);
    wxSetAssertHandler(previousAssertHandler);
    config_->SetExpandEnvVars(false);
    // wxFileConfig would rewrite the file in place of this store's own
    // atomic writes when it is destroyed.
    config_->DisableAutoSave();
}

WxSettingsStore::~WxSettingsStore() {
    Flush();
}

void WxSettingsStore::SetFlushScheduler(std::function<void()> requestFlush) {
    requestFlush_ = std::move(requestFlush);
}

void WxSettingsStore::FlushAfterEachEvent() {
    SetFlushScheduler([this, alive = std::weak_ptr<bool>(alive_)] {
        wxTheApp->CallAfter([this, alive] {
            if (alive.lock()) Flush();
        });
    });
}

void WxSettingsStore::Changed() {
    changed_ = true;
    if (flushRequested_ || !requestFlush_) return;
    flushRequested_ = true;
    requestFlush_();
}

void WxSettingsStore::Flush() {
    flushRequested_ = false;
    if (readOnly_ || !changed_) return;
    wxMemoryOutputStream out;
    if (!config_->Save(out, wxConvUTF8)) return;
    std::string bytes(out.GetLength(), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    // A settings file that is a link stays one: the new file replaces the
    // file it points to. A failed write is retried at the next flush.
    std::error_code ec;
    const fs::path target = fs::weakly_canonical(path_, ec);
    if (WriteFileAtomically(ec ? path_ : target.string(), bytes)) changed_ = false;
}

std::string WxSettingsStore::FindGroup(const std::string& section) const {
    if (config_->HasGroup(Wx("/" + section))) return section;
    config_->SetPath("/");
    wxString name;
    long cookie = 0;
    for (bool more = config_->GetFirstGroup(name, cookie); more;
         more = config_->GetNextGroup(name, cookie)) {
        if (EqualsNoCase(Std(name), section)) return Std(name);
    }
    return section;
}

std::string WxSettingsStore::FindEntry(const std::string& group, const std::string& entry) const {
    config_->SetPath(Wx("/" + group));
    if (config_->HasEntry(Wx(entry))) return entry;
    wxString name;
    long cookie = 0;
    for (bool more = config_->GetFirstEntry(name, cookie); more;
         more = config_->GetNextEntry(name, cookie)) {
        if (EqualsNoCase(Std(name), entry)) return Std(name);
    }
    return entry;
}

std::optional<std::string> WxSettingsStore::Read(const std::string& section,
                                                 const std::string& entry) {
    std::string group = FindGroup(section);
    std::string key = FindEntry(group, entry);
    config_->SetPath("/");
    wxString value;
    if (!config_->Read(Wx("/" + group + "/" + key), &value)) return std::nullopt;
    return Std(value);
}

void WxSettingsStore::Write(const std::string& section, const std::string& entry,
                            const std::string& value) {
    if (Read(section, entry) == value) return;
    std::string group = FindGroup(section);
    std::string key = FindEntry(group, entry);
    config_->SetPath("/");
    config_->Write(Wx("/" + group + "/" + key), Wx(value));
    Changed();
}

void WxSettingsStore::DeleteSection(const std::string& section) {
    config_->SetPath("/");
    if (config_->DeleteGroup(Wx("/" + FindGroup(section)))) Changed();
}

}  // namespace corvane
