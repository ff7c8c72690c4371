// The GDB server mode: programs an image through a GDB remote server over
// TCP by speaking the remote protocol itself, verifies it by reading it
// back, resets the target with a monitor command and detaches.
#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "download_api.h"
#include "gdb_server_settings.h"
#include "host_services.h"
#include "image_file.h"
#include "progress_worker.h"
#include "remote_target.h"

namespace {

using namespace flashwick;

// Set by FlashwickApiVersion and read by AboutDll, which gets no text argument to reach the host
// through; null until then. Only the pointer is kept, so the host structure must outlive its use
// there.
const flashwick_host* g_host = nullptr;

// Pads to at least eight digits, so 0x40000 gives "0x00040000"; wider values grow to 16 digits,
// which still fit text with prefix and terminator. ParseNumber can read the result back, as the
// default length in ReadTarget needs.
std::string Hex(uint64_t value) {
    char text[24];
    snprintf(text, sizeof text, "0x%08llx", static_cast<unsigned long long>(value));
    return text;
}

// Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is returned.
std::string BaseName(const std::string& path) {
    return path.substr(path.find_last_of('/') + 1);
}

// The first difference between what was written and what was read back.
std::string Mismatch(const Segment& segment, const std::vector<uint8_t>& read) {
    // Indexes read by the written size, so read must be at least as long; ReadMemory ensures that
    // by resizing to the requested count.
    for (size_t i = 0; i < segment.bytes.size(); ++i) {
        if (read[i] != segment.bytes[i]) {
            char text[96];
            snprintf(text, sizeof text, "wrote 0x%02x, read back 0x%02x", segment.bytes[i],
                     read[i]);
            return "verify failed at " + Hex(segment.address + i) + ": " + text;
        }
    }
    return "";
}

struct DownloadPlan {
    std::string server;
    std::string resetMonitor;  // empty: no reset
    Image image;
    int timeoutMs = 0;
};

// The outcome of work on the thread: an error, or nothing for success;
// serverSaid gets what the server printed for the reset command.
std::string Program(const DownloadPlan& plan, WorkControl& control, std::string& serverSaid) {
    // The early returns ahead of the detach step rely on its destructor to close the socket.
    RemoteTarget target(control, plan.timeoutMs);
    control.SetStage("Connecting to " + plan.server, 0);
    if (!target.Open(plan.server)) return target.error();
    control.SetStage("Writing", plan.image.TotalBytes());
    for (const auto& segment : plan.image.segments)
        if (!target.WriteMemory(segment.address, segment.bytes, control)) return target.error();
    // Reading starts after all segments are written, so a later segment that overlaps an earlier
    // one with other bytes shows up as a mismatch too.
    control.SetStage("Verifying", plan.image.TotalBytes());
    std::string failure;
    for (const auto& segment : plan.image.segments) {
        std::vector<uint8_t> read;
        // A cancel must come back as plain kCancelled, because Finish compares the whole string; a
        // prefix would turn it into a failure.
        if (!target.ReadMemory(segment.address, segment.bytes.size(), read, control))
            return target.error() == kCancelled ? kCancelled : "verify failed: " + target.error();
        failure = Mismatch(segment, read);
        if (!failure.empty()) break;
    }
    // A failed verify still lets the target go, unreset: the written image is bad.
    if (failure.empty() && !plan.resetMonitor.empty()) {
        control.SetStage("Resetting", 0);
        if (!target.Monitor(plan.resetMonitor)) return target.error();
        serverSaid = target.consoleOutput();
    }
    control.SetStage("Detaching", 0);
    // A failed detach counts only when the verify passed; otherwise the mismatch is what the user
    // gets to see.
    if (!target.Detach() && failure.empty()) return target.error();
    return failure;
}

// Reads the settings into a plan; false with the reason otherwise.
bool Plan(const std::vector<std::string>& answers, const std::string& path, DownloadPlan& plan,
          std::string& error) {
    // The indexes follow the order of DownloadFields. The server text is passed on unchecked,
    // since Connect splits and checks it.
    plan.server = answers[0];
    auto binAddress = ParseNumber(answers[1]);
    auto reset = ResetMonitorCommand(answers[2]);
    // The first bad answer sets the message. The load address must parse even when the image is an
    // ELF file, and the core is only checked here, not stored in the plan.
    if (!binAddress) {
        error = "the load address \"" + answers[1] + "\" is no number";
    } else if (!reset) {
        error = "the reset command \"" + answers[2] + "\" is no \"monitor ...\" command";
    } else if (!CoreCodeMemory(answers[3])) {
        error = "unknown core \"" + answers[3] + "\"";
    } else {
        // Reading the file comes last, after the cheap checks. ReadImage reports through
        // image.error, and an empty error means the plan can be used.
        plan.resetMonitor = *reset;
        plan.image = ReadImage(path, *binAddress);
        error = plan.image.error;
    }
    return error.empty();
}

// Turns the failure string into one of three statuses: kCancelled itself, other text for an error,
// empty for success. The success text is used only in the last case, so callers may build it
// before they know the outcome.
void Finish(flashwick_text* text, const std::string& failure, const std::string& success) {
    if (failure == kCancelled) {
        Report(text, FLASHWICK_STATUS_CANCELLED, "GDB Server: cancelled");
    } else if (!failure.empty()) {
        Report(text, FLASHWICK_STATUS_FAILED, "GDB Server: " + failure);
    } else {
        Report(text, FLASHWICK_STATUS_DONE, "GDB Server: " + success);
    }
}

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error) {
    // Not blocking: a FIFO without a reader fails instead of hanging the host.
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, 0666);
    size_t done = 0;
    // write may take only part of the data, so done moves on by what was accepted; an interrupted
    // call is repeated.
    while (fd >= 0 && done < bytes.size()) {
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    // fsync runs only after every byte was accepted, and brings out write errors the system had
    // put off.
    bool ok = fd >= 0 && done == bytes.size() && fsync(fd) == 0;
    if (!ok) error = "cannot write " + path + ": " + strerror(errno);
    // close runs even after a failure, to release fd, but its error is reported only if all went
    // well before, so the first reason stays.
    if (fd >= 0 && close(fd) != 0 && ok) {
        error = "cannot write " + path + ": " + strerror(errno);
        ok = false;
    }
    return ok;
}

}  // namespace

