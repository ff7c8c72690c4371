#include "browse/tag_run.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "browse/ctags_command.h"
#include "shell/process_runner.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

constexpr int kPollMs = 50;
// Source lines longer than this are not read for a tooltip.
constexpr size_t kLongestSourceLine = 4096;

// A tag file made for one run and removed with it.
class TemporaryTagFile {
  public:
    TemporaryTagFile() {
        std::string pattern = (fs::temp_directory_path() / "corvane-tags-XXXXXX").string();
        const int fd = mkstemp(pattern.data());
        if (fd < 0) return;
        close(fd);
        path_ = pattern;
    }
    ~TemporaryTagFile() {
        if (!path_.empty()) unlink(path_.c_str());
    }
    TemporaryTagFile(const TemporaryTagFile&) = delete;
    TemporaryTagFile& operator=(const TemporaryTagFile&) = delete;

    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

// Waits for ctags' end; its messages (files it cannot read) are dropped.
bool RunToEnd(CProcessRunner& runner, const std::function<bool()>& stopped) {
    char byte = '\0';
    while (runner.IsRunning()) {
        if (stopped && stopped()) {
            runner.Stop(kStoppedExitStatus);
            return false;
        }
        runner.WaitForOutput(kPollMs);
        while (runner.ReadByte(byte)) runner.TakeBufferedOutput();
    }
    while (runner.ReadByte(byte)) runner.TakeBufferedOutput();
    return true;
}

std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// ctags was given "./-x.c" for "-x.c": the entries name the file as the
// project does.
void RestoreGivenNames(std::vector<TagEntry>& entries, const std::vector<std::string>& files) {
    std::set<std::string> prefixed;
    for (const std::string& file : files)
        if (!file.empty() && (file.front() == '-' || file.front() == '@'))
            prefixed.insert("./" + file);
    if (prefixed.empty()) return;
    for (TagEntry& entry : entries)
        if (prefixed.count(entry.file)) entry.file.erase(0, 2);
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

bool IsRegularFile(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The lines asked for (1-based) of a regular file.
std::map<int, std::string> SourceLines(const std::string& path, const std::set<int>& wanted) {
    std::map<int, std::string> lines;
    if (wanted.empty() || !IsRegularFile(path)) return lines;
    std::ifstream in(path, std::ios::binary);
    std::string text;
    for (int number = 1; number <= *wanted.rbegin() && std::getline(in, text); ++number)
        if (wanted.count(number) && text.size() <= kLongestSourceLine)
            lines[number] = Trimmed(text);
    return lines;
}

}  // namespace

std::vector<TagEntry> ParseFiles(const std::string& directory,
                                 const std::vector<std::string>& files,
                                 const std::function<bool()>& stopped) {
    TemporaryTagFile tagFile;
    if (tagFile.path().empty() || files.empty()) return {};
    CProcessRunner runner;
    if (!runner.Start(CtagsCommandLine(files, tagFile.path()), directory)) return {};
    if (!RunToEnd(runner, stopped)) return {};
    std::vector<TagEntry> entries = ReadTagFile(ReadWholeFile(tagFile.path()));
    RestoreGivenNames(entries, files);
    FillLinePatterns(entries, directory);
    return entries;
}

void FillLinePatterns(std::vector<TagEntry>& entries, const std::string& directory) {
    std::map<std::string, std::vector<TagEntry*>> waiting;
    for (TagEntry& entry : entries)
        if (entry.pattern.empty() && entry.line > 0) waiting[entry.file].push_back(&entry);
    for (const auto& [file, fileEntries] : waiting) {
        std::set<int> lines;
        for (const TagEntry* entry : fileEntries) lines.insert(entry->line);
        const fs::path path =
            fs::path(file).is_absolute() ? fs::path(file) : directory / fs::path(file);
        const auto texts = SourceLines(path.string(), lines);
        for (TagEntry* entry : fileEntries)
            if (auto found = texts.find(entry->line); found != texts.end())
                entry->pattern = found->second;
    }
}

}  // namespace corvane
