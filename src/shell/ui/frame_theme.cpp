#include "shell/ui/frame_theme.h"

#include <wx/aui/aui.h>

namespace corvane {

namespace {

struct ThemeColours {
    wxColour background;
    wxColour activeCaption;
    wxColour activeCaptionGradient;
    wxColour inactiveCaption;
    wxColour inactiveCaptionGradient;
    wxColour captionText;
    int gradient;
    bool simpleTabs;
};

ThemeColours ColoursOf(int theme) {
    switch (theme) {
        case 0:  // Office XP: flat, grey, no gradients
            return {wxColour(236, 233, 216), wxColour(182, 189, 210),
                    wxColour(182, 189, 210), wxColour(212, 208, 200),
                    wxColour(212, 208, 200), *wxBLACK,
                    wxAUI_GRADIENT_NONE,     true};
        case 3:  // Windows XP: strong blue captions
            return {wxColour(236, 233, 216),   wxColour(0, 84, 227),
                    wxColour(61, 149, 255),    wxColour(122, 150, 223),
                    wxColour(157, 185, 235),   *wxWHITE,
                    wxAUI_GRADIENT_HORIZONTAL, false};
        default:  // Office 2003: soft blue vertical gradients
            return {wxColour(219, 232, 250), wxColour(89, 135, 214),
                    wxColour(158, 190, 245), wxColour(196, 218, 250),
                    wxColour(227, 239, 255), *wxBLACK,
                    wxAUI_GRADIENT_VERTICAL, false};
    }
}

}  // namespace

void ApplyTheme(wxAuiManager& manager, wxAuiMDIParentFrame& frame, int theme) {
    const ThemeColours c = ColoursOf(theme);
    wxAuiDockArt* art = manager.GetArtProvider();
    art->SetMetric(wxAUI_DOCKART_GRADIENT_TYPE, c.gradient);
    art->SetColour(wxAUI_DOCKART_BACKGROUND_COLOUR, c.background);
    art->SetColour(wxAUI_DOCKART_ACTIVE_CAPTION_COLOUR, c.activeCaption);
    art->SetColour(wxAUI_DOCKART_ACTIVE_CAPTION_GRADIENT_COLOUR, c.activeCaptionGradient);
    art->SetColour(wxAUI_DOCKART_INACTIVE_CAPTION_COLOUR, c.inactiveCaption);
    art->SetColour(wxAUI_DOCKART_INACTIVE_CAPTION_GRADIENT_COLOUR, c.inactiveCaptionGradient);
    art->SetColour(wxAUI_DOCKART_INACTIVE_CAPTION_TEXT_COLOUR, c.captionText);
    if (c.simpleTabs)
        frame.SetArtProvider(new wxAuiSimpleTabArt);
    else
        frame.SetArtProvider(new wxAuiGenericTabArt);
    manager.Update();
    frame.Refresh();
}

}  // namespace corvane
