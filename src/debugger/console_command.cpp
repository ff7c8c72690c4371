#include "debugger/console_command.h"

#include <algorithm>

namespace corvane {
namespace {

constexpr size_t kLineLimit = 256;

bool IsControl(char c) {
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
}

}  // namespace

ConsoleCommand ConsoleEnter(std::string_view caretLine, std::string_view prompt, bool debugging) {
    if (!debugging) return {};
    std::string_view line = caretLine.substr(0, kLineLimit);
    size_t at = line.find(prompt);
    if (at == std::string_view::npos) return {ConsoleAction::Invalid, {}};
    std::string command(line.substr(at + prompt.size()));
    std::replace(command.begin(), command.end(), '\r', ' ');
    if (command.empty()) return {};
    if (std::any_of(command.begin(), command.end(), IsControl)) return {ConsoleAction::Refused, {}};
    return {ConsoleAction::Send, command + "\n"};
}

bool AsksYesNo(std::string_view text) {
    constexpr std::string_view kQuestion = "(y or n)";
    size_t at = text.find(kQuestion);
    if (at == std::string_view::npos) return false;
    return !text.substr(at + kQuestion.size()).starts_with(" [answered ");
}

std::string ConsoleText(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (char c : text) {
        if (c == '\t')
            shown += "    ";
        else
            shown += c;
    }
    return shown;
}

}  // namespace corvane
