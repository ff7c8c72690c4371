#pragma once
// Workers reach the main thread only through named messages with a waiting
// send: SendAndWait runs the registered handler on the GUI thread and returns
// its result once it has run. The GUI realisation posts to the wx event loop;
// DirectUiBridge runs handlers on the calling thread for headless runs.
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace corvane {

inline constexpr const char* kMsgSolutionOpen = "Corvane-SolutionOpen";
inline constexpr const char* kMsgVersionUp = "Corvane-VersionUp";
inline constexpr const char* kMsgAdfeed = "Corvane-Adfeed";
inline constexpr const char* kMsgDebugLine = "Corvane-DebugLine";
inline constexpr const char* kMsgBreakpointLine = "Corvane-BreakpointLine";

using MessageHandler = std::function<intptr_t(intptr_t first, intptr_t second)>;

class UiBridge {
  public:
    virtual ~UiBridge() = default;
    // Registers (or replaces) the handler of a named message.
    void Register(const std::string& name, MessageHandler handler);
    // Removes the handler: an owner going away calls this, so that a message
    // already on its way no longer reaches it.
    void Unregister(const std::string& name);
    // Runs the named message's handler on the GUI thread and waits for its
    // result; 0 when no handler is registered.
    virtual intptr_t SendAndWait(const std::string& name, intptr_t first, intptr_t second) = 0;
    // Runs a task on the GUI thread without waiting (pane updates).
    virtual void Post(std::function<void()> task) = 0;

  protected:
    // Runs the handler registered under name at this moment, on the calling
    // thread; 0 when there is none.
    intptr_t RunHandler(const std::string& name, intptr_t first, intptr_t second);

  private:
    std::mutex mutex_;
    std::map<std::string, MessageHandler> handlers_;
};

// Runs every handler and task at once on the calling thread.
class DirectUiBridge : public UiBridge {
  public:
    intptr_t SendAndWait(const std::string& name, intptr_t first, intptr_t second) override;
    void Post(std::function<void()> task) override;
};

}  // namespace corvane
