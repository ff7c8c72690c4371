#include "editor/ui/editor_window.h"

#include "editor/sci.h"

namespace corvane {

using namespace sci;

namespace {
constexpr int kEditorWindowId = 10000;
}

CEditorWindow::CEditorWindow(wxWindow* parent)
    : wxStyledTextCtrl(parent, kEditorWindowId, wxPoint(1, 1), wxSize(100, 100),
                       wxVSCROLL | wxHSCROLL | wxCLIP_CHILDREN, "Source") {
    direct_ = reinterpret_cast<DirectFunction>(SendMsg(SCI_GETDIRECTFUNCTION));
    directPointer_ = reinterpret_cast<void*>(SendMsg(SCI_GETDIRECTPOINTER));

    const std::pair<wxEventTypeTag<wxStyledTextEvent>, int> forwarded[] = {
        {wxEVT_STC_CHARADDED, SCN_CHARADDED},
        {wxEVT_STC_SAVEPOINTREACHED, SCN_SAVEPOINTREACHED},
        {wxEVT_STC_SAVEPOINTLEFT, SCN_SAVEPOINTLEFT},
        {wxEVT_STC_UPDATEUI, SCN_UPDATEUI},
        {wxEVT_STC_MODIFIED, SCN_MODIFIED},
        {wxEVT_STC_MARGINCLICK, SCN_MARGINCLICK},
        {wxEVT_STC_NEEDSHOWN, SCN_NEEDSHOWN},
    };
    for (auto [type, code] : forwarded)
        Bind(type, [this, code](wxStyledTextEvent& event) { Forward(event, code); });
}

intptr_t CEditorWindow::Send(unsigned message, uintptr_t wParam, intptr_t lParam) {
    if (direct_) return direct_(directPointer_, message, wParam, lParam);
    return SendMsg(static_cast<int>(message), wParam, lParam);
}

void CEditorWindow::Forward(wxStyledTextEvent& event, int code) {
    if (!handler_) return;
    // A copy: the handler may replace itself (a closing view clears it).
    const NotificationHandler handler = handler_;
    EditorNotification n;
    n.code = code;
    n.position = event.GetPosition();
    n.ch = event.GetKey();
    n.modifiers = event.GetModifiers();
    n.modificationType = event.GetModificationType();
    n.length = event.GetLength();
    n.line = event.GetLine();
    n.foldLevelNow = event.GetFoldLevelNow();
    n.foldLevelPrev = event.GetFoldLevelPrev();
    n.margin = event.GetMargin();
    handler(n);
}

}  // namespace corvane
