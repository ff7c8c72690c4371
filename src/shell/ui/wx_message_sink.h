#pragma once
// Shows messages as modal boxes captioned "Corvane". Messages from worker
// threads are shown by the main thread while the worker waits.
#include "common/show_message.h"

namespace corvane {

class WxMessageSink : public MessageSink {
  public:
    MessageAnswer Show(const std::string& text, MessageKind kind) override;

  private:
    static MessageAnswer ShowOnMainThread(const std::string& text, MessageKind kind);
};

}  // namespace corvane
