#pragma once
// The document manager of the IDE: its recent-file list (the File menu's)
// lives in the settings store and is written there at every change, so a
// program that is killed still offers what the user last opened.
#include <wx/docview.h>

namespace corvane {

class SettingsStore;

class RecentFilesDocManager : public wxDocManager {
  public:
    // Fills the list from the store; every later change is written to it.
    // The store must outlive the manager.
    void KeepRecentFilesIn(SettingsStore& store);
    // Writes the list (nothing when the store already holds it).
    void SaveRecentFiles();

    void AddFileToHistory(const wxString& file) override;
    void RemoveFileFromHistory(size_t i) override;

  private:
    SettingsStore* store_ = nullptr;
};

}  // namespace corvane
