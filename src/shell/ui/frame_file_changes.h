#pragma once
// The main frame's side of the check for files changed by other programs:
// it follows the application's activation and carries out what the user
// decides for each changed or deleted file.
#include <cstdint>
#include <vector>

#include "shell/file_change_check.h"

class wxActivateEvent;
class wxDocManager;

namespace corvane {

class CCorvaneDoc;
class FrameClassView;

class FrameFileChanges : public FileChangeHost {
  public:
    FrameFileChanges(wxDocManager& documents, FrameClassView& classView);
    ~FrameFileChanges() override;
    FrameFileChanges(const FrameFileChanges&) = delete;
    FrameFileChanges& operator=(const FrameFileChanges&) = delete;

    std::vector<WatchedDocument> SourceDocuments() override;
    void Reload(std::uint64_t identity) override;
    void KeepAsModified(std::uint64_t identity) override;
    void Close(std::uint64_t identity, bool askToSave) override;

  private:
    void OnActivateApp(wxActivateEvent& event);
    CCorvaneDoc* Find(std::uint64_t identity);

    wxDocManager& documents_;
    FrameClassView& classView_;
    FileChangeCheck check_{*this};
};

}  // namespace corvane
