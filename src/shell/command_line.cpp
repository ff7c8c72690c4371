#include "shell/command_line.h"

namespace corvane {

const char* const kUsage =
    "usage: corvane [--nosplash] [FILE]\n"
    "       corvane --build SOLUTION.esl|PROJECT.epj [--goal GOAL] [--yes]\n"
    "       corvane --version";
const char* const kVersionText = "Corvane 2.40";

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string& error) {
    CommandLine cl;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](const char* option) -> std::optional<std::string> {
            if (i + 1 >= args.size()) {
                error = std::string(option) + " needs a value";
                return std::nullopt;
            }
            return args[++i];
        };
        if (a == "--version") {
            cl.mode = CommandLine::Mode::Version;
        } else if (a == "--build") {
            auto v = value("--build");
            if (!v) return std::nullopt;
            cl.mode = CommandLine::Mode::Build;
            cl.file = *v;
        } else if (a == "--goal") {
            auto v = value("--goal");
            if (!v) return std::nullopt;
            cl.goal = *v;
        } else if (a == "--yes") {
            cl.answerYes = true;
        } else if (a == "--nosplash") {
            cl.splash = false;
        } else if (a.size() > 1 && a[0] == '-') {
            error = "unknown option " + a;
            return std::nullopt;
        } else if (cl.file.empty() && cl.mode == CommandLine::Mode::Gui) {
            cl.file = a;
        } else {
            error = "more than one file named";
            return std::nullopt;
        }
    }
    return cl;
}

}  // namespace corvane
