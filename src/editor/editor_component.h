#pragma once
// The editing component as the editor logic sees it: one numbered-message
// entry point (wParam/lParam convention, integer result) and the fields of its
// notifications. The windowing side implements it over the real component.
#include <cstdint>
#include <string_view>

namespace corvane {

class EditorComponent {
  public:
    virtual ~EditorComponent() = default;
    virtual intptr_t Send(unsigned message, uintptr_t wParam = 0, intptr_t lParam = 0) = 0;

    // Conveniences for the common argument shapes.
    intptr_t SendText(unsigned message, uintptr_t wParam, const char* text) {
        return Send(message, wParam, reinterpret_cast<intptr_t>(text));
    }
    intptr_t SendPointer(unsigned message, uintptr_t wParam, void* pointer) {
        return Send(message, wParam, reinterpret_cast<intptr_t>(pointer));
    }
};

// The fields of a notification record the editor reads.
struct EditorNotification {
    int code = 0;
    int position = 0;
    int ch = 0;
    int modifiers = 0;
    int modificationType = 0;
    int length = 0;
    int line = 0;
    int foldLevelNow = 0;
    int foldLevelPrev = 0;
    int margin = 0;
};

}  // namespace corvane
