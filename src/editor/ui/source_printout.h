#pragma once
// The printed form of a source window: the component lays out the body of
// every page itself; the printout adds the margins, a header with the path
// and the print time, a footer with the page number, and finds the pages
// before the first is printed.
#include <wx/print.h>

#include <string>

#include "editor/print_layout.h"

namespace corvane {

class CEditorControl;

// What one print prints; the time is taken once for the whole job.
struct PrintJob {
    std::string path;
    std::string printedAt;
    std::string webAddress;
    PrintMargins margins;
    bool metric = false;
    long start = 0;
    long end = 0;
};

class CSourcePrintout : public wxPrintout {
  public:
    CSourcePrintout(CEditorControl& control, PrintJob job);

    void OnPreparePrinting() override;
    void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;
    bool HasPage(int page) override;
    bool OnPrintPage(int page) override;
    void OnEndPrinting() override;

    // Some page could take nothing of the text (the margins leave no room).
    bool Stuck() const { return stuck_; }

  private:
    // Lays out (and, with draw, prints) the page that begins at start;
    // returns where its text ends.
    long LayOut(int page, long start, bool draw);
    static void DrawBands(wxDC& dc, const PageLayout& layout, const std::string& header,
                          const std::string& footer);

    CEditorControl& control_;
    PrintJob job_;
    PageStarts pages_;
    bool stuck_ = false;
};

}  // namespace corvane
