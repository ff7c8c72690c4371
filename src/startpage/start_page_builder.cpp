#include "startpage/start_page_builder.h"

#include <initializer_list>

namespace corvane {

namespace {

constexpr const char* kEol = "\r\n";
constexpr const char* kRowIndent = "        ";

std::string Lines(std::initializer_list<std::string_view> lines) {
    std::string s;
    for (std::string_view line : lines) {
        s += line;
        s += kEol;
    }
    return s;
}

// A heading cell above a list, then the list's table with its grey header row.
std::string ListHeading(std::string_view heading, std::string_view column) {
    const std::string headingCell = std::string(kRowIndent) +
                                    "<td width=\"240\" bgcolor=\"#3366CC\"><font color=\"#FFFFFF\" "
                                    "size=\"2\"><b>" +
                                    std::string(heading) + "</b></font></td>";
    const std::string columnCell = std::string(kRowIndent) +
                                   "<td width=\"660\" height=\"10\" bgcolor=\"#CCCCCC\"><font "
                                   "size=\"2\"><b>" +
                                   std::string(column) + "</b></font></td>";
    return Lines({
        "<table width=\"250\" border=\"0\" align=\"center\" cellpadding=\"2\" cellspacing=\"0\">",
        "<tr>",
        headingCell,
        "</tr>",
        "</table>",
        "<table width=\"670\" border=\"0\" align=\"center\" cellpadding=\"2\" cellspacing=\"0\">",
        "<tr>",
        columnCell,
        "</tr>",
    });
}

std::string HeadBlock(const StartPageBanner& banner) {
    std::string s = Lines({
        "<html>",
        "<head>",
        "<title>Start Page</title>",
        "<style type=\"text/css\">",
        "<!--",
        ".nmsw_MyStyle {",
        "\ttext-align: left;",
        "\tbackground-color: #FFFF00;",
        "\tborder-color: rgb(0,153,204);",
        "}",
        "-->",
        "</style>",
        "<script type=\"text/javascript\">",
        "<!--",
        "var saved_classname = \"\";",
        "function cell_rollover(cell, classname)",
        "{",
        "\tsaved_classname = cell.className;",
        "\tcell.className = classname;",
        "}",
        "function cell_rollout(cell)",
        "{",
        "\tcell.className = saved_classname;",
        "}",
        "//-->",
        "</script>",
        "</head>",
        "<body bgcolor=\"#FFFFFF\" text=\"#000000\" link=\"#0000FF\" vlink=\"#0000FF\" "
        "alink=\"#FF0000\">",
        // Centres the tables in every view, the light one included, which
        // reads no "align" of a table.
        "<div align=\"center\">",
    });
    s += "<p align=\"center\"><a href=\"" + EscapeHtml(banner.link) +
         "\" target=\"_blank\"><img src=\"cf.gif\" alt=\"" + EscapeHtml(banner.text) +
         "\" width=\"300\" height=\"50\" border=\"0\"></a></p>";
    s += kEol;
    s += ListHeading("Recent Files", "File Name");
    return s;
}

std::string MiddleBlock() {
    return Lines({"</table>", "<p align=\"center\"></p>"}) +
           ListHeading("Recent Solutions", "Solution File Name");
}

std::string TailBlock() {
    return Lines({
               "</table>",
               "<table width=\"592\" border=\"1\" align=\"center\" cellpadding=\"0\" "
               "cellspacing=\"0\" bordercolor=\"#FFFFFF\" bordercolorlight=\"#FFFFFF\" "
               "bordercolordark=\"#FFFFFF\">",
               "<tr>",
               "        <td width=\"297\" height=\"31\" bordercolor=\"#FFFFFF\">"
               "<form name=\"form_Solution\" method=\"get\" action=\"CORVANE://SolutionOpenEx|\">"
               "<div align=\"center\"><input type=\"submit\" name=\"OpenSolution\" "
               "value=\"Open Existing Solution\" "
               "style=\"color: #000000; background-color: rgb(255,204,0)\"></div></form></td>",
               "        <td width=\"279\" height=\"31\" bordercolor=\"#FFFFFF\">"
               "<form name=\"form_new\" method=\"get\" action=\"CORVANE://SolutionOpenNew|\">"
               "<div align=\"center\"><input type=\"submit\" name=\"NewProject\" "
               "value=\"Create New Project\" style=\"background-color: rgb(255,204,0)\">"
               "</div></form></td>",
               "</tr>",
               "</table>",
               "</div>",
               "</body>",
               "</html>",
           }) +
           " ";
}

}  // namespace

StartPageBuilder::StartPageBuilder(const StartPageBanner& banner) : text_(HeadBlock(banner)) {}

void StartPageBuilder::AddFileRow(const std::string& path) {
    AddRow("FileOpen", path);
}

void StartPageBuilder::AddMiddle() {
    text_ += MiddleBlock();
}

void StartPageBuilder::AddSolutionRow(const std::string& path) {
    AddRow("SolutionOpen", path);
}

void StartPageBuilder::AddTail() {
    text_ += TailBlock();
}

void StartPageBuilder::AddRow(std::string_view command, const std::string& path) {
    const std::string escaped = EscapeHtml(path);
    text_ += "<tr>";
    text_ += kEol;
    text_ += kRowIndent;
    text_ +=
        "<td width=\"660\" onMouseOut=\"cell_rollout(this)\" "
        "onMouseOver=\"cell_rollover(this, 'nmsw_MyStyle')\"><font size=\"2\"><a href=\"CORVANE://";
    text_ += command;
    text_ += "|" + escaped + "\">" + escaped + "</a></font></td>";
    text_ += kEol;
    text_ += "</tr>";
    text_ += kEol;
}

std::string BuildStartPage(const std::vector<std::string>& files,
                           const std::vector<std::string>& solutions,
                           const StartPageBanner& banner) {
    StartPageBuilder page(banner);
    for (const auto& file : files)
        if (!file.empty()) page.AddFileRow(file);
    page.AddMiddle();
    for (const auto& solution : solutions)
        if (!solution.empty()) page.AddSolutionRow(solution);
    page.AddTail();
    return page.Text();
}

std::string EscapeHtml(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace corvane
