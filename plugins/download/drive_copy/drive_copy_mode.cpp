// The drive copy mode: programs a board whose probe shows a drag-and-drop
// drive by copying the image into the drive's folder.
#include "download_api.h"
#include "drive_copy.h"
#include "host_services.h"
#include "progress_worker.h"

namespace {

using namespace flashwick;

const flashwick_host* g_host = nullptr;

const std::vector<SettingField>& Fields() {
    static const std::vector<SettingField> fields = {
        {"drive_folder", "Folder of the board's drive", ""},
    };
    return fields;
}

}  // namespace

extern "C" {

FLASHWICK_EXPORT uint32_t FlashwickApiVersion(const flashwick_host* host) {
    g_host = host;
    return FLASHWICK_API_VERSION;
}

FLASHWICK_EXPORT void GetDescription(flashwick_text* text) {
    text->assign(text, "Drive Copy: copies the image onto the board's drag-and-drop drive");
}

FLASHWICK_EXPORT void Download(flashwick_text* text) {
    const flashwick_host* host = text->host;
    std::vector<std::string> answers;
    if (!AskSettings(host, "Drive Copy", Fields(), answers)) {
        Report(text, FLASHWICK_STATUS_CANCELLED, "Drive Copy: cancelled");
        return;
    }
    std::string image = text->value != nullptr ? text->value : "";
    std::string failure;
    WorkControl control;
    std::string line = "Drive Copy: copying " + image + " to " + answers[0];
    host->output(host, line.c_str());
    RunWithProgress(host, control,
                    [&](WorkControl& c) { failure = CopyToDrive(image, answers[0], c); });
    if (failure == kCancelled) {
        Report(text, FLASHWICK_STATUS_CANCELLED, "Drive Copy: cancelled");
    } else if (!failure.empty()) {
        Report(text, FLASHWICK_STATUS_FAILED, "Drive Copy: " + failure);
    } else {
        Report(text, FLASHWICK_STATUS_DONE,
               "Drive Copy: " + image + " copied to " + answers[0] + " and verified");
    }
}

FLASHWICK_EXPORT void AboutDll(void) {
    if (g_host == nullptr) return;
    g_host->message(g_host,
                    "Drive Copy download mode\n\n"
                    "Boards whose debug probe shows a USB drive are programmed by copying the "
                    "image onto that drive. The copy is written under a temporary name, synced, "
                    "given the image's name and read back to check it.\n\n"
                    "The drive's folder is asked at every download, filled with the last one.");
}

}  // extern "C"
