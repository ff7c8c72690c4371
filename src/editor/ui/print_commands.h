#pragma once
// Page Setup and Print of a source window: the margins dialog, the question
// whether to print only the selection, the print itself and the message when
// the margins leave no room for the text.
#include <string>

#include "editor/print_layout.h"
#include "editor/ui/source_printout.h"

class wxPrinterBase;
class wxPrintData;
class wxWindow;

namespace corvane {

class CEditorControl;

inline constexpr char kTextPrintSelection[] = "Print only the selected text?";
inline constexpr char kTextNoRoomToPrint[] =
    "The page margins leave no room for the text. Make them smaller in Page Setup.";

// The printer and paper the user chose last; shared by every window.
wxPrintData& ApplicationPrintData();

// The print of the document (or only its selection) with the time taken now.
PrintJob MakePrintJob(CEditorControl& control, const std::string& path, const PrintMargins& margins,
                      bool selectionOnly);

// Asks whether to print only the selection when there is one.
bool AskPrintSelection(CEditorControl& control);

// Prints through the printer (asking with its dialog when prompt is set);
// tells the user when the margins leave no room. True when pages were printed.
bool RunPrint(wxPrinterBase& printer, wxWindow* parent, CEditorControl& control,
              const PrintJob& job, bool prompt);

// The Print command: the selection question, the platform's print dialog
// with its file printer writing beside the document.
void PrintSource(wxWindow* parent, CEditorControl& control, const std::string& path,
                 const PrintMargins& margins);

}  // namespace corvane
