/*
 * Flashwick2 download plug-ins ("modes").
 *
 * A mode is a shared library (".so") in the folder "SBin" beside the
 * flashwick2 program, or in a folder below it. The user picks one mode at a
 * time; Flashwick2 loads it and calls it to send the file shown in the
 * active viewer window to a target board, to read from the board into a
 * file, and to show the mode's own information.
 *
 * This header is the whole interface. It is plain C; the exports use the C
 * calling convention and must be visible (build with -fvisibility=hidden and
 * the declarations below keep exactly these names exported).
 *
 * Exports, looked up by name, in the order the host calls them:
 *
 *   FlashwickApiVersion required. Called first, right after the library was
 *                       loaded, with the host's services. Return
 *                       FLASHWICK_API_VERSION as this header defines it. A
 *                       library without this export, or returning another
 *                       version, is refused and none of its other exports
 *                       is called. The plug-in may keep the host pointer:
 *                       it stays valid until the library is unloaded (this
 *                       is how AboutDll, which takes no argument, reaches
 *                       the host).
 *
 *   GetDescription      optional. Called once after FlashwickApiVersion:
 *                       give the mode's description a value with
 *                       text->assign(). The host shows it as plain text.
 *
 *   Download            required (a library without it is refused). Called
 *                       for "Download to Target" with text->value holding
 *                       the full path of the file the user is viewing.
 *                       Transfer it to the target, then report the outcome
 *                       with text->set_result(); the host writes it to its
 *                       Output pane.
 *
 *   AboutDll            optional. Show the mode's own information (for
 *                       example with host->message()).
 *
 *   ReadTarget          optional. Called for "Read Target" with text->value
 *                       holding the full path of the file to write. Read
 *                       from the target into that file and report with
 *                       text->set_result(). The file may be a temporary one
 *                       the host puts in place of the user's choice only on
 *                       success: write nothing else.
 *
 * Every call is made on the host's user-interface thread, and every host
 * service must be called on that thread too, from inside a call the host
 * made. The window does not paint while a call runs: a plug-in that works
 * for more than a moment does the work on a thread of its own and meanwhile
 * calls host->progress() from the calling thread, which keeps the window
 * painting and tells it when the user pressed Cancel.
 *
 * All texts are NUL-terminated UTF-8. The host copies every text it is
 * given; texts it hands out stay valid until the next call of a host
 * service. Members may be added at the end of the structures in later
 * versions; struct_size tells how large the host built them.
 */
#ifndef FLASHWICK_DOWNLOAD_API_H
#define FLASHWICK_DOWNLOAD_API_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define FLASHWICK_API_VERSION 1

#if defined(_WIN32)
#define FLASHWICK_EXPORT __declspec(dllexport)
#else
#define FLASHWICK_EXPORT __attribute__((visibility("default")))
#endif

/* Outcomes a plug-in reports with set_result(). */
enum flashwick_status {
    FLASHWICK_STATUS_NONE = 0,     /* nothing reported (the host's initial value) */
    FLASHWICK_STATUS_DONE = 1,     /* the transfer succeeded */
    FLASHWICK_STATUS_FAILED = 2,   /* it failed; the reason says why */
    FLASHWICK_STATUS_CANCELLED = 3 /* the user stopped it */
};

typedef struct flashwick_host flashwick_host;

/* Receives one answer of ask_texts(): the value of field index. */
typedef void (*flashwick_take_text_fn)(void* context, int index, const char* value);

/* The host's services, valid from FlashwickApiVersion until unloading. */
struct flashwick_host {
    uint32_t struct_size; /* sizeof(flashwick_host) as the host built it */
    uint32_t api_version; /* FLASHWICK_API_VERSION of the host */
    void* host_data;      /* the host's; leave it alone */

    /* Appends one line to the host's Output pane. */
    void (*output)(const flashwick_host* host, const char* line);

    /* Shows a message box and waits for OK. */
    void (*message)(const flashwick_host* host, const char* text);

    /* Shows (the first call) or updates a progress window with a Cancel
     * button, showing text and done of total (total 0: progress unknown),
     * and lets the window paint and take input. Returns 0 once the user
     * pressed Cancel, 1 otherwise. Call it at least every 100 ms while
     * working. */
    int (*progress)(const flashwick_host* host, const char* text, uint64_t done, uint64_t total);

    /* Closes the progress window, if one is shown. */
    void (*progress_end)(const flashwick_host* host);

    /* Asks for count texts in one dialog titled title, one labelled field
     * each, filled with initial[i] (NULL entries: empty). On OK calls
     * take(context, i, value) for every field and returns 1; returns 0 when
     * the user cancelled (take is not called). */
    int (*ask_texts)(const flashwick_host* host, const char* title, int count,
                     const char* const* labels, const char* const* initial,
                     flashwick_take_text_fn take, void* context);

    /* This mode's own settings, kept by the host from run to run under the
     * mode's name. get_setting gives NULL for a key never set. Keys are
     * plain names (letters, digits, "_"). */
    const char* (*get_setting)(const flashwick_host* host, const char* key);
    void (*set_setting)(const flashwick_host* host, const char* key, const char* value);
};

/* The text argument of GetDescription, Download and ReadTarget. */
typedef struct flashwick_text flashwick_text;
struct flashwick_text {
    uint32_t struct_size; /* sizeof(flashwick_text) as the host built it */
    const char* value;    /* the current text; assign() changes it */
    void* host_data;      /* the host's; leave it alone */

    /* Gives the text a new value (copied by the host). */
    void (*assign)(flashwick_text* text, const char* value);

    /* Reports the outcome of Download or ReadTarget: a flashwick_status and
     * a short reason or summary (may be NULL), shown as plain text. */
    void (*set_result)(flashwick_text* text, int status, const char* reason);

    const flashwick_host* host; /* the same services FlashwickApiVersion got */
};

typedef uint32_t (*flashwick_api_version_fn)(const flashwick_host* host);
typedef void (*flashwick_text_fn)(flashwick_text* text);
typedef void (*flashwick_about_fn)(void);

#ifndef FLASHWICK_HOST
FLASHWICK_EXPORT uint32_t FlashwickApiVersion(const flashwick_host* host);
FLASHWICK_EXPORT void GetDescription(flashwick_text* text);
FLASHWICK_EXPORT void Download(flashwick_text* text);
FLASHWICK_EXPORT void AboutDll(void);
FLASHWICK_EXPORT void ReadTarget(flashwick_text* text);
#endif

#ifdef __cplusplus
}
#endif

#endif /* FLASHWICK_DOWNLOAD_API_H */
