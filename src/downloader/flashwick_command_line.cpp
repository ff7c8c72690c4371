#include "downloader/flashwick_command_line.h"

namespace corvane {

std::optional<FlashwickCommandLine> ParseFlashwickCommandLine(const std::vector<std::string>& args,
                                                              std::string& error) {
    FlashwickCommandLine line;
    bool options = true;
    bool haveFile = false;
    for (const std::string& arg : args) {
        if (options && arg == "--") {
            options = false;
        } else if (options && arg == "--version") {
            line.version = true;
        } else if (options && arg.size() > 1 && arg[0] == '-') {
            error = "unknown option " + arg;
            return std::nullopt;
        } else if (haveFile) {
            error = "more than one file: " + arg;
            return std::nullopt;
        } else {
            line.file = arg;
            haveFile = true;
        }
    }
    return line;
}

}  // namespace corvane
