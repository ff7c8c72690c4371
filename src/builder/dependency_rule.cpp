#include "builder/dependency_rule.h"

namespace corvane {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The colon that ends the target: one followed by a blank, a line end, a
// line continuation or the end of the text. A colon inside a name ("c:d.o")
// is followed by other characters.
size_t TargetColon(std::string_view rule) {
    for (size_t at = rule.find(':'); at != std::string_view::npos; at = rule.find(':', at + 1)) {
        const std::string_view rest = rule.substr(at + 1);
        if (rest.empty() || IsBlank(rest[0]) || rest.starts_with("\\\n")) return at;
    }
    return std::string_view::npos;
}

// Splits the prerequisite list into names. The compiler writes a blank in a
// name as an odd run of backslashes before it (2n+1 for n real ones), "#" as
// "\#" and "$" as "$$"; a backslash before a line end continues the line.
class PrerequisiteReader {
  public:
    explicit PrerequisiteReader(std::string_view text) : text_(text) {}

    std::vector<std::string> ReadAll() {
        while (at_ < text_.size()) Step();
        EndName();
        return names_;
    }

  private:
    void Step() {
        const char c = text_[at_];
        if (c == '\\') return Backslashes();
        if (IsBlank(c)) {
            EndName();
        } else if (c == '$' && Next() == '$') {
            name_ += '$';
            ++at_;
        } else {
            name_ += c;
        }
        ++at_;
    }

    void Backslashes() {
        size_t count = 0;
        while (at_ < text_.size() && text_[at_] == '\\') ++count, ++at_;
        const char after = at_ < text_.size() ? text_[at_] : '\0';
        if (after == '\n' || after == '\r') {
            name_.append(count - 1, '\\');
            EndName();
        } else if ((after == ' ' || after == '\t') && count % 2 == 1) {
            name_.append(count / 2, '\\');
            name_ += after;
            ++at_;
        } else if (after == '#') {
            name_.append(count - 1, '\\');
            name_ += '#';
            ++at_;
        } else {
            name_.append(count, '\\');
        }
    }

    char Next() const { return at_ + 1 < text_.size() ? text_[at_ + 1] : '\0'; }

    void EndName() {
        if (!name_.empty()) names_.push_back(std::move(name_));
        name_.clear();
    }

    std::string_view text_;
    size_t at_ = 0;
    std::string name_;
    std::vector<std::string> names_;
};

}  // namespace

std::vector<std::string> DependencyRulePrerequisites(std::string_view rule) {
    const size_t colon = TargetColon(rule);
    if (colon == std::string_view::npos) return {};
    return PrerequisiteReader(rule.substr(colon + 1)).ReadAll();
}

}  // namespace corvane
