#pragma once
// Command ids of Flashwick2's main window, as the toolkit's menus, bars and
// handlers take them (common/menu_ids.h); Open and About use the toolkit's
// standard ids.
#include "common/menu_ids.h"

namespace corvane::fw {

enum Command : int {
    SelectSpecificTarget = MenuIdForCommand(32778),
    DownloadToTarget = MenuIdForCommand(32779),
    Reload = MenuIdForCommand(32780),
    ModeBox = MenuIdForCommand(32782),
    FileOffsetBox = MenuIdForCommand(32791),
    AboutSelectedMode = MenuIdForCommand(32793),
    ExplorerOpen = MenuIdForCommand(32794),
    ExplorerProperties = MenuIdForCommand(32774),
    FileMaskBox = MenuIdForCommand(32795),
    ShowExplorer = MenuIdForCommand(32796),
    ShowOutput = MenuIdForCommand(32797),
    CloseAllViewers = MenuIdForCommand(32798),
    SetMaxViewLength = MenuIdForCommand(32802),
    RefreshDirectory = MenuIdForCommand(32803),
    ReadTarget = MenuIdForCommand(32804),
    Customize = MenuIdForCommand(35001),
    CloseViewer = MenuIdForCommand(57602),
    Exit = MenuIdForCommand(57665),
};

inline constexpr int kExplorerPaneId = 4000;
inline constexpr int kOutputPaneId = 4001;

}  // namespace corvane::fw
