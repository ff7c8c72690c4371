#pragma once
// One run of Exuberant Ctags over files of a project, read into the class
// view's entries. Runs on a worker: ctags gets the project folder as its
// working directory (the process's own current directory is never
// changed) and a tag file of its own in the temporary folder, which is gone
// again when this returns.
#include <functional>
#include <string>
#include <vector>

#include "browse/tag_reader.h"

namespace corvane {

// The files are names relative to directory (or full paths), each passed
// to ctags as one file; the entries name them as given. stopped is asked
// while ctags runs: true ends the run and gives no entries. No entries
// either when ctags cannot be started or writes no tag file.
std::vector<TagEntry> ParseFiles(const std::string& directory,
                                 const std::vector<std::string>& files,
                                 const std::function<bool()>& stopped = {});

// Entries addressed by line number (macros) get their source line, read from
// the file (relative to directory unless absolute) when it is a regular file.
void FillLinePatterns(std::vector<TagEntry>& entries, const std::string& directory);

}  // namespace corvane
