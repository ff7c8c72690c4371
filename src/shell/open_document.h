#pragma once
// The one route by which every request to open a file is served: solution
// files are handed to the solution side, every other file opens as a source
// document.
#include <string>

namespace corvane {

// The open solution as the router needs it (the main frame implements it).
class SolutionHost {
  public:
    virtual ~SolutionHost() = default;
    virtual bool IsSolutionOpen() const = 0;
    virtual std::string SolutionPath() const = 0;
    // Directory of the active project, ending in "/"; "" without one.
    virtual std::string ActiveProjectDirectory() const = 0;
    // Close Solution; false when the user cancelled.
    virtual bool CloseSolution() = 0;
    // Starts loading; the result arrives later on the main thread.
    virtual void StartOpenSolution(const std::string& path) = 0;
};

// The document framework: opens (or activates, when already open) a source
// document and gives it the title; false when the file cannot be opened.
class SourceDocuments {
  public:
    virtual ~SourceDocuments() = default;
    virtual bool OpenSource(const std::string& path, const std::string& title) = 0;
};

enum class OpenResult { None, Document, SolutionStarted };

OpenResult OpenDocumentFile(const std::string& path, SourceDocuments& documents,
                            SolutionHost& solutions);

}  // namespace corvane
