#include "shell/ui/frame_menus.h"

#include <wx/menu.h>

#include "shell/ui/command_ids.h"

namespace corvane {

namespace {

enum class Kind { Item, Check, Separator, SubBegin, SubEnd, Recent };

struct Entry {
    Kind kind;
    int command = 0;
    const char* text = "";
};

Entry Item(int command, const char* text) {
    return {Kind::Item, command, text};
}
Entry Check(int command, const char* text) {
    return {Kind::Check, command, text};
}
Entry Sep() {
    return {Kind::Separator};
}
Entry Sub(const char* text) {
    return {Kind::SubBegin, 0, text};
}
Entry End() {
    return {Kind::SubEnd};
}

struct TopMenu {
    const char* title;
    std::vector<Entry> entries;
};

// The key after a tab in a text is the one the accelerator table gives the
// command: wxGTK binds whatever key a text names, and shows it.
const std::vector<TopMenu>& MenuTable() {
    static const std::vector<TopMenu> menus = {
        {"&File",
         {Sub("&New"),
          Item(57600, "&File\tCtrl+N"),
          Item(32826, "&Project\tCtrl+Shift+N"),
          Item(32827, "Blank Solution"),
          End(),
          Sub("&Open"),
          Item(57601, "&File...\tCtrl+O"),
          Item(32830, "Project\tCtrl+Shift+O"),
          End(),
          Item(32828, "Open Solution"),
          Item(32829, "Save Solution"),
          Item(32831, "Close Solution"),
          Sep(),
          Item(57602, "&Close"),
          Item(57603, "&Save\tCtrl+S"),
          Item(57604, "Save &As..."),
          Item(32777, "Save All\tCtrl+Shift+S"),
          Item(33023, "Close All"),
          Sep(),
          Item(57605, "Page Set&up..."),
          Item(57607, "&Print...\tCtrl+P"),
          Sep(),
          {Kind::Recent, 0, "Recent &Files"},
          Sep(),
          Item(57665, "E&xit")}},
        {"&Edit",
         {Item(57643, "&Undo\tCtrl+Z"),
          Item(57644, "&Redo\tCtrl+Y"),
          Sep(),
          Item(57635, "Cu&t\tCtrl+X"),
          Item(57634, "&Copy\tCtrl+C"),
          Item(57637, "&Paste\tCtrl+V"),
          Item(57642, "Select &All\tCtrl+A"),
          Sep(),
          Item(57647, "&Find...\tCtrl+F"),
          Item(57654, "Find &Next\tF3"),
          Item(57641, "&Replace...\tCtrl+H"),
          Item(57646, "&Go To Line...\tCtrl+G"),
          Item(32965, "&Match Brace\tCtrl+]"),
          Sep(),
          Sub("&Bookmarks"),
          Item(57656, "Toggle Bookmark\tCtrl+F2"),
          Item(57657, "Next Bookmark\tF2"),
          Item(57658, "Prev Bookmark\tShift+F2"),
          Item(57659, "Clear All Bookmark"),
          End(),
          Sub("Co&mment"),
          Item(32966, "Block Comment(/* */)"),
          Item(32967, "Stream Comment(//)\tCtrl+Q"),
          Item(32968, "Stream UnComment\tCtrl+W"),
          End(),
          Sub("Ad&vanced"),
          Item(32969, "Upper Case Selection"),
          Item(32970, "Lower Case Selection"),
          Item(32999, "Increase Indent"),
          Item(33000, "Decrease Indent"),
          Item(32818, "Complete Word\tCtrl+Space"),
          Sep(),
          Check(32962, "Dos mode"),
          Check(32963, "UNIX"),
          End()}},
        {"&View",
         {Check(32974, "Line Number"),
          Check(32964, "Show/Hide End Line Charaters"),
          Check(33008, "Tabs and spaces"),
          Sub("&Zoom"),
          Item(32971, "Zoom In\tCtrl+KP_ADD"),
          Item(32972, "Zoom Out\tCtrl+KP_SUBTRACT"),
          Item(32973, "Zoom Default"),
          End(),
          Sep(),
          Item(32849, "Build window"),
          Item(32882, "&Find(1) Window"),
          Item(32883, "Find(&2) Window"),
          Item(32884, "Debug Window"),
          Item(32847, "Solution &Explorer"),
          Item(32850, "Class View"),
          Sep(),
          Sub("&Theme"),
          Check(32887, "Office XP"),
          Check(32889, "Office 2003"),
          Check(32886, "Windows XP"),
          End()}},
        {"&Project",
         {Item(32837, "Set &Active Project"), Item(32838, "Insert Project into Solution"),
          Item(32867, "Add/Rem Files to Project"), Item(32835, "Settings"), Sep(),
          Item(33022, "Find in Files\tCtrl+Shift+F"), Sep(), Item(32990, "Properties")}},
        {"&Build",
         {Item(32839, "Build &Project\tF7"), Item(32840, "Compile &file\tCtrl+F7"),
          Item(32842, "&Clean all"), Item(32841, "&Rebuild All\tAlt+F7"), Sep(),
          Item(32843, "Build &binary file\tF8"), Item(32844, "Build Hex file"),
          Item(32845, "Build Disassemble file"), Sep(), Item(32846, "Stop build\tCtrl+Shift+F7"),
          Sep(), Item(33030, "Add User Command after build")}},
        {"&Debug",
         {Item(32820, "&Start Debugger\tCtrl+F9"),
          Item(32890, "S&top Debugger\tShift+F9"),
          Item(32930, "&Interrupt\tCtrl+Shift+F5"),
          Sep(),
          Item(32891, "Next(Over Function)\tF10"),
          Item(32892, "Step(into Function)\tF11"),
          Item(32893, "Continue\tF5"),
          Item(32894, "Continue until Cursor\tF12"),
          Item(32895, "Jump to cursor and Run"),
          Item(32896, "Next Asm(one instruction)\tCtrl+F10"),
          Item(32897, "Step Asm(one instruction)\tCtrl+F11"),
          Sep(),
          Item(32898, "Download to Target"),
          Item(32899, "Configuration"),
          Sep(),
          Item(57346, "Insert/Remove Breakpoint\tF9"),
          Item(33029, "Insert/Rem H/W breakpoint\tAlt+F9"),
          Item(33028, "Breakpoint List\tCtrl+B"),
          Sep(),
          Sub("&Windows"),
          Item(32900, "Local Variable"),
          Item(32906, "Watch Expressions"),
          Item(32901, "Register"),
          Item(32904, "BackTrace"),
          Item(32910, "Breakpoint Info"),
          Item(32912, "Disassemble"),
          Item(32914, "Memory"),
          Sep(),
          Item(32921, "PipeLine"),
          Item(32923, "Processor state"),
          Item(32925, "Data Access"),
          Item(32927, "Fetch Data"),
          Item(32929, "Instruction Queue"),
          End()}},
        {"&Tools",
         {Item(32975, "Preferences"), Item(33027, "Execute Flashwick"), Sep(),
          Item(35001, "Customize...")}},
        {"&Help", {Item(57664, "&About Corvane...")}},
    };
    return menus;
}

}  // namespace

MainMenus CreateMainMenuBar() {
    MainMenus result;
    result.bar = new wxMenuBar;
    for (const auto& top : MenuTable()) {
        std::vector<wxMenu*> stack{new wxMenu};
        std::vector<const char*> titles;
        for (const auto& e : top.entries) {
            wxMenu* menu = stack.back();
            switch (e.kind) {
                case Kind::Item:
                    menu->Append(WxIdOfCommand(e.command), wxString::FromUTF8(e.text));
                    break;
                case Kind::Check:
                    menu->AppendCheckItem(WxIdOfCommand(e.command), wxString::FromUTF8(e.text));
                    break;
                case Kind::Separator:
                    menu->AppendSeparator();
                    break;
                case Kind::SubBegin:
                    stack.push_back(new wxMenu);
                    titles.push_back(e.text);
                    break;
                case Kind::SubEnd: {
                    wxMenu* sub = stack.back();
                    stack.pop_back();
                    stack.back()->AppendSubMenu(sub, wxString::FromUTF8(titles.back()));
                    titles.pop_back();
                    break;
                }
                case Kind::Recent:
                    result.recentFiles = new wxMenu;
                    menu->AppendSubMenu(result.recentFiles, wxString::FromUTF8(e.text));
                    break;
            }
        }
        result.bar->Append(stack.front(), wxString::FromUTF8(top.title));
    }
    return result;
}

const char* CommandText(int command) {
    for (const auto& top : MenuTable())
        for (const auto& e : top.entries)
            if ((e.kind == Kind::Item || e.kind == Kind::Check) && e.command == command)
                return e.text;
    return "";
}

std::vector<wxAcceleratorEntry> MainAccelerators() {
    struct Key {
        int flags;
        int code;
        int command;
    };
    static const Key keys[] = {
        {wxACCEL_CTRL, ']', 32965},
        {wxACCEL_CTRL, 'A', 57642},
        {wxACCEL_CTRL, 'B', 33028},
        {wxACCEL_CTRL, 'C', 57634},
        {wxACCEL_CTRL, WXK_INSERT, 57634},
        {wxACCEL_CTRL, 'F', 57647},
        {wxACCEL_CTRL | wxACCEL_SHIFT, 'F', 33022},
        {wxACCEL_CTRL, 'G', 57646},
        {wxACCEL_CTRL, 'H', 57641},
        {wxACCEL_CTRL, 'N', 57600},
        {wxACCEL_CTRL | wxACCEL_SHIFT, 'N', 32826},
        {wxACCEL_CTRL, 'O', 57601},
        {wxACCEL_CTRL | wxACCEL_SHIFT, 'O', 32830},
        {wxACCEL_CTRL, 'P', 57607},
        {wxACCEL_CTRL, 'Q', 32967},
        {wxACCEL_CTRL, 'S', 57603},
        {wxACCEL_CTRL | wxACCEL_SHIFT, 'S', 32777},
        {wxACCEL_CTRL, 'V', 57637},
        {wxACCEL_SHIFT, WXK_INSERT, 57637},
        {wxACCEL_CTRL, 'X', 57635},
        {wxACCEL_SHIFT, WXK_DELETE, 57635},
        {wxACCEL_CTRL, 'W', 32968},
        {wxACCEL_CTRL, 'Y', 57644},
        {wxACCEL_CTRL, 'Z', 57643},
        {wxACCEL_CTRL, WXK_NUMPAD_ADD, 32971},
        {wxACCEL_CTRL, WXK_NUMPAD_SUBTRACT, 32972},
        {wxACCEL_CTRL, WXK_SPACE, 32818},
        {wxACCEL_CTRL | wxACCEL_SHIFT, WXK_SPACE, 32819},
        {wxACCEL_NORMAL, WXK_F2, 57657},
        {wxACCEL_CTRL, WXK_F2, 57656},
        {wxACCEL_SHIFT, WXK_F2, 57658},
        {wxACCEL_NORMAL, WXK_F3, 57654},
        {wxACCEL_SHIFT, WXK_F3, 57655},
        {wxACCEL_NORMAL, WXK_F5, 32893},
        {wxACCEL_NORMAL, WXK_F6, 57680},
        {wxACCEL_SHIFT, WXK_F6, 57681},
        {wxACCEL_NORMAL, WXK_F7, 32839},
        {wxACCEL_CTRL, WXK_F7, 32840},
        {wxACCEL_ALT, WXK_F7, 32841},
        {wxACCEL_CTRL | wxACCEL_SHIFT, WXK_F7, 32846},
        {wxACCEL_NORMAL, WXK_F8, 32843},
        {wxACCEL_NORMAL, WXK_F9, 57346},
        {wxACCEL_CTRL, WXK_F9, 32820},
        {wxACCEL_ALT, WXK_F9, 33029},
        {wxACCEL_SHIFT, WXK_F9, 32890},
        {wxACCEL_NORMAL, WXK_F10, 32891},
        {wxACCEL_CTRL, WXK_F10, 32896},
        {wxACCEL_NORMAL, WXK_F11, 32892},
        {wxACCEL_NORMAL, WXK_F12, 32894},
        {wxACCEL_CTRL | wxACCEL_SHIFT, WXK_F5, 32930},
        {wxACCEL_CTRL, WXK_F11, 32897},
    };
    std::vector<wxAcceleratorEntry> entries;
    for (const auto& k : keys) entries.emplace_back(k.flags, k.code, WxIdOfCommand(k.command));
    return entries;
}

}  // namespace corvane
