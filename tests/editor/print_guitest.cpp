// Printing a source window to a file with no dialog (the framework's
// PostScript printer), read back as PDF text with the poppler tools.
#include <wx/cmndata.h>
#include <wx/generic/printps.h>

#include <cstdlib>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "editor/print_layout.h"
#include "editor/ui/print_commands.h"
#include "editor/ui/source_printout.h"
#include "editor_fixture.h"
#include "support/test_environment.h"
#include "toolchain/kit_test_support.h"

namespace corvane {
namespace {

using test::kit::RunIn;

class PrintToFile : public test::EditorFixture {
  protected:
    // A numbered line per row: "line 1 alpha", "line 2 alpha", ...
    static std::string Lines(int count) {
        std::string text;
        for (int i = 1; i <= count; ++i) text += "line " + std::to_string(i) + " alpha\n";
        return text;
    }

    PrintJob Job(bool selectionOnly, PrintMargins margins = {}) {
        PrintJob job = MakePrintJob(Control(), "/projects/demo/main.c", margins, selectionOnly);
        job.metric = false;  // margins below in thousandths of an inch
        return job;
    }

    // Prints with no dialog into out.ps and converts it to out.pdf.
    bool Print(const PrintJob& job) {
        wxPrintData data;
        data.SetPrintMode(wxPRINT_MODE_FILE);
        data.SetFilename(wxString::FromUTF8(dir_ / "out.ps"));
        wxPrintDialogData dialogData(data);
        wxPostScriptPrinter printer(&dialogData);
        const bool printed = RunPrint(printer, frame_, Control(), job, false);
        if (printed) {
            const auto made = RunIn(dir_.path(), "ps2pdf out.ps out.pdf", 60);
            EXPECT_EQ(made.status, 0) << made.output;
        }
        return printed;
    }

    // The page's text; the PostScript device's character set prints the
    // hyphen as a minus sign, which is read back as a hyphen here.
    std::string PageText(int page) {
        const std::string n = std::to_string(page);
        std::string text =
            RunIn(dir_.path(), "pdftotext -layout -f " + n + " -l " + n + " out.pdf -", 60).output;
        const std::string minus = "\u2212";
        for (size_t at; (at = text.find(minus)) != std::string::npos;)
            text.replace(at, minus.size(), "-");
        return text;
    }

    int PageCount() {
        const std::string info = RunIn(dir_.path(), "pdfinfo out.pdf", 60).output;
        const size_t at = info.find("Pages:");
        return at == std::string::npos ? -1 : std::atoi(info.c_str() + at + 6);
    }

