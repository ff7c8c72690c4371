#include "shell/ui/wx_message_sink.h"

#include <wx/app.h>
#include <wx/msgdlg.h>
#include <wx/thread.h>

#include "common/main_thread_wait.h"

namespace corvane {

MessageAnswer WxMessageSink::ShowOnMainThread(const std::string& text, MessageKind kind,
                                              const std::string& caption) {
    long style = wxOK | wxICON_INFORMATION;
    switch (kind) {
        case MessageKind::Ok:
            break;
        case MessageKind::YesNo:
            style = wxYES_NO | wxICON_QUESTION;
            break;
        case MessageKind::Stop:
            style = wxOK | wxICON_STOP;
            break;
        case MessageKind::OkCancel:
            style = wxOK | wxCANCEL | wxICON_QUESTION;
            break;
    }
    wxWindow* parent = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    int answer = wxMessageBox(wxString::FromUTF8(text.c_str()), wxString::FromUTF8(caption.c_str()),
                              style, parent);
    switch (answer) {
        case wxYES:
            return MessageAnswer::Yes;
        case wxNO:
            return MessageAnswer::No;
        case wxCANCEL:
            return MessageAnswer::Cancel;
        default:
            return MessageAnswer::Ok;
    }
}

MessageAnswer WxMessageSink::Show(const std::string& text, MessageKind kind) {
    if (wxThread::IsMain() || !wxTheApp) return ShowOnMainThread(text, kind, caption_);
    // A box nobody can answer any more counts as cancelled.
    const auto answer = WaitForMainThread<MessageAnswer>(
        [](std::function<void()> task) { wxTheApp->CallAfter(std::move(task)); },
        [text, kind, caption = caption_] { return ShowOnMainThread(text, kind, caption); });
    return answer.value_or(MessageAnswer::Cancel);
}

}  // namespace corvane
