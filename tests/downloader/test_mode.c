/* A download mode for the host's tests, built in variants (see
 * CMakeLists.txt). What it does is steered by its own settings, so a test
 * sets them in the host's store before it calls the mode:
 *   record   a file that Download and ReadTarget write the path they got to
 *   status   the flashwick_status to report (default: done)
 *   reason   the reason to report with it
 *   ask      "1": Download first asks for two texts and keeps the answers
 *            as the settings answer0 and answer1
 *   progress "1": Download reports progress until done or cancelled */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "download_api.h"

static const flashwick_host* host;

static const char* setting(const char* key) {
    return host->get_setting(host, key);
}

static int status_setting(void) {
    const char* status = setting("status");
    return status ? atoi(status) : FLASHWICK_STATUS_DONE;
}

/* The reason is read last: a text the host hands out lasts only until the
 * next host call. */
static void report(flashwick_text* text) {
    const int status = status_setting();
    text->set_result(text, status, setting("reason"));
}

static void record(const char* what, const char* path) {
    const char* file = setting("record");
    if (!file) return;
    FILE* out = fopen(file, "a");
    if (!out) return;
    fprintf(out, "%s %s\n", what, path);
    fclose(out);
}

#ifdef FW_VERSION
FLASHWICK_EXPORT uint32_t FlashwickApiVersion(const flashwick_host* h) {
    host = h;
    return FW_VERSION;
}
#endif

#ifdef FW_DESCRIBE
FLASHWICK_EXPORT void GetDescription(flashwick_text* text) {
    if (!host) host = text->host;
    text->assign(text, "Test mode <b>%s</b> for the host");
}
#endif

#ifdef FW_DOWNLOAD
static void keep_answer(void* context, int index, const char* value) {
    (void)context;
    host->set_setting(host, index == 0 ? "answer0" : "answer1", value);
}

static int ask(void) {
    const char* labels[] = {"Server address", "Load address"};
    const char* initial[] = {setting("answer0"), NULL};
    return host->ask_texts(host, "Test mode settings", 2, labels, initial, keep_answer, NULL);
}

static int run_progress(void) {
    for (uint64_t done = 0; done <= 10; ++done)
        if (!host->progress(host, "Writing", done, 10)) return 0;
    host->progress_end(host);
    return 1;
}

FLASHWICK_EXPORT void Download(flashwick_text* text) {
    const char* flag = setting("ask");
    if (flag && strcmp(flag, "1") == 0 && !ask()) {
        text->set_result(text, FLASHWICK_STATUS_CANCELLED, "no settings");
        return;
    }
    flag = setting("progress");
    if (flag && strcmp(flag, "1") == 0 && !run_progress()) {
        text->set_result(text, FLASHWICK_STATUS_CANCELLED, "stopped by the user");
        return;
    }
    record("Download", text->value);
    host->output(host, "writing the image");
    report(text);
}
#endif

#ifdef FW_READ
FLASHWICK_EXPORT void ReadTarget(flashwick_text* text) {
    record("ReadTarget", text->value);
    FILE* out = fopen(text->value, "wb");
    if (out) {
        fputs("bytes read from the target\n", out);
        fclose(out);
    }
    report(text);
}
#endif

#ifdef FW_ABOUT
FLASHWICK_EXPORT void AboutDll(void) {
    host->message(host, "About the test mode");
}
#endif
