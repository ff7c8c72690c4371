#pragma once
// The one way a message reaches the user. The windowing side installs a sink
// that shows a modal box; without it the default sink records the text,
// echoes it to stderr when asked, and answers with a preset reply.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace corvane {

enum class MessageKind { Ok, YesNo, Stop, OkCancel };
enum class MessageAnswer { Ok, Yes, No, Cancel };

class MessageSink {
  public:
    virtual ~MessageSink() = default;
    virtual MessageAnswer Show(const std::string& text, MessageKind kind) = 0;
    // A question one of whose answers only lets the work go on, overwriting
    // and discarding nothing. A sink with a user asks as usual; one without
    // may give that harmless answer by itself.
    virtual MessageAnswer Ask(const std::string& text, MessageKind kind, MessageAnswer harmless);
};

// Sink used without a GUI: keeps every text, answers questions with preset replies.
class RecordingMessageSink : public MessageSink {
  public:
    MessageAnswer Show(const std::string& text, MessageKind kind) override;

    void SetYesNoAnswer(MessageAnswer answer);
    // Reply to OK/Cancel questions (Ok unless set).
    void SetOkCancelAnswer(MessageAnswer answer);
    void SetEchoToStderr(bool echo);
    std::vector<std::string> Messages() const;
    void Clear();

  private:
    mutable std::mutex mutex_;
    std::vector<std::string> messages_;
    MessageAnswer yesNoAnswer_ = MessageAnswer::No;
    MessageAnswer okCancelAnswer_ = MessageAnswer::Ok;
    bool echo_ = false;
};

MessageAnswer ShowMessage(const std::string& text, MessageKind kind = MessageKind::Ok);
// A question with a harmless answer (see MessageSink::Ask).
MessageAnswer ShowMessage(const std::string& text, MessageKind kind, MessageAnswer harmless);

// Replaces the process-wide sink; returns the previous one.
std::shared_ptr<MessageSink> SetMessageSink(std::shared_ptr<MessageSink> sink);
std::shared_ptr<MessageSink> CurrentMessageSink();

}  // namespace corvane
