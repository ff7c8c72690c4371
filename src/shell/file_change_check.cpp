#include "shell/file_change_check.h"

#include <utility>

#include "common/show_message.h"

namespace corvane {

const char* const kModifiedOutsideQuestion =
    "%s has been modified outside.\nDo you want to reload it and lose the changes made";
const char* const kDeletedOutsideQuestion =
    "%s has been deleted or is no longer avilable.\nDo you wish to keep the file open in "
    "editor?Yes to keep the file, no to close it.";

namespace {

bool AskAbout(const char* question, const std::string& path) {
    std::string text = question;
    text.replace(text.find("%s"), 2, path);
    return ShowMessage(text, MessageKind::YesNo) == MessageAnswer::Yes;
}

}  // namespace

FileChangeCheck::FileChangeCheck(FileChangeHost& host, StampReader read)
    : host_(host), read_(std::move(read)) {}

void FileChangeCheck::OnActivateApp(bool active) {
    if (!enabled_) return;
    const std::vector<WatchedDocument> documents = host_.SourceDocuments();
    if (active && !documents.empty())
        Check(documents);
    else
        TakeSnapshot(documents);
}

void FileChangeCheck::TakeSnapshot(const std::vector<WatchedDocument>& documents) {
    remembered_.clear();
    for (const WatchedDocument& document : documents)
        remembered_[document.identity] = {document.path, read_(document.path)};
}

void FileChangeCheck::Check(const std::vector<WatchedDocument>& documents) {
    enabled_ = false;
    for (const WatchedDocument& document : documents) {
        auto remembered = remembered_.find(document.identity);
        // Opened while the application was inactive, or saved under another
        // name since: there is nothing to compare with.
        if (remembered == remembered_.end() || remembered->second.path != document.path) continue;
        // A document never saved has no file; the ones after it still count.
        if (document.path.empty()) continue;
        CheckDocument(document, remembered->second);
    }
    enabled_ = true;
}

void FileChangeCheck::CheckDocument(const WatchedDocument& document, Remembered& remembered) {
    const FileStamp now = read_(document.path);
    if (now.present) {
        if (now == remembered.stamp) return;
        if (AskAbout(kModifiedOutsideQuestion, document.path)) {
            host_.Reload(document.identity);
            remembered.stamp = read_(document.path);
            return;
        }
    } else {
        // Asked once, when the file goes missing, not again at each return.
        if (!remembered.stamp.present) return;
        if (AskAbout(kDeletedOutsideQuestion, document.path))
            host_.KeepAsModified(document.identity);
        else
            // The editor may hold the only copy of the text: not closed
            // without the save question then.
            host_.Close(document.identity, document.modified);
    }
    // The answer holds until the file changes again, even if the toolkit
    // reports another activation before the next deactivation.
    remembered.stamp = now;
}

}  // namespace corvane
