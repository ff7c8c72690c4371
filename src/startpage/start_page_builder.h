#pragma once
// The start page's HTML: a fixed head, one row per recent file, a fixed
// middle, one row per recent solution and a fixed tail, lines ended by CR LF.
// Every path, and every text taken from the settings, goes into the page with
// its markup characters written as entities, so no stored name can add markup
// and the view hands each link back exactly as stored.
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// The banner above the lists: the page it links to and its alternative text.
struct StartPageBanner {
    std::string link;
    std::string text;
};

class StartPageBuilder {
  public:
    // Starts the page with the head block.
    explicit StartPageBuilder(const StartPageBanner& banner);

    void AddFileRow(const std::string& path);
    void AddMiddle();
    void AddSolutionRow(const std::string& path);
    void AddTail();
    const std::string& Text() const { return text_; }

  private:
    void AddRow(std::string_view command, const std::string& path);

    std::string text_;
};

// The whole page for the two recent lists (empty entries are left out).
std::string BuildStartPage(const std::vector<std::string>& files,
                           const std::vector<std::string>& solutions,
                           const StartPageBanner& banner);

// "&", "<", ">" and '"' as the entities HTML reads back as those characters.
std::string EscapeHtml(std::string_view text);

}  // namespace corvane
