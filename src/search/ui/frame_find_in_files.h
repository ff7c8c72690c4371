#pragma once
// Find in Files as the main frame offers it: the command asks with the
// dialog, starts grep in the chosen folder and shows the find pane its
// results go to; the search can be stopped from that pane or by Stop build.
#include <functional>
#include <string>

#include "search/file_search.h"
#include "search/search_settings.h"

class wxDocManager;
class wxWindow;

namespace corvane {

class COutputPane;
class SettingsStore;
class UiBridge;

class FrameFindInFiles {
  public:
    struct Parts {
        wxWindow* frame;
        UiBridge& bridge;
        CProcessRunner& runner;
        SettingsStore& store;
        wxDocManager& documents;
        std::string installDir;  // ends in "/"; grep is found there
        std::function<std::string()> activeProjectDirectory;
        std::function<COutputPane*(int paneId)> outputPane;
        std::function<void(int paneId)> showPane;
    };
    explicit FrameFindInFiles(Parts parts) : parts_(std::move(parts)), search_(parts_.runner) {}

    // The Find in Files command.
    void Run();
    bool IsSearching() const { return search_.IsRunning(); }
    void Stop() { search_.Stop(); }
    const SearchSettings& Settings() const { return settings_; }

  private:
    // The active source window's selected text leads the history.
    void TakeSelection();
    void Start(const FindDialogValues& values);

    Parts parts_;
    SearchSettings settings_;
    FileSearch search_;
};

}  // namespace corvane
