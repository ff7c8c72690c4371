#include "editor/preferences_model.h"

#include <algorithm>

namespace corvane {

namespace {

constexpr const char* kCaptionSeparator = "::";
constexpr int kLineNumberStyle = 33;

struct ResetColour {
    std::vector<int> styles;
    std::optional<Colour> fore;
    std::optional<Colour> back;
};

const ResetColour kResetColours[] = {
    {{1, 2, 3, 15}, 0x397139, {}}, {{4}, 0x0000FF, {}},        {{5}, 0xFF0000, {}},
    {{6}, 0x0014C8, {}},           {{9}, 0x007F7F, {}},        {{12, 18}, 0x00FFFF, 0x5A35CA},
    {{33}, 0xBD7173, 0xEFEFEF},    {{34}, 0xFF0000, 0xEFEFEF}, {{35}, {}, 0x0000FF},
};

std::optional<int> FindTopNode(const std::vector<PageNode>& nodes, const std::string& name) {
    for (size_t i = 0; i < nodes.size(); ++i)
        if (!nodes[i].parent && nodes[i].name == name) return static_cast<int>(i);
    return std::nullopt;
}

}  // namespace

int KeepTabWidth(int width) {
    return std::clamp(width, kMinTabWidth, kMaxTabWidth);
}

void ResetColours(CEditorSettings& settings) {
    for (EditorStyle& style : settings.styles) {
        style.backColour = 0xFFFFFF;
        style.foreColour = 0x000000;
    }
    for (const ResetColour& reset : kResetColours) {
        for (int n : reset.styles) {
            if (reset.fore) settings.styles[n].foreColour = *reset.fore;
            if (reset.back) settings.styles[n].backColour = *reset.back;
        }
    }
}

std::vector<PageNode> PageTree(const std::vector<std::string>& captions) {
    std::vector<PageNode> nodes;
    for (size_t page = 0; page < captions.size(); ++page) {
        const std::string& caption = captions[page];
        const size_t split = caption.find(kCaptionSeparator);
        if (split == std::string::npos) {
            if (auto existing = FindTopNode(nodes, caption); existing && !nodes[*existing].page)
                nodes[*existing].page = static_cast<int>(page);
            else
                nodes.push_back({caption, std::nullopt, static_cast<int>(page)});
            continue;
        }
        const std::string parentName = caption.substr(0, split);
        auto parent = FindTopNode(nodes, parentName);
        if (!parent) {
            nodes.push_back({parentName, std::nullopt, std::nullopt});
            parent = static_cast<int>(nodes.size() - 1);
        }
        nodes.push_back({caption.substr(split + 2), parent, static_cast<int>(page)});
    }
    return nodes;
}

std::string ChildHint(const std::string& nodeName) {
    return "Please select a child item of '" + nodeName + "'.";
}

const std::vector<FontItem>& FontItems() {
    static const std::vector<FontItem> items = {
        {"Text", {11, 0, 8, 10, 12, 13, 14, 16}},
        {"Line Number", {kLineNumberStyle}},
        {"Comment", {1, 2, 3}},
        {"Keywords", {5}},
        {"Numbers", {4}},
        {"Char", {7}},
        {"Strings", {6}},
        {"Preprocessor", {9}},
    };
    return items;
}

FontPageModel::FontPageModel(const CEditorSettings& settings) {
    for (const FontItem& item : FontItems()) items_.push_back(settings.styles[item.styles.front()]);
}

void FontPageModel::Select(int item) {
    if (item >= 0 && item < static_cast<int>(items_.size())) selected_ = item;
}

void FontPageModel::SetFontName(const std::string& name) {
    items_[selected_].fontName = name;
    changed_ = true;
}

bool FontPageModel::SetSize(int size) {
    if (size <= 0) return false;
    if (selectAll_)
        for (EditorStyle& item : items_) item.size = size;
    else
        items_[selected_].size = size;
    changed_ = true;
    return true;
}

void FontPageModel::SetBold(bool on) {
    items_[selected_].bold = on;
    changed_ = true;
}

void FontPageModel::SetItalic(bool on) {
    items_[selected_].italic = on;
    changed_ = true;
}

void FontPageModel::SetUnderline(bool on) {
    if (!UnderlineEnabled()) return;
    items_[selected_].underline = on;
    changed_ = true;
}

void FontPageModel::SetSelectAll(bool on) {
    selectAll_ = on;
}

bool FontPageModel::UnderlineEnabled() const {
    return FontItems()[selected_].styles.front() != kLineNumberStyle;
}

void FontPageModel::WriteBack(CEditorSettings& settings) const {
    if (!changed_) return;
    for (size_t i = 0; i < items_.size(); ++i) {
        for (int n : FontItems()[i].styles) {
            EditorStyle& style = settings.styles[n];
            style.fontName = items_[i].fontName;
            style.size = items_[i].size;
            style.bold = items_[i].bold;
            style.underline = items_[i].underline;
            style.italic = items_[i].italic;
        }
    }
}

const std::vector<ColourItem>& ColourItems() {
    using enum ColourSource;
    static const std::vector<ColourItem> items = {
        {"Text", Styles, {11}},           {"Line Number", Styles, {kLineNumberStyle}},
        {"Brace Matching", Styles, {34}}, {"Highlighted Line", CurrentLine, {}},
        {"Selection", Selection, {}},     {"Comment", Styles, {1, 2, 3}},
        {"Keywords", Styles, {5}},        {"Numbers", Styles, {4}},
        {"Operator", Styles, {10}},       {"Char", Styles, {7}},
        {"Strings", Styles, {6}},         {"String Error", Styles, {12}},
        {"Preprocessor", Styles, {9}},
    };
    return items;
}

ColourPageModel::ColourPageModel(CEditorSettings& settings) : settings_(settings) {}

void ColourPageModel::Select(int item) {
    if (item >= 0 && item < static_cast<int>(ColourItems().size())) selected_ = item;
}

Colour ColourPageModel::Fore(int item) const {
    const ColourItem& it = ColourItems()[item];
    switch (it.source) {
        case ColourSource::CurrentLine:
            return 0x000000;
        case ColourSource::Selection:
            return settings_.selFore;
        case ColourSource::Styles:
            break;
    }
    return settings_.styles[it.styles.front()].foreColour;
}

Colour ColourPageModel::Back(int item) const {
    const ColourItem& it = ColourItems()[item];
    switch (it.source) {
        case ColourSource::CurrentLine:
            return settings_.caretLineColor;
        case ColourSource::Selection:
            return settings_.selBack;
        case ColourSource::Styles:
            break;
    }
    return settings_.styles[it.styles.front()].backColour;
}

void ColourPageModel::SetFore(Colour colour) {
    const ColourItem& it = ColourItems()[selected_];
    if (it.source == ColourSource::Selection) settings_.selFore = colour;
    for (int n : it.styles) settings_.styles[n].foreColour = colour;
}

void ColourPageModel::SetBack(Colour colour) {
    const ColourItem& it = ColourItems()[selected_];
    if (it.source == ColourSource::CurrentLine) settings_.caretLineColor = colour;
    if (it.source == ColourSource::Selection) settings_.selBack = colour;
    for (int n : it.styles) settings_.styles[n].backColour = colour;
}

}  // namespace corvane
