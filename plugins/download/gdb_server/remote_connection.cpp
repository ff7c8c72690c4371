/*
 * Carries commands and replies over a non-blocking TCP socket. Command sends a framed packet,
 * waits for its acknowledgement, then receives packets until one is the reply, adding console
 * output of monitor commands to console_ on the way. Incoming bytes pass through one buffer that
 * ReadByte refills, so bytes that arrive together are used up across calls. Failures end in Fail,
 * which keeps the first reason. Connect must succeed before Command is called.
 */
#include "remote_connection.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "remote_packets.h"

namespace flashwick {

namespace {

using Clock = std::chrono::steady_clock;

// Each wait is cut into slices so that Cancel is seen within this time.
constexpr int kSliceMs = 50;
// Attempts in all, the first included, for sending as well as for receiving one packet.
constexpr int kResends = 3;

// Waits for events on fd until deadline; 1 ready, 0 timed out, -1 cancelled
// or failed.
int WaitFor(int fd, short events, Clock::time_point deadline, const WorkControl& control) {
    // poll also reports errors and hang-ups as ready; the send, recv or SO_ERROR query that
    // follows brings them out. A cancel and a poll failure both give -1, and Fail tells them
    // apart.
    while (!control.Cancelled()) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return 0;
        pollfd p{fd, events, 0};
        int ready = poll(&p, 1, static_cast<int>(std::min<long long>(left.count(), kSliceMs)));
        if (ready > 0) return 1;
        if (ready < 0 && errno != EINTR) return -1;
    }
    return -1;
}

}  // namespace

bool SplitServerAddress(const std::string& address, std::string& host, std::string& port) {
    // The last colon splits, since a v6 address has colons itself: "[::1]:3333" gives "::1" and
    // "3333".
    size_t colon = address.rfind(':');
    if (colon == std::string::npos || colon + 1 == address.size()) return false;
    host = address.substr(0, colon);
    port = address.substr(colon + 1);
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    if (port.find_first_not_of("0123456789") != std::string::npos) return false;
    return !host.empty();
}

RemoteConnection::~RemoteConnection() {
    if (fd_ >= 0) close(fd_);
}

bool RemoteConnection::Fail(const std::string& reason) {
    // The first reason wins over later ones. The cancel check turns a wait cut short into
    // kCancelled, whatever reason the caller gave.
    if (error_.empty()) error_ = control_.Cancelled() ? kCancelled : reason;
    return false;
}

bool RemoteConnection::Connect(const std::string& address) {
    std::string host, port;
    if (!SplitServerAddress(address, host, port))
        return Fail("the server address \"" + address + "\" is not host:port");
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    int status = getaddrinfo(host.c_str(), port.c_str(), &hints, &found);
    if (status != 0) return Fail("cannot find " + host + ": " + gai_strerror(status));
    std::string reason = "no address";
    for (addrinfo* a = found; a != nullptr && fd_ < 0; a = a->ai_next) {
        int fd = socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0) continue;
        int ready = 1;
        if (connect(fd, a->ai_addr, a->ai_addrlen) != 0) {
            // A non-blocking connect normally reports EINPROGRESS. The socket turns writable when
            // the attempt ends, well or badly, and SO_ERROR then says which.
            ready = errno == EINPROGRESS
                        ? WaitFor(fd, POLLOUT, Clock::now() + std::chrono::milliseconds(timeout_),
                                  control_)
                        : -1;
            int error = errno;
            socklen_t size = sizeof error;
            if (ready == 1) getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size);
            if (ready == 1 && error != 0) ready = -1;
            reason =
                ready == 0 ? "no answer in " + std::to_string(timeout_) + " ms" : strerror(error);
        }
        if (ready == 1) {
            fd_ = fd;
        } else {
            close(fd);
        }
    }
    freeaddrinfo(found);
    if (fd_ < 0) return Fail("cannot connect to " + address + ": " + reason);
    // Commands are small and each waits for an answer, so they should not be held back to be
    // joined with later data.
    int on = 1;
    setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return true;
}

