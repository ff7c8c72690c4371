#pragma once
// The Tessel cores a project can target, in the order every list offers them.
#include <span>
#include <string>
#include <string_view>

namespace corvane {

struct ProcessorCore {
    std::string_view name;            // as stored in a project's Core key
    std::string_view objectFormat;    // objcopy -I format; empty = objcopy's default
    std::string_view debuggerPrompt;  // the prompt the core's debugger prints
};

std::span<const ProcessorCore> ProcessorCores();

// The core of that name, letter case included (what the debugger start needs),
// or nullptr.
const ProcessorCore* FindCoreExact(std::string_view name);
// The core of that name in any letter case (what the Makefile generator needs),
// or nullptr.
const ProcessorCore* FindCoreNoCase(std::string_view name);

// Prefix of the core's toolchain programs: the core name followed by "-elf-".
std::string ToolchainPrefix(std::string_view core);

}  // namespace corvane
