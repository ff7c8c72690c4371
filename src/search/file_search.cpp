#include "search/file_search.h"

#include "search/search_settings.h"
#include "search/search_worker.h"

namespace corvane {

FileSearch::~FileSearch() {
    Stop();
    Join();
}

std::string FileSearch::Start(const std::string& commandLine, const std::string& folder,
                              const std::string& findText,
                              std::shared_ptr<PaneOutputChannel> pane) {
    if (std::string problem = InvalidFolderMessage(folder); !problem.empty()) return problem;
    Join();
    if (!runner_.Start(commandLine, folder)) {
        runner_.Stop(kStoppedExitStatus);
        return kSearchStartFailed;
    }
    running_ = true;
    pane->Clear();
    worker_ = StartSearchWorker(runner_, {std::move(pane), findText, [this] { running_ = false; }});
    return "";
}

void FileSearch::Stop() {
    if (running_) runner_.Stop(kStoppedExitStatus);
}

void FileSearch::Join() {
    if (worker_.joinable()) worker_.join();
}

}  // namespace corvane
