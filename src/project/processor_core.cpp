#include "project/processor_core.h"

#include <array>

#include "common/text_util.h"

namespace corvane {

namespace {
constexpr std::array<ProcessorCore, 4> kCores{{
    {"kestrel", "elf32-kestrel", "(kestrel-gdb)"},
    {"merlin", "elf32-merlin", "(merlin-gdb)"},
    {"osprey", "", "(osprey-gdb)"},
    {"condor", "elf64-condor", "(condor-gdb)"},
}};
}  // namespace

std::span<const ProcessorCore> ProcessorCores() {
    return kCores;
}

const ProcessorCore* FindCoreExact(std::string_view name) {
    for (const auto& core : kCores)
        if (core.name == name) return &core;
    return nullptr;
}

const ProcessorCore* FindCoreNoCase(std::string_view name) {
    for (const auto& core : kCores)
        if (EqualsNoCase(core.name, name)) return &core;
    return nullptr;
}

std::string ToolchainPrefix(std::string_view core) {
    return std::string(core) + "-elf-";
}

}  // namespace corvane
