#pragma once
// What the Preferences dialog edits, without its windows: a working copy of
// the editor settings and the two application flags, the Font and Color
// pages' items with the styles each one sets, Reset Default, and the layout
// of the page tree. Nothing reaches the live settings before OK.
#include <optional>
#include <string>
#include <vector>

#include "editor/editor_settings.h"

namespace corvane {

struct PreferenceValues {
    bool showStartPage = true;
    bool writeBuildLog = false;
    CEditorSettings editor;
};

inline constexpr int kMinTabWidth = 1;
inline constexpr int kMaxTabWidth = 32;
// A width outside 1-32 either ends the component at the first Tab (below 1)
// or inserts a page of blanks per Tab: such widths are kept to the range.
int KeepTabWidth(int width);

// Reset Default of the Color page: the default colours of every style; the
// selection and current-line colours stay.
void ResetColours(CEditorSettings& settings);

// One node of the page tree. A caption "A::B" places page B under node A;
// a node with no page of its own shows a hint instead (page is empty).
struct PageNode {
    std::string name;
    std::optional<int> parent;  // index into the node list
    std::optional<int> page;    // index into the captions
};
std::vector<PageNode> PageTree(const std::vector<std::string>& captions);
// The hint a node without a page of its own shows.
std::string ChildHint(const std::string& nodeName);

// The Font page: eight items, each setting the font, size and attributes
// of a few styles; the page shows an item's first style.
struct FontItem {
    const char* name;
    std::vector<int> styles;
};
const std::vector<FontItem>& FontItems();

class FontPageModel {
  public:
    explicit FontPageModel(const CEditorSettings& settings);

    int Selected() const { return selected_; }
    void Select(int item);
    const EditorStyle& Current() const { return items_[selected_]; }
    const EditorStyle& Item(int item) const { return items_[item]; }

    void SetFontName(const std::string& name);
    // Any positive size; false (nothing changed) for anything else. With
    // "Sellect All" checked every item takes it.
    bool SetSize(int size);
    void SetBold(bool on);
    void SetItalic(bool on);
    void SetUnderline(bool on);
    void SetSelectAll(bool on);

    bool SelectAll() const { return selectAll_; }
    bool ItemListEnabled() const { return !selectAll_; }
    bool UnderlineEnabled() const;
    bool Changed() const { return changed_; }

    // Every changed item's font, size and attributes to each of its styles;
    // nothing when the page was left unchanged.
    void WriteBack(CEditorSettings& settings) const;

  private:
    std::vector<EditorStyle> items_;
    int selected_ = 0;
    bool selectAll_ = false;
    bool changed_ = false;
};

// The Color page: thirteen items, each with a fore and a back colour taken
// from a style or from the selection and current-line colours.
enum class ColourSource { Styles, CurrentLine, Selection };
struct ColourItem {
    const char* name;
    ColourSource source;
    std::vector<int> styles;  // for ColourSource::Styles
};
const std::vector<ColourItem>& ColourItems();

class ColourPageModel {
  public:
    // The page edits settings' colours only through SetFore, SetBack and
    // Reset; settings must outlive the model.
    explicit ColourPageModel(CEditorSettings& settings);

    int Selected() const { return selected_; }
    void Select(int item);
    Colour Fore(int item) const;
    Colour Back(int item) const;

    // The current item's colours. The current-line item has no fore colour:
    // SetFore does nothing for it.
    void SetFore(Colour colour);
    void SetBack(Colour colour);
    // Reset Default on the settings the page edits.
    void Reset() { ResetColours(settings_); }

  private:
    CEditorSettings& settings_;
    int selected_ = 0;
};

}  // namespace corvane
