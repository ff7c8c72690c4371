#pragma once
// The host's services as a mode uses them: remembered settings asked in one
// dialog, and the outcome reported to the host (which shows it in its
// Output pane).
#include <string>
#include <vector>

#include "download_api.h"

namespace flashwick {

// One remembered setting and its field in the dialog.
struct SettingField {
    const char* key;
    const char* label;
    std::string fallback;  // the value before the user ever chose one
};

// The remembered value of key, or fallback.
std::string Setting(const flashwick_host* host, const char* key, const char* fallback);

// Asks for the fields in one dialog filled with the remembered values; on
// OK remembers and returns the answers (in the order of fields), on Cancel
// returns nothing.
bool AskSettings(const flashwick_host* host, const char* title,
                 const std::vector<SettingField>& fields, std::vector<std::string>& answers);

// Reports the outcome of Download or ReadTarget.
void Report(flashwick_text* text, flashwick_status status, const std::string& reason);

}  // namespace flashwick
