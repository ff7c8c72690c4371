#include "browse/tag_run.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <map>
#include <optional>
#include <set>

#include "browse/ctags_command.h"
#include "common/atomic_file.h"
#include "shell/process_runner.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

constexpr int kPollMs = 50;
// ctags processes of one run at a time.
constexpr size_t kParallelRuns = 2;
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

// One ctags process over a share of the files.
struct TagRunPart {
    std::vector<std::string> files;
    TemporaryTagFile tagFile;
    CProcessRunner runner;
    bool running = false;  // started with success, not yet finished

    void Start(const std::string& directory) {
        if (!tagFile.path().empty())
            running = runner.Start(CtagsCommandLine(files, tagFile.path()), directory);
    }
    // The entries of the share; none when it was stopped or not started.
    std::optional<std::vector<TagEntry>> Finish(const std::function<bool()>& stopped) {
        if (!running) return std::vector<TagEntry>{};
        running = false;
        if (!RunToEnd(runner, stopped)) return std::nullopt;
        std::string text;
        ReadWholeFile(tagFile.path(), text);
        return ReadTagFile(text);
    }
};

struct TagRun::State {
    std::string directory;
    std::vector<std::string> files;
    std::vector<std::unique_ptr<TagRunPart>> parts;
    bool started = false;
};

TagRun::TagRun(std::string directory, std::vector<std::string> files)
    : state_(std::make_unique<State>()) {
    state_->directory = std::move(directory);
    state_->files = std::move(files);
}

// The runners end a ctags still running.
TagRun::~TagRun() = default;

void TagRun::Start() {
    State& s = *state_;
    if (s.started) return;
    s.started = true;
    // ctags reads the files one after another: shares of them run side by
    // side, and their tags joined in file order are the tags of one run.
    const size_t shares = std::min(s.files.size(), kParallelRuns);
    for (size_t share = 0; share < shares; ++share) {
        auto part = std::make_unique<TagRunPart>();
        const size_t begin = s.files.size() * share / shares;
        const size_t end = s.files.size() * (share + 1) / shares;
        part->files.assign(s.files.begin() + static_cast<std::ptrdiff_t>(begin),
                           s.files.begin() + static_cast<std::ptrdiff_t>(end));
        part->Start(s.directory);
        s.parts.push_back(std::move(part));
    }
}

std::vector<TagEntry> TagRun::Finish(const std::function<bool()>& stopped) {
    Start();
    State& s = *state_;
    // The shares are read side by side as well, the first one here.
    std::vector<std::future<std::optional<std::vector<TagEntry>>>> later;
    for (size_t i = 1; i < s.parts.size(); ++i)
        later.push_back(std::async(std::launch::async, [part = s.parts[i].get(), &stopped] {
            return part->Finish(stopped);
        }));
    std::vector<std::optional<std::vector<TagEntry>>> shares;
    if (!s.parts.empty()) shares.push_back(s.parts.front()->Finish(stopped));
    for (auto& share : later) shares.push_back(share.get());
    s.parts.clear();  // their tag files go
    std::vector<TagEntry> entries;
    for (auto& share : shares) {
        if (!share) return {};
        std::move(share->begin(), share->end(), std::back_inserter(entries));
    }
    RestoreGivenNames(entries, s.files);
    FillLinePatterns(entries, s.directory);
    return entries;
}

std::vector<TagEntry> ParseFiles(const std::string& directory,
                                 const std::vector<std::string>& files,
                                 const std::function<bool()>& stopped) {
    TagRun run(directory, files);
    return run.Finish(stopped);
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
