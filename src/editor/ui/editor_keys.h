#pragma once
// The keys of the source view's own commands. The main frame's accelerators
// carry the same keys; the editor takes them first so that the component's
// built-in bindings (Ctrl+] moves by paragraph, Ctrl+keypad +/- zoom without
// limits) do not shadow them.

namespace corvane {

// The command of a key press (toolkit key code and modifier bits), or 0.
int EditorKeyCommand(int keyCode, int modifiers);

}  // namespace corvane
