#include "browse/ctags_command.h"

#include <stdexcept>

#include "shell/command_line_split.h"

namespace corvane {
namespace {

std::string FileArgument(const std::string& file) {
    if (!file.empty() && (file.front() == '-' || file.front() == '@')) return "./" + file;
    return file;
}

}  // namespace

std::string CtagsCommandLine(const std::vector<std::string>& files,
                             const std::filesystem::path& tagFile) {
    if (!tagFile.is_absolute())
        throw std::invalid_argument("tag file path is not absolute: " + tagFile.string());
    std::string command = std::string(kCtagsProgram) + " -f " +
                          QuoteCommandLineArgument(tagFile.string()) + " --sort=no --fields=+an";
    for (const std::string& file : files)
        if (!file.empty()) command += " " + QuoteCommandLineArgument(FileArgument(file));
    return command;
}

}  // namespace corvane
