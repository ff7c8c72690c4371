/*
 * Wires four debug panes to the debugger session. Each installer makes a parser or refresher,
 * hands it to the session and registers a factory that builds the pane's window on request.
 * Results go back through context.Deliver to whatever window then has the pane's id. The lambdas
 * hold the context by reference, so it must outlive the session's parsers, the registered
 * factories and any task still queued.
 */
#include "debugger/ui/machine_panes.h"

#include <wx/textctrl.h>

#include "common/show_message.h"
#include "debugger/backtrace_parser.h"
#include "debugger/debugger_session.h"
#include "debugger/disassembly_refresh.h"
#include "debugger/memory_parser.h"
#include "debugger/register_parser.h"
#include "debugger/ui/debug_list_pane.h"
#include "debugger/ui/debug_pane_context.h"
#include "debugger/ui/memory_pane.h"
#include "shell/ui/frame_panes.h"

namespace corvane {

namespace {

// Hands rows built on the reader thread to the pane's window.
template <class Pane>
PublishPaneRows PublishTo(DebugPaneContext& context, int windowId) {
    // The window is looked up when the task runs, not when the rows are made, so a pane that is
    // not open, or has another type, drops the rows. The inner lambda is mutable so that its rows
    // can be moved into SetRows.
    return [&context, windowId](PaneRows rows) {
        context.Deliver([&context, windowId, rows = std::move(rows)]() mutable {
            if (auto* pane = dynamic_cast<Pane*>(context.PaneWindow(windowId)))
                pane->SetRows(std::move(rows));
        });
    };
}

// The session and the start reset share one parser, so Reset acts on the very object that reads
// the answers.
void InstallRegisters(DebugPaneContext& context) {
    auto parser =
        std::make_shared<RegisterParser>(PublishTo<CDebugListPane>(context, pane::Registers));
    context.Session().SetParser(DebugPane::Registers, parser);
    context.OnDebuggerStart([parser] { parser->Reset(); });
    RegisterPaneFactory(pane::Registers, [](wxWindow* parent, const wxFont&) {
        return new CDebugListPane(parent, {{"Name", 50}, {"Hex Value", 100}, {"Dec Value", 100}});
    });
}

void InstallBackTrace(DebugPaneContext& context) {
    auto parser = std::make_shared<BacktraceParser>([&context](std::string text) {
        context.Deliver([&context, text = std::move(text)] {
            // ChangeValue replaces the text without raising wxEVT_TEXT, unlike SetValue.
            if (auto* field = dynamic_cast<wxTextCtrl*>(context.PaneWindow(pane::BackTrace)))
                field->ChangeValue(wxString::FromUTF8(text.c_str()));
        });
    });
    context.Session().SetParser(DebugPane::BackTrace, parser);
    RegisterPaneFactory(pane::BackTrace, [](wxWindow* parent, const wxFont& font) {
        auto* field = new wxTextCtrl(
            parent, wxID_ANY, "", wxDefaultPosition, wxDefaultSize,
            wxTE_MULTILINE | wxTE_READONLY | wxTE_DONTWRAP | wxHSCROLL | wxVSCROLL | wxBORDER_NONE);
        field->SetFont(font);
        return field;
    });
}

// This pane gets a refresher instead of a parser, with outlets for its rows, its messages and the
// address it asks for.
void InstallDisassembly(DebugPaneContext& context) {
    DisassemblyRefresh::Outlets outlets;
    outlets.publish = PublishTo<CDebugListPane>(context, pane::Disassembly);
    outlets.report = [&context](std::string_view message) {
        // The message is only a view, so it is copied into a string before the task is queued; the
        // viewed text may be gone when the task runs.
        context.Deliver([text = std::string(message)] { ShowMessage(text); });
    };
    // This one returns a value, so it asks the session directly on the caller's thread instead of
    // going through Deliver.
    outlets.currentAddress = [&context] { return context.Session().CurrentAddress(); };
    auto refresh = std::make_shared<DisassemblyRefresh>(std::move(outlets));
    context.Session().SetRefresher(DebugPane::Disassembly, refresh);
    context.OnDebuggerStart([refresh] { refresh->Reset(); });
    RegisterPaneFactory(pane::Disassembly, [](wxWindow* parent, const wxFont&) {
        return new CDebugListPane(parent, {{"Address", 150}, {"Instruction", 250}});
    });
}

void InstallMemory(DebugPaneContext& context) {
    auto parser = std::make_shared<MemoryParser>(PublishTo<CMemoryPane>(context, pane::Memory));
    context.Session().SetParser(DebugPane::Memory, parser);
    // An open pane is emptied and hands its command over again at each start. A pane that is not
    // open needs neither, as its factory sends the command when it is made.
    context.OnDebuggerStart([&context, parser] {
        parser->Reset();
        if (auto* memory = dynamic_cast<CMemoryPane*>(context.PaneWindow(pane::Memory))) {
            memory->SetRows({});
            memory->SendCommand();
        }
    });
    RegisterPaneFactory(pane::Memory, [&context](wxWindow* parent, const wxFont&) {
        DebuggerSession& session = context.Session();
        MemoryPaneActions actions;
        actions.setCommand = [&session](std::string command) {
            session.SetMemoryCommand(std::move(command));
        };
        actions.read = [&session] { session.RequestRefresh(DebugPane::Memory); };
        actions.canAsk = [&context] { return context.TargetStopped(); };
        actions.ask = [&context](const std::string& command) { return context.Ask(command); };
        actions.appendConsole = [&context](const std::string& text) {
            context.AppendConsole(text);
        };
        actions.prompt = [&session] { return session.Prompt(); };
        auto* memory = new CMemoryPane(parent, std::move(actions));
        // The pane's constructor sends nothing, so the starting field values, 0x00000000 and 0x4,
        // reach the session only through this call.
        memory->SendCommand();
        return memory;
    });
}

}  // namespace

void InstallMachinePanes(DebugPaneContext& context) {
    InstallRegisters(context);
    InstallBackTrace(context);
    InstallDisassembly(context);
    InstallMemory(context);
}

}  // namespace corvane
