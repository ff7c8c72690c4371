#pragma once
// The document template of source files: a CCorvaneDoc shown by a
// CCorvaneView in a tab of the main frame.
class wxDocManager;
class wxDocTemplate;

namespace corvane {

wxDocTemplate* RegisterSourceTemplate(wxDocManager& manager);

}  // namespace corvane
