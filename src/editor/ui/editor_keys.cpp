#include "editor/ui/editor_keys.h"

#include <wx/defs.h>

#include "editor/editor_commands.h"

namespace corvane {

namespace {

struct KeyBinding {
    int keyCode;
    int modifiers;
    int command;
};

constexpr KeyBinding kBindings[] = {
    {']', wxMOD_CONTROL, kCmdMatchBrace},         {'G', wxMOD_CONTROL, kCmdGoToLine},
    {'Q', wxMOD_CONTROL, kCmdStreamComment},      {'W', wxMOD_CONTROL, kCmdStreamUncomment},
    {WXK_NUMPAD_ADD, wxMOD_CONTROL, kCmdZoomIn},  {WXK_NUMPAD_SUBTRACT, wxMOD_CONTROL, kCmdZoomOut},
    {WXK_SPACE, wxMOD_CONTROL, kCmdCompleteWord}, {WXK_F2, wxMOD_NONE, kCmdNextBookmark},
    {WXK_F2, wxMOD_CONTROL, kCmdToggleBookmark},  {WXK_F2, wxMOD_SHIFT, kCmdPreviousBookmark},
    {WXK_F9, wxMOD_NONE, kCmdToggleBreakpoint},   {WXK_F9, wxMOD_ALT, kCmdToggleHardwareBreakpoint},
};

}  // namespace

int EditorKeyCommand(int keyCode, int modifiers) {
    for (const KeyBinding& binding : kBindings)
        if (binding.keyCode == keyCode && binding.modifiers == modifiers) return binding.command;
    return 0;
}

}  // namespace corvane
