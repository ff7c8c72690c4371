#include "shell/flashwick_start.h"

#include <cerrno>
#include <thread>

#include "common/show_message.h"
#include "shell/child_spawn.h"

namespace corvane {

namespace {

// The message of a failed start with the system's error code; "" shows
// nothing.
std::string LaunchFailureMessage(int error, const std::string& path) {
    switch (error) {
        case ENOMEM:
            return "The system is out of memory or resources.";
        case ENOENT:
            return path + " was not found ";
        case ENOTDIR:
            return "The specified path was not found";
        case ENOEXEC:
        case EACCES:
            return path + " is invalid ";
        default:
            return "";
    }
}

}  // namespace

bool StartFlashwick(const std::string& installDir) {
    const std::string path = installDir + "flashwick2";
    pid_t pid = 0;
    const int error = SpawnChild({path}, SpawnOptions{}, pid);
    if (error != 0) {
        const std::string message = LaunchFailureMessage(error, path);
        if (!message.empty()) ShowMessage(message);
        return false;
    }
    std::thread([pid] { WaitForChild(pid); }).detach();
    return true;
}

}  // namespace corvane
