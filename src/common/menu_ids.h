#pragma once
// Command numbers and the toolkit's menu ids. The program's command numbers
// (32777 up to 57xxx) lie above the highest id the toolkit accepts for menu
// and toolbar items (0x7FFF), so every window that puts a command into a
// menu, a toolbar or an accelerator table, and every handler of one, uses
// the id this rule gives. The shift keeps the ids clear of the toolkit's
// own stock ids (up to 5999).
namespace corvane {

inline constexpr int kMenuIdShift = 26000;

constexpr int MenuIdForCommand(int command) {
    return command - kMenuIdShift;
}

constexpr int CommandForMenuId(int menuId) {
    return menuId + kMenuIdShift;
}

static_assert(MenuIdForCommand(32777) > 5999 && MenuIdForCommand(57681) < 0x7FFF);

}  // namespace corvane
