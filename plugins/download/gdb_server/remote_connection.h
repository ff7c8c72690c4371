#pragma once
// A connection to a GDB remote server over TCP. Every wait has a time limit
// and ends early when the work is cancelled; a failure leaves its reason.
#include <cstdint>
#include <string>

#include "progress_worker.h"

namespace flashwick {

class RemoteConnection {
  public:
    RemoteConnection(WorkControl& control, int timeoutMs)
        : control_(control), timeout_(timeoutMs) {}
    ~RemoteConnection();
    RemoteConnection(const RemoteConnection&) = delete;
    RemoteConnection& operator=(const RemoteConnection&) = delete;

    // Connects to "host:port" ("[v6-address]:port" too).
    bool Connect(const std::string& address);

    // Sends one command and waits for its reply (console output packets of
    // monitor commands are gathered in consoleOutput()).
    bool Command(const std::string& payload, std::string& reply);

    const std::string& error() const { return error_; }
    const std::string& consoleOutput() const { return console_; }

  private:
    bool SendPacket(const std::string& payload);
    bool ReceivePacket(std::string& body);
    bool ReadByte(char& c);
    bool Fail(const std::string& reason);

    WorkControl& control_;
    int timeout_;
    int fd_ = -1;
    std::string pending_;
    size_t next_ = 0;
    std::string error_;
    std::string console_;
};

// Splits "host:port" or "[host]:port"; false when there is no port.
bool SplitServerAddress(const std::string& address, std::string& host, std::string& port);

}  // namespace flashwick
