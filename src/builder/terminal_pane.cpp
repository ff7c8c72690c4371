/*
 * Writes runs to a stream, each wrapped in its own escape sequence and a reset when colour is on.
 * The same text is kept without escapes for PlainText. The size of a style has no effect here.
 */
#include "builder/terminal_pane.h"

namespace corvane {

namespace {

constexpr char kResetStyle[] = "\033[0m";

std::string ColourCode(Rgb colour) {
    // Black is the terminal's own text colour, readable on dark backgrounds too.
    if (colour == kBlackText) return "";
    if (colour == kRedText) return "31";
    if (colour == kGreenText) return "32";
    if (colour == kBrownText) return "33";
    if (colour == kBlueText) return "34";
    // Other colours are sent as 24-bit values: red 1, green 2, blue 3 gives "38;2;1;2;3".
    return "38;2;" + std::to_string(colour.red) + ";" + std::to_string(colour.green) + ";" +
           std::to_string(colour.blue);
}

}  // namespace

std::string TerminalStyle(const TextStyle& style) {
    std::string codes = style.bold ? "1" : "";
    const std::string colour = ColourCode(style.colour);
    // Bold red gives "1;31"; without bold there is no leading semicolon.
    if (!colour.empty()) codes += (codes.empty() ? "" : ";") + colour;
    return codes.empty() ? "" : "\033[" + codes + "m";
}

void TerminalPane::AppendRuns(const StyledRuns& runs) {
    for (const auto& run : runs) {
        text_ += run.text;
        const std::string style = colour_ ? TerminalStyle(run.style) : "";
        if (!style.empty()) std::fputs(style.c_str(), stream_);
        std::fwrite(run.text.data(), 1, run.text.size(), stream_);
        if (!style.empty()) std::fputs(kResetStyle, stream_);
    }
    std::fflush(stream_);
}

}  // namespace corvane
