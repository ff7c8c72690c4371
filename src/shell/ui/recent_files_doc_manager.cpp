/*
 * Keeps the toolkit's file history and the stored list of recent files in step: the list is loaded
 * once into the history, and later additions and removals write it back.
 */
#include "shell/ui/recent_files_doc_manager.h"

#include <wx/filehistory.h>

#include "shell/recent_lists.h"

namespace corvane {

void RecentFilesDocManager::KeepRecentFilesIn(SettingsStore& store) {
    store_ = nullptr;  // loading the list is no change of it
    RecentFileList recent;
    recent.Load(store);
    const auto& entries = recent.Entries();
    // Adding puts a file at the front, so the entries go in backwards: A, B, C are added as C, B,
    // A.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        if (!it->empty()) AddFileToHistory(wxString::FromUTF8(it->c_str()));
    store_ = &store;
}

void RecentFilesDocManager::SaveRecentFiles() {
    wxFileHistory* history = GetFileHistory();
    // A null store_ makes additions during loading save nothing.
    if (!store_ || !history) return;
    RecentFileList recent;
    for (size_t i = history->GetCount(); i-- > 0;)
        recent.Add(std::string(history->GetHistoryFile(i).utf8_str()));
    recent.Save(*store_);
}

void RecentFilesDocManager::AddFileToHistory(const wxString& file) {
    wxDocManager::AddFileToHistory(file);
    SaveRecentFiles();
}

void RecentFilesDocManager::RemoveFileFromHistory(size_t i) {
    wxDocManager::RemoveFileFromHistory(i);
    SaveRecentFiles();
}

}  // namespace corvane
