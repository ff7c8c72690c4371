#pragma once
// The files of a Tessel bare-metal C project, written for one core.
#include <string>
#include <vector>

#include "wizard_support.h"

namespace corvane::wizard {

struct ProjectFile {
    std::string name;
    std::string text;
};

inline constexpr const char* kStartupFile = "start.S";
inline constexpr const char* kMainFile = "main.c";
inline constexpr const char* kUartFile = "uart.c";
inline constexpr const char* kBoardHeader = "board.h";

// The link script's name for the core: "<core>.ld".
std::string LinkScriptName(const CoreBoard& core);

// Every file of the project, in the order they are written.
std::vector<ProjectFile> BareMetalFiles(const CoreBoard& core, const std::string& stem);

}  // namespace corvane::wizard
