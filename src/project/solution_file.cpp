#include "common/maker_info.h"
#include "project/solution_file_format.h"
#include "project/text_lines.h"

namespace corvane {

namespace {

std::string HeaderLines() {
    return std::string(kSolutionFileFirstLine) + "\n" +
           "//WARNING: DO NOT EDIT OR DELETE THIS SOLUTION FILE!\n" + "//\t\tOrrinex. " +
           kMakerWebAddress + "\n";
}

void KeyLine(std::string& out, std::string_view key, std::string_view value) {
    out += key;
    out += '=';
    out += value;
    out += '\n';
}

int IndexOfEntry(const Solution& solution, std::string_view name) {
    for (size_t i = 0; i < solution.projects.size(); ++i)
        if (solution.projects[i]->name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace

std::string StoredDocumentTitle(std::string_view title) {
    std::string text(title);
    for (size_t pos; (pos = text.find(" *")) != std::string::npos;) text.erase(pos, 2);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
    return text;
}

std::string WriteSolutionText(const Solution& s, const std::optional<ActiveSourceView>& view) {
    std::string out = HeaderLines() + "\n\n";
    if (!s.version.empty()) KeyLine(out, "Version", s.version);
    if (!s.userVersion.empty()) KeyLine(out, "UserVersion", s.userVersion);
    if (!s.author.empty()) KeyLine(out, "Author", s.author);
    for (const auto& entry : s.projects) KeyLine(out, "Project", entry->name);
    if (s.ActiveEntry() && !s.ActiveEntry()->name.empty())
        KeyLine(out, "AProject", s.ActiveEntry()->name);
    if (view) {
        KeyLine(out, "LastOpenedFile", StoredDocumentTitle(view->title));
        KeyLine(out, "LastOpenedFileLine", std::to_string(view->line));
    }
    return out;
}

bool IsSolutionFileText(std::string_view bytes) {
    return IsTextWithFirstLine(bytes, kSolutionFileFirstLine);
}

bool ReadSolutionText(std::string_view bytes, Solution& s) {
    for (const auto& line : ReadTextLines(bytes)) {
        if (IsCommentLine(line) || line.empty()) continue;
        size_t eq = line.find('=');
        if (eq == std::string::npos) return false;
        std::string_view key = std::string_view(line).substr(0, eq);
        std::string value = line.substr(eq + 1);
        if (key == "Project") {
            s.AppendEntry(value, nullptr);
        } else if (key == "AProject") {
            int index = IndexOfEntry(s, value);
            if (index < 0) return false;
            s.SetActive(index);
        } else if (key == "UserVersion") {
            s.userVersion = value;
        } else if (key == "Version") {
            s.version = value;
        } else if (key == "Author") {
            s.author = value;
        } else if (key == "LastOpenedFile") {
            s.lastOpenedFile = value;
        } else if (key == "LastOpenedFileLine") {
            s.lastOpenedLine = LeadingNumber(value);
        }
    }
    // A solution without projects (a blank one, or one whose last project
    // was removed) opens empty; projects without an active one do not open.
    return s.ActiveEntry() != nullptr || s.projects.empty();
}

std::string SingleProjectSolutionText(const std::string& projectName) {
    std::string out = HeaderLines();
    KeyLine(out, "Version", "1.0");
    KeyLine(out, "Project", projectName);
    KeyLine(out, "AProject", projectName);
    return out;
}

}  // namespace corvane
