/*
 * Takes a page link from address to action in three steps: the scheme is cut off, the rest is
 * parsed into a command with an optional path, and the command is carried out through the targets
 * the caller supplies. The first two steps touch nothing outside their arguments, so only the last
 * can show messages, change the recent list or open something.
 */
#include "startpage/start_page_link.h"

#include <filesystem>

#include "common/show_message.h"
#include "common/text_util.h"
#include "shell/frame_commands.h"
#include "shell/open_document.h"
#include "shell/recent_lists.h"

namespace corvane {

namespace {

constexpr std::string_view kScheme = "CORVANE://";

}  // namespace

std::optional<std::string> StartPageLinkText(std::string_view url) {
    if (url.size() < kScheme.size() || !EqualsNoCase(url.substr(0, kScheme.size()), kScheme))
        return std::nullopt;
    return std::string(url.substr(kScheme.size()));
}

StartPageAction ParseStartPageLink(std::string_view text) {
    const size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos) return {};
    const auto pieces = TokenSplit(text.substr(start), "|");
    if (pieces.size() < 2) return {};
    const std::string& word = pieces[0];
    if (word == "FileOpen") return {StartPageCommand::OpenFile, pieces[1]};
    if (word == "SolutionOpen") return {StartPageCommand::OpenSolution, pieces[1]};
    // The two Run commands ignore their argument, yet the link must carry a non-empty one to get
    // past the count above.
    if (word == "SolutionOpenEx") return {StartPageCommand::RunOpenSolution, ""};
    if (word == "SolutionOpenNew") return {StartPageCommand::RunNewProject, ""};
    return {};
}

void HandleStartPageLink(std::string_view text, const StartPageLinkTargets& targets) {
    const StartPageAction action = ParseStartPageLink(text);
    switch (action.command) {
        case StartPageCommand::OpenFile:
            targets.openFile(action.path);
            break;
        case StartPageCommand::OpenSolution: {
            std::error_code ec;
            // Checked before the open-solution test, so a vanished entry leaves the recent list
            // even while another solution is open. The refusal below keeps the entry.
            if (!std::filesystem::is_regular_file(action.path, ec)) {
                ShowMessage("Fail to open :" + action.path);
                RemoveRecentSolution(targets.store, action.path);
            } else if (targets.solutions.IsSolutionOpen()) {
                ShowMessage("Close Current Solution before Open Selected Solution");
            } else {
                targets.solutions.StartOpenSolution(action.path);
            }
            break;
        }
        case StartPageCommand::RunOpenSolution:
            targets.runCommand(cmd::OpenSolution);
            break;
        case StartPageCommand::RunNewProject:
            targets.runCommand(cmd::NewProject);
            break;
        case StartPageCommand::None:
            break;
    }
}

}  // namespace corvane