extern "C" {

FLASHWICK_EXPORT uint32_t FlashwickApiVersion(const flashwick_host* host) {
    g_host = host;
    return FLASHWICK_API_VERSION;
}

FLASHWICK_EXPORT void GetDescription(flashwick_text* text) {
    text->assign(text,
                 "GDB Server: programs .elf, .bin and .hex images through a GDB remote "
                 "server over TCP, verifies them and resets the board");
}

FLASHWICK_EXPORT void Download(flashwick_text* text) {
    const flashwick_host* host = text->host;
    std::vector<std::string> answers;
    if (!AskSettings(host, "GDB Server Download", DownloadFields(), answers)) {
        Finish(text, kCancelled, "");
        return;
    }
    std::string path = text->value != nullptr ? text->value : "";
    DownloadPlan plan;
    plan.timeoutMs = NetworkTimeoutMs(host);
    std::string failure, serverSaid;
    WorkControl control;
    if (Plan(answers, path, plan, failure)) {
        std::string line = "GDB Server: writing " + BaseName(path) + " (" +
                           std::to_string(plan.image.TotalBytes()) + " bytes in " +
                           std::to_string(plan.image.segments.size()) + " segments) through " +
                           plan.server;
        host->output(host, line.c_str());
        // The lambda sets failure and serverSaid by reference and both are read right after, so
        // the work must be over when RunWithProgress returns.
        RunWithProgress(host, control,
                        [&](WorkControl& c) { failure = Program(plan, c, serverSaid); });
    }
    // Trailing line ends of the server's output would break up the result message. The cast is
    // needed because isspace is undefined for negative char values.
    while (!serverSaid.empty() && isspace(static_cast<unsigned char>(serverSaid.back())))
        serverSaid.pop_back();
    std::string reset = plan.resetMonitor.empty() ? "not reset" : "reset";
    if (!serverSaid.empty()) reset += " (the server said: " + serverSaid + ")";
    Finish(text, failure,
           BaseName(path) + " written (" + std::to_string(plan.image.TotalBytes()) +
               " bytes), verified and " + reset + " at " + plan.server);
}

FLASHWICK_EXPORT void ReadTarget(flashwick_text* text) {
    const flashwick_host* host = text->host;
    // An unset core falls back to the dialog's default, kestrel: 262144 bytes, offered as
    // "0x00040000". An unknown core gives 0, which the length check below turns down unless the
    // user changes it.
    auto code = CoreCodeMemory(Setting(host, "core", DownloadFields()[3].fallback.c_str()));
    std::vector<std::string> answers;
    if (!AskSettings(host, "GDB Server Read Target", ReadFields(Hex(code.value_or(0))), answers)) {
        Finish(text, kCancelled, "");
        return;
    }
    auto start = ParseNumber(answers[1]);
    auto length = ParseNumber(answers[2]);
    std::string failure;
    WorkControl control;
    std::vector<uint8_t> bytes;
    if (!start || !length || *length == 0) {
        failure = "the start address and a length above 0 must be numbers";
    } else {
        int timeoutMs = NetworkTimeoutMs(host);
        RunWithProgress(host, control, [&](WorkControl& c) {
            RemoteTarget target(c, timeoutMs);
            c.SetStage("Reading", *length);
            // The chain stops at the first step that fails, and error() then holds that step's
            // reason.
            if (!target.Open(answers[0]) || !target.ReadMemory(*start, *length, bytes, c) ||
                !target.Detach())
                failure = target.error();
        });
    }
    std::string path = text->value != nullptr ? text->value : "";
    // Only a complete read creates or truncates the file; WriteFile puts its own error into
    // failure.
    if (failure.empty()) WriteFile(path, bytes, failure);
    Finish(text, failure,
           std::to_string(bytes.size()) + " bytes from " + Hex(start.value_or(0)) + " read into " +
               BaseName(path));
}

FLASHWICK_EXPORT void AboutDll(void) {
    if (g_host == nullptr) return;
    g_host->message(
        g_host,
        "GDB Server download mode\n\n"
        "Connects to a GDB remote server over TCP (a debug probe's server, or QEMU started "
        "with -gdb tcp::PORT) and writes the image into the target's memory: an ELF file by "
        "its loadable segments, a .bin file at the load address, a .hex file by its records. "
        "Every byte is read back and compared, then the reset command runs (a \"monitor\" "
        "command of the server) and the target is let go.\n\n"
        "Read Target reads an address range into a file.\n\n"
        "Each network step waits at most 5 seconds; Cancel stops at the next packet.");
}

}  // extern "C"
