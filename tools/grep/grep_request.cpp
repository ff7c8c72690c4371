#include "grep_request.h"

namespace corvane::grep {

namespace {

constexpr char kUsage[] = "grep: usage: grep \"PATTERN\" MASK... -n[S][i][G]";

bool ApplyOptionWord(std::string_view word, GrepRequest& request, std::string& error) {
    if (word.substr(0, 2) != "-n") {
        error = std::string("grep: the last argument must be -n[S][i][G], not \"") +
                std::string(word) + "\"\n" + kUsage;
        return false;
    }
    for (const char c : word.substr(2)) {
        switch (c) {
            case 'S':
                request.subfolders = true;
                break;
            case 'i':
                request.ignoreCase = true;
                break;
            case 'G':
                request.regularExpression = true;
                break;
            default:
                error =
                    std::string("grep: unknown option letter '") + c + "' in " + std::string(word);
                return false;
        }
    }
    return true;
}

}  // namespace

std::string DecodePattern(std::string_view argument) {
    std::string pattern;
    size_t i = 0;
    while (i < argument.size()) {
        if (argument[i] != '\\') {
            pattern.push_back(argument[i++]);
            continue;
        }
        size_t run = 0;
        while (i < argument.size() && argument[i] == '\\') {
            ++run;
            ++i;
        }
        const bool halvedBySplit = i == argument.size() || argument[i] == '"';
        // An odd run cannot come from the IDE; its lone backslash is kept.
        pattern.append(halvedBySplit ? run : (run + 1) / 2, '\\');
    }
    return pattern;
}

std::optional<GrepRequest> ParseGrepRequest(const std::vector<std::string>& args,
                                            std::string& error) {
    if (args.size() < 3) {
        error = args.size() == 2 ? "grep: no file types given\n" + std::string(kUsage) : kUsage;
        return std::nullopt;
    }
    GrepRequest request;
    request.pattern = DecodePattern(args.front());
    request.masks.assign(args.begin() + 1, args.end() - 1);
    if (!ApplyOptionWord(args.back(), request, error)) return std::nullopt;
    return request;
}

}  // namespace corvane::grep
