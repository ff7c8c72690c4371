#pragma once
// Breakpoints of one project, per file, in the order they were set. File names
// and line texts compare exactly (case-sensitive), as the project file and the
// debugger's "break" lines carry them.
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

enum class BreakpointKind : unsigned char { Software = 0, Hardware = 1 };

struct Breakpoint {
    std::string line;  // decimal text, as stored in the project file
    BreakpointKind kind = BreakpointKind::Software;
    bool operator==(const Breakpoint&) const = default;
};

struct BreakpointFile {
    std::string file;
    std::vector<Breakpoint> breakpoints;  // never empty while in the list
    bool operator==(const BreakpointFile&) const = default;
};

class BreakpointList {
  public:
    // Appends the line to the file's entry (creating the entry at the end);
    // a line already present for that file is left as it is.
    void Add(std::string_view file, std::string_view line, BreakpointKind kind);
    void AddLine(std::string_view file, int line, BreakpointKind kind);
    // Removes the first equal line of the file; an entry left empty goes too.
    void Remove(std::string_view file, std::string_view line);
    void RemoveFile(std::string_view file);
    int Count() const { return count_; }
    void Clear();

    const std::vector<BreakpointFile>& Files() const { return files_; }
    // The file's entry, or nullptr.
    const BreakpointFile* Find(std::string_view file) const;

    bool operator==(const BreakpointList&) const = default;

  private:
    std::vector<BreakpointFile>::iterator FindEntry(std::string_view file);

    std::vector<BreakpointFile> files_;
    int count_ = 0;
};

}  // namespace corvane