bool RemoteConnection::ReadByte(char& c) {
    // A single recv may bring "+$OK#9a": the acknowledgement is taken first and the other six
    // bytes stay for ReceivePacket.
    if (next_ == pending_.size()) {
        pending_.clear();
        next_ = 0;
        int ready =
            WaitFor(fd_, POLLIN, Clock::now() + std::chrono::milliseconds(timeout_), control_);
        if (ready == 0)
            return Fail("the server did not answer in " + std::to_string(timeout_) + " ms");
        if (ready < 0) return Fail("the connection failed");
        char buffer[4096];
        ssize_t got = recv(fd_, buffer, sizeof buffer, 0);
        if (got <= 0) return Fail("the server closed the connection");
        pending_.assign(buffer, static_cast<size_t>(got));
    }
    c = pending_[next_++];
    return true;
}

bool RemoteConnection::SendPacket(const std::string& payload) {
    std::string packet = FramePacket(payload);
    for (int attempt = 0; attempt < kResends; ++attempt) {
        size_t sent = 0;
        while (sent < packet.size()) {
            if (WaitFor(fd_, POLLOUT, Clock::now() + std::chrono::milliseconds(timeout_),
                        control_) != 1)
                return Fail("the server takes no more data");
            // May accept only part of the packet. MSG_NOSIGNAL makes a closed connection an error
            // here instead of a SIGPIPE, which by default ends the whole process.
            ssize_t n = send(fd_, packet.data() + sent, packet.size() - sent, MSG_NOSIGNAL);
            if (n < 0 && errno != EAGAIN && errno != EINTR) return Fail("the connection broke");
            if (n > 0) sent += static_cast<size_t>(n);
        }
        char ack;
        do {
            if (!ReadByte(ack)) return false;
        } while (ack != '+' && ack != '-');
        // Only '-' leads to another attempt; a missing answer has already failed through
        // ReadByte's time limit.
        if (ack == '+') return true;
    }
    return Fail("the server refused a packet " + std::to_string(kResends) + " times");
}

bool RemoteConnection::ReceivePacket(std::string& body) {
    for (int attempt = 0; attempt < kResends; ++attempt) {
        char c;
        do {
            if (!ReadByte(c)) return false;
        } while (c != '$');
        body.clear();
        while (ReadByte(c) && c != '#') body += c;
        char sum[3] = {0, 0, 0};
        // If ReadByte fails, c keeps the last body byte or the '$', never '#', so this test
        // catches a broken read too.
        if (c != '#' || !ReadByte(sum[0]) || !ReadByte(sum[1])) return false;
        bool good = strtoul(sum, nullptr, 16) == PacketChecksum(body);
        const char* ack = good ? "+" : "-";
        if (send(fd_, ack, 1, MSG_NOSIGNAL) != 1) return Fail("the connection broke");
        if (good) return true;
    }
    return Fail("the server's packets arrive damaged");
}

bool RemoteConnection::Command(const std::string& payload, std::string& reply) {
    if (!SendPacket(payload)) return false;
    while (true) {
        std::string body;
        if (!ReceivePacket(body)) return false;
        auto decoded = DecodePacketBody(body);
        if (!decoded) return Fail("the server sent a malformed packet");
        // "O" + hex is console output of a monitor command; "OK" ends it.
        auto text = decoded->size() > 1 && (*decoded)[0] == 'O' && *decoded != "OK"
                        ? HexDecode(decoded->substr(1))
                        : std::nullopt;
        // Hex text counts as console output only for qRcmd: a packet "O4f4b" adds "OK" to
        // console_, and the wait for the real reply goes on with a fresh time limit.
        if (payload.rfind("qRcmd,", 0) == 0 && text) {
            console_.append(text->begin(), text->end());
            continue;
        }
        reply = *decoded;
        return true;
    }
}

}  // namespace flashwick
