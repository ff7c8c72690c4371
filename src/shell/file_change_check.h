#pragma once
// Notices source files that other programs changed or deleted while the user
// worked in another application. The files' stamps are remembered when the
// application loses the focus and compared when it gets it back; for each
// difference the user decides what becomes of the document. Nothing watches
// the files in the background.
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "shell/file_stamp.h"

namespace corvane {

// An open source document as the check sees it.
struct WatchedDocument {
    std::uint64_t identity = 0;  // the document's own for its whole life
    std::string path;            // "" for a document never saved
    bool modified = false;       // holds edits not saved
};

// What the windowing side does for the check. A document closed meanwhile
// is simply not found by its identity any more.
class FileChangeHost {
  public:
    virtual ~FileChangeHost() = default;
    // The open source documents now, in the document order.
    virtual std::vector<WatchedDocument> SourceDocuments() = 0;
    // Loads the file again, refreshes the views and the file's symbols.
    virtual void Reload(std::uint64_t identity) = 0;
    // Marks the document modified, so that closing it asks to save it.
    virtual void KeepAsModified(std::uint64_t identity) = 0;
    // Closes the document; with askToSave the usual save question comes
    // first, whose Cancel keeps the document open.
    virtual void Close(std::uint64_t identity, bool askToSave) = 0;
};

extern const char* const kModifiedOutsideQuestion;
extern const char* const kDeletedOutsideQuestion;

class FileChangeCheck {
  public:
    using StampReader = std::function<FileStamp(const std::string& path)>;
    explicit FileChangeCheck(FileChangeHost& host, StampReader read = StampOfFile);

    // The application became active (true) or inactive (false).
    void OnActivateApp(bool active);
    // False while a check runs: the questions it asks move the focus, and
    // the activations that brings must not start a second check.
    bool Enabled() const { return enabled_; }

  private:
    struct Remembered {
        std::string path;
        FileStamp stamp;
    };

    void TakeSnapshot(const std::vector<WatchedDocument>& documents);
    void Check(const std::vector<WatchedDocument>& documents);
    void CheckDocument(const WatchedDocument& document, Remembered& remembered);

    FileChangeHost& host_;
    StampReader read_;
    // By document identity: documents opened or closed meanwhile shift
    // nothing.
    std::unordered_map<std::uint64_t, Remembered> remembered_;
    bool enabled_ = true;
};

}  // namespace corvane
