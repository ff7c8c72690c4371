#pragma once
// A target behind a GDB remote server: its memory written and read in
// packets the server accepts, monitor commands, detaching.
#include <cstdint>
#include <string>
#include <vector>

#include "remote_connection.h"

namespace flashwick {

class RemoteTarget {
  public:
    RemoteTarget(WorkControl& control, int timeoutMs) : connection_(control, timeoutMs) {}

    // Connects and learns the largest packet the server takes.
    bool Open(const std::string& address);
    // Writes bytes at address, advancing the work's count by every packet.
    bool WriteMemory(uint64_t address, const std::vector<uint8_t>& bytes, WorkControl& control);
    // Reads count bytes at address into bytes, advancing the count likewise.
    bool ReadMemory(uint64_t address, uint64_t count, std::vector<uint8_t>& bytes,
                    WorkControl& control);
    // Runs a server command (what a debugger sends for "monitor command").
    bool Monitor(const std::string& command);
    // Lets the target go and ends the session.
    bool Detach();

    // What the server printed for monitor commands.
    const std::string& consoleOutput() const { return connection_.consoleOutput(); }
    const std::string& error() const { return error_.empty() ? connection_.error() : error_; }

  private:
    bool Refused(const std::string& what, const std::string& reply);

    RemoteConnection connection_;
    size_t chunk_ = 256;
    std::string error_;
};

}  // namespace flashwick
