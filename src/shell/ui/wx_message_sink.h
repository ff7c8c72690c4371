#pragma once
// Shows messages as modal boxes captioned with the program's name. Messages from worker
// threads are shown by the main thread while the worker waits.
#include <string>
#include <utility>

#include "common/show_message.h"

namespace corvane {

class WxMessageSink : public MessageSink {
  public:
    explicit WxMessageSink(std::string caption = "Corvane") : caption_(std::move(caption)) {}
    MessageAnswer Show(const std::string& text, MessageKind kind) override;

  private:
    static MessageAnswer ShowOnMainThread(const std::string& text, MessageKind kind,
                                          const std::string& caption);
    std::string caption_;
};

}  // namespace corvane
