#pragma once
// A GDB remote server on a loopback port for tests of the client side: it
// answers each packet with the bytes a real server sent for it (recorded),
// or takes packets and never answers.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace flashwick::test {

class ScriptedServer {
  public:
    // replies: packet payload -> the raw bytes to send back; an empty map
    // makes a server that never answers.
    explicit ScriptedServer(std::map<std::string, std::string> replies)
        : replies_(std::move(replies)) {
        listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        bind(listener_, reinterpret_cast<sockaddr*>(&address), size);
        listen(listener_, 4);
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~ScriptedServer() {
        stop_ = true;
        thread_.join();
        close(listener_);
    }
    ScriptedServer(const ScriptedServer&) = delete;
    ScriptedServer& operator=(const ScriptedServer&) = delete;

    std::string address() const { return "127.0.0.1:" + std::to_string(port_); }
    // The payloads received, in order (read once the client is done).
    std::vector<std::string> received() const {
        std::lock_guard lock(mutex_);
        return received_;
    }

  private:
    // Waits for input on fd while the server runs; false once it stops.
    bool Ready(int fd) {
        while (!stop_) {
            pollfd p{fd, POLLIN, 0};
            if (poll(&p, 1, 20) > 0) return true;
        }
        return false;
    }

    // Serves one client after the other until the server stops.
    void Serve() {
        while (Ready(listener_)) {
            int fd = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) continue;
            ServeClient(fd);
            close(fd);
        }
    }

    void ServeClient(int fd) {
        std::string pending;
        char buffer[8192];
        while (Ready(fd)) {
            ssize_t got = read(fd, buffer, sizeof buffer);
            if (got <= 0) return;
            pending.append(buffer, static_cast<size_t>(got));
            size_t start, end;
            while ((start = pending.find('$')) != std::string::npos &&
                   (end = pending.find('#', start)) != std::string::npos &&
                   end + 3 <= pending.size()) {
                std::string payload = pending.substr(start + 1, end - start - 1);
                pending.erase(0, end + 3);
                {
                    std::lock_guard lock(mutex_);
                    received_.push_back(payload);
                }
                auto reply = replies_.find(payload);
                std::string answer = reply != replies_.end() ? reply->second
                                     : replies_.empty()      ? ""
                                                             : "+$#00";  // not supported
                if (write(fd, answer.data(), answer.size()) < 0) return;
            }
        }
    }

    std::map<std::string, std::string> replies_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<std::string> received_;
};

// The packets recorded from QEMU's lm3s6965evb stub: payload TAB reply bytes.
inline std::map<std::string, std::string> RecordedQemuReplies() {
    std::map<std::string, std::string> replies;
    std::ifstream file(std::string(CORVANE_SOURCE_DIR) +
                       "/tests/download_plugins/recorded/qemu_lm3s6965evb_packets.txt");
    std::string line;
    while (std::getline(file, line)) {
        size_t tab = line.find('\t');
        if (tab != std::string::npos) replies[line.substr(0, tab)] = line.substr(tab + 1);
    }
    return replies;
}

}  // namespace flashwick::test
