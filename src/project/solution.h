#pragma once
// The open solution: the projects that belong together, the active one, and
// the source file that was open when it was saved. Stored as "<name>.esl".
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "project/project.h"

namespace corvane {

struct ProjectEntry {
    // Path of the project file relative to the solution directory, "/"
    // separators, without ".epj" (demo, sub/demo, ../lib/util).
    std::string name;
    std::unique_ptr<Project> project;
};

// What SolutionSave records about the active source view, when there is one.
struct ActiveSourceView {
    std::string title;  // the document's title; a " *" modified mark is removed
    int line = 0;       // caret line, counted from 1
};

class Solution {
  public:
    // Sets the file path with the folder and name taken from it.
    void SetFilePath(const std::string& path);

    // Reads the solution file and opens every project it names. Called on
    // the solution-load worker; messages go through ShowMessage.
    bool SolutionOpen(const std::string& path);

    // Writes "<name>.esl" and saves every modified project, also when the
    // solution file cannot be written. False when the solution file or a
    // project file could not be written (each reported; what was not
    // written stays modified).
    bool SolutionSave(const std::optional<ActiveSourceView>& view);

    ProjectEntry* ActiveEntry() const { return active_; }
    Project* ActiveProject() const { return active_ ? active_->project.get() : nullptr; }
    int ActiveIndex() const;
    // Makes the entry at index active; false when it already was (or no such entry).
    bool SetActive(int index);

    ProjectEntry& AppendEntry(std::string name, std::unique_ptr<Project> project);
    // Deletes the entry (its project file stays) and sets the modified flag.
    // Returns the position the selection moves to: the entry before the
    // removed one, the new first entry, or -1 when none is left.
    int RemoveEntry(int index);
    // The entry whose project has exactly this project file path, or nullptr.
    ProjectEntry* FindByProjectPath(const std::string& projectFilePath) const;

    std::string filePath;   // full path of the .esl file
    std::string directory;  // folder of the .esl file
    std::string name;       // base name; the file is written as name + ".esl"
    std::string version = "1.0";
    std::string userVersion;
    std::string author;
    std::string lastOpenedFile;
    int lastOpenedLine = 0;
    std::vector<std::unique_ptr<ProjectEntry>> projects;
    bool modified = true;

  private:
    ProjectEntry* active_ = nullptr;
};

}  // namespace corvane
