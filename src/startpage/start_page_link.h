#pragma once
// The start page's private links "CORVANE://COMMAND|ARGUMENT": which links
// are the page's own, what each asks for, and carrying it out.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace corvane {

class SettingsStore;
class SolutionHost;

// The text after the scheme when url is one of the page's links (the scheme
// in any letter case); nothing for any other address.
std::optional<std::string> StartPageLinkText(std::string_view url);

enum class StartPageCommand { None, OpenFile, OpenSolution, RunOpenSolution, RunNewProject };

struct StartPageAction {
    StartPageCommand command = StartPageCommand::None;
    std::string path;  // the file or solution to open
    bool operator==(const StartPageAction&) const = default;
};

// Reads a link text: leading blanks dropped, pieces split at "|" (empty ones
// dropped), the command word compared with letter case. Fewer than two
// pieces, or an unknown word, ask for nothing. The path is taken as the view
// delivered it: the view does not escape blanks, so a "%20" is part of the
// file's name.
StartPageAction ParseStartPageLink(std::string_view text);

// What a link acts on.
struct StartPageLinkTargets {
    std::function<void(const std::string& path)> openFile;
    SolutionHost& solutions;
    SettingsStore& store;
    // Runs one of the main frame's commands (Open Solution, New Project).
    std::function<void(int command)> runCommand;
};

// Carries out a link: opens the file or the solution, or runs the command.
// A solution whose file is gone is reported and leaves the recent list; one
// asked for while another is open is refused with a message.
void HandleStartPageLink(std::string_view text, const StartPageLinkTargets& targets);

}  // namespace corvane
