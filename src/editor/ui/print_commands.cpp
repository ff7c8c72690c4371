#include "editor/ui/print_commands.h"

#include <wx/cmndata.h>
#include <wx/datetime.h>
#include <wx/print.h>

#include <climits>

#ifdef __WXGTK__
#include <dlfcn.h>
#include <wx/filesys.h>
#include <wx/gtk/print.h>
#endif

#include "common/maker_info.h"
#include "common/show_message.h"
#include "editor/editor_control.h"
#include "editor/sci.h"

namespace corvane {

wxPrintData& ApplicationPrintData() {
    static wxPrintData data;
    return data;
}

PrintJob MakePrintJob(CEditorControl& control, const std::string& path, const PrintMargins& margins,
                      bool selectionOnly) {
    PrintJob job;
    job.path = path;
    job.printedAt = wxDateTime::Now().Format().utf8_string();
    job.webAddress = ShownMakerAddresses().web;
    job.margins = margins;
    job.metric = LocaleIsMetric();
    if (selectionOnly) {
        const auto [start, end] = control.Selection();
        job.start = start;
        job.end = end;
        // The component prints whole lines up to the one holding the end: a
        // selection of whole lines ends at the start of the next, which is
        // not part of it.
        if (end > start && control.PositionFromLine(control.LineFromPosition(end)) == end)
            job.end = end - 1;
    } else {
        job.end = control.Send(sci::SCI_GETTEXTLENGTH);
    }
    return job;
}

namespace {

// The file printer of GTK's print dialog writes to the document's name with
// ".pdf" beside the document (left alone, it writes into the current
// folder). The toolkit's print data has no field for it; GTK's setting is
// reached through the GTK library the toolkit has loaded.
void SetFilePrinterOutput(wxPrintData& data, const std::string& documentPath) {
    data.SetFilename(wxString::FromUTF8((documentPath + ".pdf").c_str()));
#ifdef __WXGTK__
    using SetSetting = void (*)(GtkPrintSettings*, const char*, const char*);
    static const auto set =
        reinterpret_cast<SetSetting>(dlsym(RTLD_DEFAULT, "gtk_print_settings_set"));
    auto* native = dynamic_cast<wxGtkPrintNativeData*>(data.GetNativeData());
    if (!set || !native || !native->GetPrintConfig()) return;
    const wxString uri = wxFileSystem::FileNameToURL(data.GetFilename());
    set(native->GetPrintConfig(), "output-uri", uri.utf8_str());
#endif
}

}  // namespace

bool AskPrintSelection(CEditorControl& control) {
    const auto [start, end] = control.Selection();
    return start != end &&
           ShowMessage(kTextPrintSelection, MessageKind::YesNo) == MessageAnswer::Yes;
}

bool RunPrint(wxPrinterBase& printer, wxWindow* parent, CEditorControl& control,
              const PrintJob& job, bool prompt) {
    CSourcePrintout printout(control, job);
    if (!prompt) {
        // With no dialog to choose pages from, every page is printed; the
        // printout knows how many there are.
        wxPrintDialogData& pages = printer.GetPrintDialogData();
        pages.SetAllPages(true);
        pages.SetFromPage(1);
        pages.SetToPage(INT_MAX);
    }
    const bool printed = printer.Print(parent, &printout, prompt);
    if (printout.Stuck()) ShowMessage(kTextNoRoomToPrint, MessageKind::Stop);
    return printed && !printout.Stuck();
}

void PrintSource(wxWindow* parent, CEditorControl& control, const std::string& path,
                 const PrintMargins& margins) {
    const PrintJob job = MakePrintJob(control, path, margins, AskPrintSelection(control));
    wxPrintData& data = ApplicationPrintData();
    if (!path.empty()) SetFilePrinterOutput(data, path);
    wxPrintDialogData dialogData(data);
    wxPrinter printer(&dialogData);
    if (RunPrint(printer, parent, control, job, true))
        data = printer.GetPrintDialogData().GetPrintData();
}

}  // namespace corvane
