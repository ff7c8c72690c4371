#pragma once
// A headless Flashwick2 host for the shipped download modes: it loads a
// module from the program's SBin folder as the downloader does, records the
// Output pane and messages, answers dialogs from a table, keeps settings in
// a map and counts progress calls, pressing Cancel when told to.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <string>
#include <vector>

#define FLASHWICK_HOST
#include "download_api.h"

namespace flashwick::test {

class ModeTestHost {
  public:
    std::vector<std::string> output;
    std::vector<std::string> messages;
    // Answers of ask_texts in turn; a missing answer is Cancel. An answer
    // gives every field's value; fields it lacks keep what they were filled with.
    std::deque<std::map<int, std::string>> answers;
    std::vector<std::vector<std::string>> askedInitial;  // what each dialog was filled with
    std::map<std::string, std::string> settings;
    int progressCalls = 0;
    int progressEnds = 0;
    int cancelAtProgressCall = -1;  // the call that returns Cancel (-1: never)
    std::vector<std::string> progressTexts;

    ModeTestHost() {
        host_.struct_size = sizeof host_;
        host_.api_version = FLASHWICK_API_VERSION;
        host_.host_data = this;
        host_.output = [](const flashwick_host* h, const char* line) {
            Self(h).output.push_back(line);
        };
        host_.message = [](const flashwick_host* h, const char* text) {
            Self(h).messages.push_back(text);
        };
        host_.progress = [](const flashwick_host* h, const char* text, uint64_t, uint64_t) {
            ModeTestHost& self = Self(h);
            if (self.progressTexts.empty() || self.progressTexts.back() != text)
                self.progressTexts.push_back(text);
            return ++self.progressCalls == self.cancelAtProgressCall ? 0 : 1;
        };
        host_.progress_end = [](const flashwick_host* h) { ++Self(h).progressEnds; };
        host_.ask_texts = [](const flashwick_host* h, const char*, int count, const char* const*,
                             const char* const* initial, flashwick_take_text_fn take,
                             void* context) {
            ModeTestHost& self = Self(h);
            std::vector<std::string> filled;
            for (int i = 0; i < count; ++i) filled.push_back(initial[i] ? initial[i] : "");
            self.askedInitial.push_back(filled);
            if (self.answers.empty()) return 0;
            for (auto& [index, value] : self.answers.front()) filled.at(index) = value;
            self.answers.pop_front();
            for (int i = 0; i < count; ++i) take(context, i, filled[i].c_str());
            return 1;
        };
        host_.get_setting = [](const flashwick_host* h, const char* key) -> const char* {
            auto& settings = Self(h).settings;
            auto found = settings.find(key);
            return found == settings.end() ? nullptr : found->second.c_str();
        };
        host_.set_setting = [](const flashwick_host* h, const char* key, const char* value) {
            Self(h).settings[key] = value;
        };
    }
    ModeTestHost(const ModeTestHost&) = delete;
    ModeTestHost& operator=(const ModeTestHost&) = delete;

    const flashwick_host* host() const { return &host_; }

  private:
    static ModeTestHost& Self(const flashwick_host* h) {
        return *static_cast<ModeTestHost*>(h->host_data);
    }
    flashwick_host host_{};
};

// The outcome of one call with a text argument.
struct CallResult {
    int status = FLASHWICK_STATUS_NONE;
    std::string reason;
    std::string value;
};

// A mode module loaded from bin/SBin, its version export called first.
class LoadedMode {
  public:
    LoadedMode(const std::string& name, ModeTestHost& host) : host_(host) {
        std::string path = std::string(CORVANE_BIN_DIR) + "/SBin/" + name + ".so";
        handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle_ == nullptr) {
            ADD_FAILURE() << "cannot load " << path << ": " << dlerror();
            return;
        }
        auto version = Export<flashwick_api_version_fn>("FlashwickApiVersion");
        EXPECT_TRUE(version != nullptr && version(host.host()) == FLASHWICK_API_VERSION);
    }
    ~LoadedMode() {
        if (handle_ != nullptr) dlclose(handle_);
    }
    LoadedMode(const LoadedMode&) = delete;
    LoadedMode& operator=(const LoadedMode&) = delete;

    bool loaded() const { return handle_ != nullptr; }

    template <typename F>
    F Export(const char* name) const {
        return handle_ == nullptr ? nullptr : reinterpret_cast<F>(dlsym(handle_, name));
    }

    // Calls a text export (Download, ReadTarget, GetDescription) with value.
    CallResult Call(const char* exportName, const std::string& value) {
        auto function = Export<flashwick_text_fn>(exportName);
        CallResult result;
        if (function == nullptr) {
            ADD_FAILURE() << exportName << " is not exported";
            return result;
        }
        Text text(host_, value, result);
        function(&text.text);
        result.value = text.value;
        return result;
    }

  private:
    struct Text {
        Text(ModeTestHost& host, const std::string& initial, CallResult& result)
            : value(initial), result(result) {
            text.struct_size = sizeof text;
            text.value = value.c_str();
            text.host_data = this;
            text.host = host.host();
            text.assign = [](flashwick_text* t, const char* v) {
                Text& self = *static_cast<Text*>(t->host_data);
                self.value = v;
                t->value = self.value.c_str();
            };
            text.set_result = [](flashwick_text* t, int status, const char* reason) {
                Text& self = *static_cast<Text*>(t->host_data);
                self.result.status = status;
                self.result.reason = reason ? reason : "";
            };
        }
        flashwick_text text{};
        std::string value;
        CallResult& result;
    };

    ModeTestHost& host_;
    void* handle_ = nullptr;
};

}  // namespace flashwick::test
