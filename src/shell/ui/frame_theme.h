#pragma once
// The three visual themes of bars, panes and document tabs: 0 "Office XP",
// 2 "Office 2003", 3 "Windows XP"; other numbers fall back to "Office 2003".
class wxAuiManager;
class wxAuiMDIParentFrame;

namespace corvane {

void ApplyTheme(wxAuiManager& manager, wxAuiMDIParentFrame& frame, int theme);

}  // namespace corvane
