#pragma once
// UiBridge of the GUI: named messages and posted tasks run on the wx main
// thread. A waiting send from a worker blocks until the handler has run; a
// send from the main thread runs the handler at once. The handler is looked
// up when the main thread gets to the message, so one unregistered in the
// meantime is not run (the send then answers 0).
#include "common/ui_bridge.h"

namespace corvane {

class WxUiBridge : public UiBridge {
  public:
    intptr_t SendAndWait(const std::string& name, intptr_t first, intptr_t second) override;
    void Post(std::function<void()> task) override;
};

}  // namespace corvane
