#pragma once
// Operations on every open source document at once.
#include <string>
#include <vector>

class wxDocManager;

namespace corvane {

class CCorvaneDoc;

// The open source documents, in the framework's document order.
std::vector<CCorvaneDoc*> OpenSourceDocuments(wxDocManager& manager);

// The first open source document with this title (without the modified
// mark), compared exactly or ignoring letter case; nullptr when none.
CCorvaneDoc* FindSourceDocument(wxDocManager& manager, const std::string& title,
                                bool ignoreCase = false);

// "View Line Number": flips the setting and shows or hides the line-number
// margin of every open source window.
void ToggleLineNumbers(wxDocManager& manager);

// After the preferences changed: every open source document takes the
// settings again and is coloured anew.
void ReapplyEditorSettings(wxDocManager& manager);

}  // namespace corvane
