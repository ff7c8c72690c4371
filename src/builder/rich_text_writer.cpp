/*
 * Collects text into runs of one look and hands them over in one piece. The format setters change
 * the look that later Append calls use, and text already pending keeps the look it was added with.
 * TakePending swaps the runs out, so the writer can go on at once with an empty list and the same
 * format.
 */
#include "builder/rich_text_writer.h"

namespace corvane {

void AppendRun(StyledRuns& runs, std::string_view text, const TextStyle& style) {
    if (text.empty()) return;
    if (!runs.empty() && runs.back().style == style) {
        runs.back().text.append(text);
        return;
    }
    runs.push_back(StyledRun{std::string(text), style});
}

void AppendRuns(StyledRuns& to, StyledRuns&& from) {
    if (to.empty()) {
        to = std::move(from);
        return;
    }
    // to is not empty here, so back() is valid. An empty run is skipped, so it cannot part two
    // runs of the same look.
    for (auto& run : from) {
        if (run.text.empty()) continue;
        if (to.back().style == run.style) {
            to.back().text += run.text;
        } else {
            to.push_back(std::move(run));
        }
    }
}

std::string PlainText(const StyledRuns& runs) {
    std::string text;
    for (const auto& run : runs) text += run.text;
    return text;
}

RichTextWriter& RichTextWriter::Size(int halfPoints) {
    format_.halfPoints = halfPoints;
    return *this;
}

RichTextWriter& RichTextWriter::Colour(Rgb colour) {
    format_.colour = colour;
    return *this;
}

RichTextWriter& RichTextWriter::Bold() {
    format_.bold = true;
    return *this;
}

RichTextWriter& RichTextWriter::Append(std::string_view text) {
    AppendRun(pending_, text, format_);
    return *this;
}

StyledRuns RichTextWriter::TakePending() {
    StyledRuns runs;
    runs.swap(pending_);
    return runs;
}

}  // namespace corvane
