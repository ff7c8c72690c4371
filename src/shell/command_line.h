#pragma once
// Corvane's own command line: at most one file to open, plus the switches of
// the headless build. Parsed before any window exists.
#include <optional>
#include <string>
#include <vector>

namespace corvane {

struct CommandLine {
    enum class Mode { Gui, Version, Build };
    Mode mode = Mode::Gui;
    std::string file;            // file to open (GUI) or to build (--build)
    std::string goal = "build";  // --goal for --build
    bool answerYes = false;      // --yes: Yes/No questions of a headless run are answered Yes
    bool splash = true;          // --nosplash turns the splash screen off
};

// Parses argv (without the program name). On a bad command line returns
// nothing and sets error to the reason.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string& error);

extern const char* const kUsage;
extern const char* const kVersionText;

}  // namespace corvane
