#include "host_services.h"

namespace flashwick {

std::string Setting(const flashwick_host* host, const char* key, const char* fallback) {
    const char* value = host->get_setting(host, key);
    return value != nullptr ? value : fallback;
}

bool AskSettings(const flashwick_host* host, const char* title,
                 const std::vector<SettingField>& fields, std::vector<std::string>& answers) {
    std::vector<std::string> remembered;
    std::vector<const char*> labels, initial;
    for (const auto& field : fields)
        remembered.push_back(Setting(host, field.key, field.fallback.c_str()));
    for (size_t i = 0; i < fields.size(); ++i) {
        labels.push_back(fields[i].label);
        initial.push_back(remembered[i].c_str());
    }
    answers = remembered;
    auto take = [](void* context, int index, const char* value) {
        auto* out = static_cast<std::vector<std::string>*>(context);
        if (index >= 0 && static_cast<size_t>(index) < out->size() && value != nullptr)
            (*out)[static_cast<size_t>(index)] = value;
    };
    if (!host->ask_texts(host, title, static_cast<int>(fields.size()), labels.data(),
                         initial.data(), take, &answers)) {
        return false;
    }
    for (size_t i = 0; i < fields.size(); ++i)
        host->set_setting(host, fields[i].key, answers[i].c_str());
    return true;
}

void Report(flashwick_text* text, flashwick_status status, const std::string& reason) {
    text->set_result(text, status, reason.c_str());
}

}  // namespace flashwick
