#pragma once
// Process-wide editor preferences shared by every source window.
#include <array>
#include <cstdint>
#include <string>

namespace corvane {

using Colour = uint32_t;  // 0x00BBGGRR

struct EditorStyle {
    std::string fontName = "Fixedsys";
    int size = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    Colour backColour = 0xFFFFFF;
    Colour foreColour = 0x000000;

    bool operator==(const EditorStyle&) const = default;
};

enum class IndentMode { None = 0, Previous = 1, Smart = 2 };

inline constexpr int kEditorStyleCount = 39;

extern const char* const kCppKeywords;
extern const char* const kAsmKeywords;

struct CEditorSettings {
    int rightMarginPos = 100;
    int indentMode = static_cast<int>(IndentMode::Smart);
    bool enableMarginWarning = false;
    bool viewVScrollBar = true;
    bool viewHScrollBar = true;
    bool viewEOL = false;
    bool viewBookMarkMargin = true;
    bool syntaxHighLight = true;
    bool viewTabSpace = false;
    Colour selBack = 0xBD7173;
    Colour selFore = 0xFFFFFF;
    bool indentationGuides = true;
    Colour caretLineColor = 0xEEFFFF;
    bool caretLineHighLight = true;
    std::string cppKeywords = kCppKeywords;
    std::string asmKeywords = kAsmKeywords;
    bool useTab = true;
    int tabWidth = 4;
    bool viewLineNumber = false;
    bool viewFold = true;
    std::array<EditorStyle, kEditorStyleCount> styles{};
};

}  // namespace corvane
