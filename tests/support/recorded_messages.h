#pragma once
// Records the messages shown while it lives, in place of the sink that was
// installed before.
#include <memory>
#include <string>
#include <vector>

#include "common/show_message.h"

namespace corvane::test {

class RecordedMessages {
  public:
    RecordedMessages() : previous_(SetMessageSink(sink_)) {}
    ~RecordedMessages() { SetMessageSink(previous_); }
    RecordedMessages(const RecordedMessages&) = delete;
    RecordedMessages& operator=(const RecordedMessages&) = delete;

    std::vector<std::string> Messages() const { return sink_->Messages(); }
    void Clear() { sink_->Clear(); }

  private:
    std::shared_ptr<RecordingMessageSink> sink_ = std::make_shared<RecordingMessageSink>();
    std::shared_ptr<MessageSink> previous_;
};

}  // namespace corvane::test
