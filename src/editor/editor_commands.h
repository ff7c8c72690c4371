#pragma once
// Command numbers of the source view. The menus, toolbars and accelerators of
// the main frame carry them (as the menu ids of common/menu_ids.h); the active
// source view handles them (a command reaches the frame only when the view
// does not).
//
// Undo, Redo, Cut, Copy, Paste, Select All, Save, Save As, Find, Replace and
// Print use the toolkit's standard ids instead (the windowing side maps them),
// so that text fields of other windows keep their own clipboard handling.
namespace corvane {

enum EditorCommandId : int {
    kCmdGoToLine = 57646,
    kCmdFindNext = 57654,
    kCmdToggleBookmark = 57656,
    kCmdNextBookmark = 57657,
    kCmdPreviousBookmark = 57658,
    kCmdClearAllBookmarks = 57659,
    kCmdDosMode = 32962,
    kCmdUnixMode = 32963,
    kCmdViewLineEnds = 32964,
    kCmdViewWhitespace = 33008,
    kCmdMatchBrace = 32965,
    kCmdBlockComment = 32966,
    kCmdStreamComment = 32967,
    kCmdStreamUncomment = 32968,
    kCmdUpperCase = 32969,
    kCmdLowerCase = 32970,
    kCmdZoomIn = 32971,
    kCmdZoomOut = 32972,
    kCmdZoomDefault = 32973,
    kCmdViewLineNumbers = 32974,
    kCmdIncreaseIndent = 32999,
    kCmdDecreaseIndent = 33000,
    kCmdCompleteWord = 32818,
    kCmdToggleBreakpoint = 57346,
    kCmdToggleHardwareBreakpoint = 33029,
    // Debugger commands offered by the source view's context menu while
    // debugging; the main frame carries them out.
    kCmdDebugNext = 32891,
    kCmdDebugStep = 32892,
    kCmdDebugContinue = 32893,
    kCmdDebugUntilCursor = 32894,
    kCmdDebugJumpToCursor = 32895,
    kCmdDebugNextAsm = 32896,
    kCmdDebugStepAsm = 32897,
};

// Menu texts of the source view's commands.
inline constexpr const char* kTextUndo = "&Undo\tCtrl+Z";
inline constexpr const char* kTextRedo = "&Redo\tCtrl+Y";
inline constexpr const char* kTextCopy = "&Copy\tCtrl+C";
inline constexpr const char* kTextCut = "Cu&t\tCtrl+X";
inline constexpr const char* kTextPaste = "&Paste\tCtrl+V";
inline constexpr const char* kTextBlockComment = "Block Comment(/* */)";
inline constexpr const char* kTextStreamComment = "Stream Comment(//)";
inline constexpr const char* kTextStreamUncomment = "Stream UnComment";
inline constexpr const char* kTextBreakpoint = "Breakpoint\tF9";
inline constexpr const char* kTextDebugBreakpoint = "Insert/Remote Breakpoint\tF9";
inline constexpr const char* kTextDebugNext = "Next(Over Function)\tF10";
inline constexpr const char* kTextDebugStep = "Step(into Function)\tF11";
inline constexpr const char* kTextDebugContinue = "Continue\tF5";
inline constexpr const char* kTextDebugUntilCursor = "Continue until Cursor";
inline constexpr const char* kTextDebugJumpToCursor = "Jump to cursor and Run";
inline constexpr const char* kTextDebugNextAsm = "Next Asm(one instruction)";
inline constexpr const char* kTextDebugStepAsm = "Step Asm(one instruction)";

}  // namespace corvane
