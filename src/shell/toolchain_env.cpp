#include "shell/toolchain_env.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "common/show_message.h"

namespace corvane {

namespace {

// The root is pasted unquoted into a command line and, inside it, into a
// shell command; a character that either would read specially could make
// the build run something else.
bool IsPlainPathText(std::string_view path) {
    return std::all_of(path.begin(), path.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return std::isalnum(u) || u >= 0x80 ||
               std::string_view("/._-+@,:=").find(c) != std::string_view::npos;
    });
}

bool IsExecutableFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec) && access(path.c_str(), X_OK) == 0;
}

bool IsUsableRoot(const std::string& root) {
    return !root.empty() && IsPlainPathText(root) && IsExecutableFile(root + "/bin/sh") &&
           IsExecutableFile(root + "/bin/make");
}

}  // namespace

std::string ToolchainNotFoundMessage(const std::string& supportContact) {
    return "Error : #0009: Failed to find cygwin, Please contact " + supportContact;
}

bool FindToolchainRoot(const std::string& configuredRoot, const std::string& supportContact,
                       std::string& root) {
    root.clear();
    if (configuredRoot.empty()) return true;
    std::string candidate = configuredRoot;
    std::replace(candidate.begin(), candidate.end(), '\\', '/');
    // A configured relative root is taken from where the IDE was started;
    // this only reads that folder (on the main thread, at start-up).
    std::error_code ec;
    candidate = std::filesystem::absolute(candidate, ec).string();
    if (ec || !ToNativePath(candidate, "")) {
        ShowMessage(ToolchainNotFoundMessage(supportContact));
        return false;
    }
    while (candidate.size() > 1 && candidate.back() == '/') candidate.pop_back();
    // "/" itself is the root "" (shell and make under /bin).
    if (candidate == "/") return true;
    if (!IsUsableRoot(candidate)) {
        ShowMessage(ToolchainNotFoundMessage(supportContact));
        return false;
    }
    root = candidate;
    return true;
}

bool ToNativePath(std::string& path, const std::string& directory) {
    const std::string original = path;
    path.clear();
    if (original.empty()) {
        ShowMessage("\"\" : \nan empty path cannot be made absolute\n");
        return false;
    }
    std::filesystem::path resolved(original);
    if (resolved.is_relative() && !directory.empty()) resolved = directory / resolved;
    path = resolved.lexically_normal().string();
    return true;
}

std::string CygdriveToNative(std::string_view text) {
    constexpr std::string_view prefix = "/cygdrive/";
    if (text.substr(0, prefix.size()) != prefix || text.size() == prefix.size()) {
        return std::string(text);
    }
    const char drive = text[prefix.size()];
    const std::string_view rest = text.substr(prefix.size() + 1);
    if (!std::isalpha(static_cast<unsigned char>(drive)) || (!rest.empty() && rest[0] != '/')) {
        return std::string(text);
    }
    return std::string(1, drive) + ":" + std::string(rest);
}

std::string MakeCommand(const std::string& root, std::string_view makeArguments) {
    return root + "/bin/make -f " + std::string(makeArguments);
}

std::string BuildShellCommandLine(const std::string& root, std::string_view command) {
    return root + "/bin/sh -c \"" + std::string(command) + "\"\n";
}

std::string QuoteShellWord(std::string_view word) {
    if (!word.empty() && IsPlainPathText(word)) return std::string(word);
    std::string quoted = "'";
    size_t backslashes = 0;
    for (const char c : word) {
        if (c == '\'') {
            quoted += "'\\''";
        } else if (c == '"') {
            // The split would read backslashes right before a double quote
            // as escapes: double them, then escape the quote itself.
            quoted.append(backslashes, '\\');
            quoted += "\\\"";
        } else {
            quoted.push_back(c);
        }
        backslashes = c == '\\' ? backslashes + 1 : 0;
    }
    quoted.push_back('\'');
    return quoted;
}

std::string DependencyCommandLine(std::string_view compilerCommand) {
    return "sh -c \" " + std::string(compilerCommand) + " \" ";
}

}  // namespace corvane
