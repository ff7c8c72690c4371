#pragma once
// Local servers for the update-check and banner tests: a plain TCP listener
// that shows whether anything connected, and a real HTTPS server (Python's
// http.server over TLS) with a throw-away certificate.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "shell/process_runner.h"
#include "support/test_environment.h"
#include "support/wait_until.h"

namespace corvane::test {

// Listens on 127.0.0.1 without accepting by itself.
class PlainListener {
  public:
    PlainListener() {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
            ::listen(fd_, 8) == 0 &&
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size) == 0)
            port_ = ntohs(address.sin_port);
    }
    ~PlainListener() { ::close(fd_); }
    PlainListener(const PlainListener&) = delete;
    PlainListener& operator=(const PlainListener&) = delete;

    int Port() const { return port_; }
    std::string Url(const std::string& scheme) const {
        return scheme + "://127.0.0.1:" + std::to_string(port_) + "/version";
    }

    // A client's connection is complete (and waiting here) before its
    // connect call returns, so a check after the client gave up is exact.
    bool HasPendingConnection() const {
        pollfd p{fd_, POLLIN, 0};
        return ::poll(&p, 1, 0) == 1;
    }

    // Waits for one connection and drops it at once; false when none comes.
    bool AcceptAndClose() {
        pollfd p{fd_, POLLIN, 0};
        const auto limit = std::chrono::duration_cast<std::chrono::milliseconds>(kEventDeadline);
        if (::poll(&p, 1, static_cast<int>(limit.count())) != 1) return false;
        int client = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) return false;
        ::close(client);
        return true;
    }

  private:
    int fd_ = -1;
    int port_ = 0;
};

// Serves the files of Root() over HTTPS on 127.0.0.1; also answers
// "/redirect?to=URL" with a 302 to URL and "/slow" after five seconds.
class HttpsTestServer {
  public:
    // False (with the reason) when openssl or python3 are missing.
    bool Start(std::string& problem) {
        ::setenv("NO_PROXY", "127.0.0.1,localhost", 1);
        std::string cert = dir_ / "cert.pem";
        std::string key = dir_ / "key.pem";
        std::string make =
            "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 "
            "-nodes -days 2 -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1"
            " -keyout \"" +
            key + "\" -out \"" + cert + "\"";
        if (RunAndWait(make, dir_ / "openssl.out", dir_ / "openssl.err") != 0) {
            problem =
                "openssl could not make a certificate: " + ReadFileBytes(dir_ / "openssl.err");
            return false;
        }
        caFile_ = cert;
        std::string script = std::string(CORVANE_SOURCE_DIR) + "/tests/shell/https_test_server.py";
        if (!server_.Start("python3 \"" + script + "\" \"" + cert + "\" \"" + key + "\" \"" +
                           Root() + "\"")) {
            problem = "python3 could not be started";
            return false;
        }
        // The server prints its port first; anything else is an error text.
        std::string line;
        char byte = 0;
        auto deadline = std::chrono::steady_clock::now() + kEventDeadline;
        while (line.find('\n') == std::string::npos &&
               std::chrono::steady_clock::now() < deadline) {
            if (server_.ReadByte(byte) == 1)
                line += byte;
            else if (!server_.IsRunning())
                break;
            else
                server_.WaitForOutput(100);
        }
        port_ = std::atoi(line.c_str());
        if (port_ <= 0) problem = "the HTTPS test server did not start: " + line;
        return port_ > 0;
    }

    std::string Root() const { return dir_ / "www"; }
    const std::string& CaFile() const { return caFile_; }
    std::string Url(const std::string& path) const {
        return "https://127.0.0.1:" + std::to_string(port_) + path;
    }
    void Serve(const std::string& name, const std::string& bytes) {
        WriteFileBytes(Root() + "/" + name, bytes);
    }

  private:
    TempDir dir_;
    CProcessRunner server_;  // stopped with its process group when destroyed
    std::string caFile_;
    int port_ = 0;
};

}  // namespace corvane::test
