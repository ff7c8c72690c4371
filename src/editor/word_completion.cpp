#include "editor/word_completion.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "editor/sci.h"

namespace corvane {

using namespace sci;

namespace {

constexpr int kMaxCaretLine = 1000;
constexpr int kMaxWordFetch = 77;

bool LessIgnoringCase(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(
        a.begin(), a.end(), b.begin(), b.end(),
        [](unsigned char x, unsigned char y) { return std::tolower(x) < std::tolower(y); });
}

// The word at hit: the prefix's length and then word characters, within a
// fetch of at most kMaxWordFetch bytes.
std::string WordAt(CEditorControl& control, int hit, size_t prefixLength, int documentLength) {
    const int end = std::min(hit + kMaxWordFetch, documentLength);
    const std::string text = control.TextRange(hit, end);
    size_t w = std::min(prefixLength, text.size());
    while (w < text.size() && IsWordChar(static_cast<unsigned char>(text[w]))) ++w;
    return text.substr(0, w);
}

}  // namespace

bool IsWordChar(unsigned char ch) {
    if (ch == '\t' || ch == '\n' || ch == '\r' || ch == ' ') return false;
    const bool punctuation = (ch >= '!' && ch <= '/') || (ch >= ':' && ch <= '@') ||
                             (ch >= '[' && ch <= '^') || ch == '`' || (ch >= '{' && ch <= '~');
    return !punctuation;
}

std::string WordPrefixBeforeCaret(CEditorControl& control) {
    std::vector<char> line(kMaxCaretLine + 1, '\0');
    const int caret = static_cast<int>(
        control.Send(SCI_GETCURLINE, kMaxCaretLine, reinterpret_cast<intptr_t>(line.data())));
    // A caret beyond what the line buffer holds has no word before it here.
    if (caret < 1 || caret >= kMaxCaretLine) return "";
    int start = caret;
    while (start > 0 && IsWordChar(static_cast<unsigned char>(line[start - 1]))) --start;
    return std::string(line.data() + start, static_cast<size_t>(caret - start));
}

std::vector<std::string> CompletionCandidates(CEditorControl& control, const std::string& prefix) {
    std::vector<std::string> words;
    if (prefix.empty()) return words;
    const int n = static_cast<int>(prefix.size());
    const int typedAt = control.CurrentPosition() - n;
    const int length = control.Length();
    int from = 0;
    while (from < length) {
        Sci_TextToFind find{{from, length}, prefix.c_str(), {0, 0}};
        const int hit = static_cast<int>(
            control.Send(SCI_FINDTEXT, SCFIND_WORDSTART, reinterpret_cast<intptr_t>(&find)));
        if (hit < 0) break;
        if (hit == typedAt) {
            from = hit + n;
            continue;
        }
        const std::string word = WordAt(control, hit, prefix.size(), length);
        const int w = static_cast<int>(word.size());
        if (w > n && std::find(words.begin(), words.end(), word) == words.end())
            words.push_back(word);
        from = hit + std::max(w - 1, 1);
    }
    return words;
}

std::string CompletionListText(std::vector<std::string> words) {
    for (auto& word : words) word += "?0";
    std::stable_sort(words.begin(), words.end(), LessIgnoringCase);
    std::string list;
    for (const auto& word : words) {
        if (!list.empty()) list += ' ';
        list += word;
    }
    return list;
}

void CompleteWord(CEditorControl& control) {
    control.Send(SCI_AUTOCSETIGNORECASE, 1);
    control.Send(SCI_AUTOCSETCANCELATSTART, 0);
    control.Send(SCI_AUTOCSETCHOOSESINGLE, 1);
    control.SendText(SCI_AUTOCSETFILLUPS, 0, " ");
    control.Send(SCI_AUTOCSETAUTOHIDE, 0);

    const std::string prefix = WordPrefixBeforeCaret(control);
    if (prefix.empty()) return;
    const std::string list = CompletionListText(CompletionCandidates(control, prefix));
    if (list.empty()) return;
    control.SendText(SCI_AUTOCSHOW, prefix.size(), list.c_str());
}

}  // namespace corvane
