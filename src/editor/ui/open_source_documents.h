#pragma once
// Operations on every open source document at once, and the source view
// that is active.
#include <string>
#include <vector>

class wxDocManager;

namespace corvane {

class CCorvaneDoc;
class CCorvaneView;

// The open source documents, in the framework's document order.
std::vector<CCorvaneDoc*> OpenSourceDocuments(wxDocManager& manager);

// The first open source document with this title (without the modified
// mark), compared exactly or ignoring letter case; nullptr when none.
CCorvaneDoc* FindSourceDocument(wxDocManager& manager, const std::string& title,
                                bool ignoreCase = false);

// The active view when it shows a source document; nullptr otherwise.
CCorvaneView* ActiveSourceWindow(wxDocManager& manager);

// Asks to save every modified document, source or not (the usual prompts);
// false when the user cancelled or a document could not be saved.
bool SaveModifiedDocuments(wxDocManager& manager);

// "View Line Number": flips the setting and shows or hides the line-number
// margin of every open source window.
void ToggleLineNumbers(wxDocManager& manager);

// After the preferences changed: every open source document takes the
// settings again and is coloured anew.
void ReapplyEditorSettings(wxDocManager& manager);

}  // namespace corvane