    test::TempDir dir_;
};

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST_F(PrintToFile, PageOneCarriesHeaderFooterAndTheBodysFirstAndLastLines) {
    SetText(Lines(3));
    const PrintJob job = Job(false);
    ASSERT_TRUE(Print(job));
    ASSERT_EQ(PageCount(), 1);
    const std::string page = PageText(1);
    EXPECT_TRUE(Has(page, "/projects/demo/main.c - Printed on " + job.printedAt)) << page;
    EXPECT_TRUE(Has(page, "Page 1")) << page;
    EXPECT_TRUE(Has(page, "Corvane 2")) << page;
    EXPECT_TRUE(Has(page, job.webAddress)) << page;
    EXPECT_TRUE(Has(page, "line 1 alpha")) << page;
    EXPECT_TRUE(Has(page, "line 3 alpha")) << page;
    EXPECT_TRUE(Messages().empty());
}

TEST_F(PrintToFile, ALongDocumentGoesOnAsManyPagesAsItNeedsNumberedInTurn) {
    SetText(Lines(400));
    ASSERT_TRUE(Print(Job(false, {1000, 1000, 1000, 1000})));
    const int pages = PageCount();
    ASSERT_GT(pages, 2);
    EXPECT_TRUE(Has(PageText(1), "line 1 alpha"));
    EXPECT_TRUE(Has(PageText(2), "Page 2"));
    const std::string last = PageText(pages);
    EXPECT_TRUE(Has(last, "Page " + std::to_string(pages))) << last;
    EXPECT_TRUE(Has(last, "line 400 alpha")) << last;
}

TEST_F(PrintToFile, TheSelectionPrintsAloneFromPageOne) {
    SetText(Lines(30));
    Select(LinePosition(9), LinePosition(12));  // lines 10 to 12
    ASSERT_TRUE(Print(Job(true)));
    ASSERT_EQ(PageCount(), 1);
    const std::string page = PageText(1);
    EXPECT_TRUE(Has(page, "Page 1")) << page;
    EXPECT_TRUE(Has(page, "line 10 alpha")) << page;
    EXPECT_TRUE(Has(page, "line 12 alpha")) << page;
    EXPECT_FALSE(Has(page, "line 9 alpha")) << page;
    EXPECT_FALSE(Has(page, "line 13 alpha")) << page;
}

TEST_F(PrintToFile, OnlyASelectionRaisesTheQuestionAndYesPrintsIt) {
    SetText(Lines(5));
    messages_->SetYesNoAnswer(MessageAnswer::Yes);
    EXPECT_FALSE(AskPrintSelection(Control()));
    EXPECT_TRUE(Messages().empty()) << "no selection, no question";

    Select(LinePosition(1), LinePosition(2) + 4);
    EXPECT_TRUE(AskPrintSelection(Control()));
    EXPECT_EQ(Messages(), std::vector<std::string>{kTextPrintSelection});
    messages_->SetYesNoAnswer(MessageAnswer::No);
    EXPECT_FALSE(AskPrintSelection(Control()));

    const PrintJob part = Job(true);
    EXPECT_EQ(part.start, LinePosition(1));
    EXPECT_EQ(part.end, LinePosition(2) + 4) << "a selection ending inside a line keeps its end";
    const PrintJob whole = Job(false);
    EXPECT_EQ(whole.start, 0);
    EXPECT_EQ(whole.end, Control().Length());
}

TEST_F(PrintToFile, AnEmptyDocumentPrintsOnePageWithHeaderAndFooter) {
    SetText("");
    ASSERT_TRUE(Print(Job(false)));
    ASSERT_EQ(PageCount(), 1);
    const std::string page = PageText(1);
    EXPECT_TRUE(Has(page, "/projects/demo/main.c - Printed on")) << page;
    EXPECT_TRUE(Has(page, "Page 1")) << page;
}

TEST_F(PrintToFile, MarginsThatLeaveNoRoomEndWithTheMessageInsteadOfLooping) {
    SetText(Lines(10));
#if defined(__SANITIZE_ADDRESS__)
    // The framework's PostScript printer returns without deleting its device
    // context when a printout has no pages, which is what this printout
    // reports here; what that one print allocates is not ours to free.
    __lsan::ScopedDisabler frameworkLeaksTheDeviceContext;
#endif
    // Six inches at the top and the bottom of a page under twelve high.
    EXPECT_FALSE(Print(Job(false, {0, 6000, 0, 6000})));
    EXPECT_EQ(Messages(), std::vector<std::string>{kTextNoRoomToPrint});
}

TEST_F(PrintToFile, TextKeepsItsSizeOnThePrintersFinerGrid) {
    SetText("WWWW\n");
    ASSERT_TRUE(Print(Job(false)));
    // Word boxes in points: the body's font must print at a readable size,
    // not shrunk by the ratio of screen to printer resolution.
    const std::string boxes = RunIn(dir_.path(), "pdftotext -bbox out.pdf -", 60).output;
    const size_t word = boxes.find(">WWWW<");
    ASSERT_NE(word, std::string::npos) << boxes;
    const size_t line = boxes.rfind("<word", word);
    double yMin = 0, yMax = 0;
    ASSERT_EQ(std::sscanf(boxes.c_str() + boxes.find("yMin=", line), "yMin=\"%lf\"", &yMin), 1);
    ASSERT_EQ(std::sscanf(boxes.c_str() + boxes.find("yMax=", line), "yMax=\"%lf\"", &yMax), 1);
    EXPECT_GT(yMax - yMin, 6.0) << boxes;
    EXPECT_LT(yMax - yMin, 20.0) << boxes;
}

}  // namespace
}  // namespace corvane
