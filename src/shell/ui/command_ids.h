#pragma once
// The toolkit id of a program command: commands with a stock meaning use the
// toolkit's stock ids (so text fields keep their own clipboard handling),
// every other command its shifted number (common/menu_ids.h).
namespace corvane {

int WxIdOfCommand(int command);
int CommandOfWxId(int wxId);

}  // namespace corvane
