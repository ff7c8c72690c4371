#pragma once
// Runs of Exuberant Ctags over files of a project, read into the class
// view's entries. Run on a worker: ctags gets the project folder as its
// working directory (the process's own current directory is never
// changed) and a tag file of its own in the temporary folder, which is gone
// again when this returns.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "browse/tag_reader.h"

namespace corvane {

// One ctags run, which may be started ahead of the time its entries are
// read (so that it runs while the entries of another are placed).
class TagRun {
  public:
    // The files are names relative to directory (or full paths), each
    // passed to ctags as one file; the entries name them as given.
    TagRun(std::string directory, std::vector<std::string> files);
    ~TagRun();  // ends ctags when it still runs; removes the tag file
    TagRun(const TagRun&) = delete;
    TagRun& operator=(const TagRun&) = delete;

    // Starts ctags unless it was started before.
    void Start();
    // Starts ctags if needed, waits for its end and reads its entries.
    // stopped is asked while ctags runs: true ends the run and gives no
    // entries. No entries either when ctags cannot be started or writes no
    // tag file.
    std::vector<TagEntry> Finish(const std::function<bool()>& stopped = {});

  private:
    struct State;
    std::unique_ptr<State> state_;
};

// A run started and finished at once.
std::vector<TagEntry> ParseFiles(const std::string& directory,
                                 const std::vector<std::string>& files,
                                 const std::function<bool()>& stopped = {});

// Entries addressed by line number (macros) get their source line, read from
// the file (relative to directory unless absolute) when it is a regular file.
void FillLinePatterns(std::vector<TagEntry>& entries, const std::string& directory);

}  // namespace corvane
