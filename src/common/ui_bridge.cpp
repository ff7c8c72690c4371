#include "common/ui_bridge.h"

namespace corvane {

void UiBridge::Register(const std::string& name, MessageHandler handler) {
    std::lock_guard lock(mutex_);
    handlers_[name] = std::move(handler);
}

void UiBridge::Unregister(const std::string& name) {
    std::lock_guard lock(mutex_);
    handlers_.erase(name);
}

intptr_t UiBridge::RunHandler(const std::string& name, intptr_t first, intptr_t second) {
    MessageHandler handler;
    {
        std::lock_guard lock(mutex_);
        auto it = handlers_.find(name);
        if (it == handlers_.end()) return 0;
        handler = it->second;
    }
    // Outside the lock: a handler may register or send itself.
    return handler(first, second);
}

intptr_t DirectUiBridge::SendAndWait(const std::string& name, intptr_t first, intptr_t second) {
    return RunHandler(name, first, second);
}

void DirectUiBridge::Post(std::function<void()> task) {
    task();
}

}  // namespace corvane
