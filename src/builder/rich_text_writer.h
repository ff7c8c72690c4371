#pragma once
// The appending writer every output pane is fed through: text is collected
// in runs of one look (colour, bold, size) and handed to a pane in one piece.
// A writer keeps its current format between pieces, so the build monitor
// keeps one for a whole build.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

struct Rgb {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb kBlackText{0, 0, 0};
inline constexpr Rgb kRedText{255, 0, 0};
inline constexpr Rgb kGreenText{0, 255, 0};
inline constexpr Rgb kBlueText{0, 0, 255};
inline constexpr Rgb kBrownText{184, 83, 22};

// The one font of every pane; the pane shows it as the toolkit's fixed-width
// face when the system lacks it.
inline constexpr char kOutputFontName[] = "Fixedsys";
// Size in half-points a writer starts with, and the size every pane user sets.
inline constexpr int kInitialHalfPoints = 35;
inline constexpr int kPaneHalfPoints = 20;

struct TextStyle {
    Rgb colour = kBlackText;
    bool bold = false;
    int halfPoints = kInitialHalfPoints;
    bool operator==(const TextStyle&) const = default;
};

struct StyledRun {
    std::string text;
    TextStyle style;
};

using StyledRuns = std::vector<StyledRun>;

// Adds text to runs, joining it to the last run when the look is the same.
void AppendRun(StyledRuns& runs, std::string_view text, const TextStyle& style);
// Moves every run of from to the end of to, joining where the look matches.
void AppendRuns(StyledRuns& to, StyledRuns&& from);
// The text of the runs without their looks.
std::string PlainText(const StyledRuns& runs);

class RichTextWriter {
  public:
    RichTextWriter& Size(int halfPoints);
    // The normal, attention and highlight styles of the panes.
    RichTextWriter& Black() { return Colour(kBlackText); }
    RichTextWriter& Red() { return Colour(kRedText); }
    RichTextWriter& Blue() { return Colour(kBlueText); }
    RichTextWriter& Colour(Rgb colour);
    // Bold stays on for the rest of this writer's text.
    RichTextWriter& Bold();
    RichTextWriter& Append(std::string_view text);

    const TextStyle& Format() const { return format_; }
    bool HasPendingText() const { return !pending_.empty(); }

    // Hands over the pending text and empties it; the format stays.
    StyledRuns TakePending();

  private:
    TextStyle format_;
    StyledRuns pending_;
};

}  // namespace corvane
