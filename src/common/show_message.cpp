#include "common/show_message.h"

#include <cstdio>

namespace corvane {

namespace {
std::mutex g_sinkMutex;
std::shared_ptr<MessageSink> g_sink = std::make_shared<RecordingMessageSink>();
}  // namespace

MessageAnswer MessageSink::Ask(const std::string& text, MessageKind kind, MessageAnswer) {
    return Show(text, kind);
}

MessageAnswer RecordingMessageSink::Show(const std::string& text, MessageKind kind) {
    std::lock_guard lock(mutex_);
    messages_.push_back(text);
    if (echo_) std::fprintf(stderr, "%s\n", text.c_str());
    if (kind == MessageKind::YesNo) return yesNoAnswer_;
    if (kind == MessageKind::OkCancel) return okCancelAnswer_;
    return MessageAnswer::Ok;
}

void RecordingMessageSink::SetYesNoAnswer(MessageAnswer answer) {
    std::lock_guard lock(mutex_);
    yesNoAnswer_ = answer;
}

void RecordingMessageSink::SetOkCancelAnswer(MessageAnswer answer) {
    std::lock_guard lock(mutex_);
    okCancelAnswer_ = answer;
}

void RecordingMessageSink::SetEchoToStderr(bool echo) {
    std::lock_guard lock(mutex_);
    echo_ = echo;
}

std::vector<std::string> RecordingMessageSink::Messages() const {
    std::lock_guard lock(mutex_);
    return messages_;
}

void RecordingMessageSink::Clear() {
    std::lock_guard lock(mutex_);
    messages_.clear();
}

MessageAnswer ShowMessage(const std::string& text, MessageKind kind) {
    return CurrentMessageSink()->Show(text, kind);
}

MessageAnswer ShowMessage(const std::string& text, MessageKind kind, MessageAnswer harmless) {
    return CurrentMessageSink()->Ask(text, kind, harmless);
}

std::shared_ptr<MessageSink> SetMessageSink(std::shared_ptr<MessageSink> sink) {
    std::lock_guard lock(g_sinkMutex);
    std::swap(g_sink, sink);
    return sink;
}

std::shared_ptr<MessageSink> CurrentMessageSink() {
    std::lock_guard lock(g_sinkMutex);
    return g_sink;
}

}  // namespace corvane
