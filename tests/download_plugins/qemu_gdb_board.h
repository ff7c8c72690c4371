#pragma once
// The kestrel board (QEMU's lm3s6965evb) halted at reset with its GDB stub on
// a loopback TCP port, as a debug probe's server offers a board. UART0 goes
// to a file. The board is killed when the test ends (and with the test
// program, should that die first).
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "support/test_environment.h"
#include "support/wait_until.h"

extern char** environ;

namespace flashwick::test {

class QemuGdbBoard {
  public:
    explicit QemuGdbBoard(const std::filesystem::path& dir) : uart_(dir / "uart.log") {
        port_ = FreePort();
        std::vector<std::string> argv = {"setpriv",
                                         "--pdeathsig",
                                         "KILL",
                                         "qemu-system-arm",
                                         "-M",
                                         "lm3s6965evb",
                                         "-nographic",
                                         "-monitor",
                                         "none",
                                         "-serial",
                                         "file:" + uart_.string(),
                                         "-S",
                                         "-gdb",
                                         "tcp:127.0.0.1:" + std::to_string(port_)};
        std::vector<char*> args;
        for (auto& a : argv) args.push_back(a.data());
        args.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, (dir / "qemu.log").c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        if (posix_spawnp(&pid_, "setpriv", &actions, nullptr, args.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        EXPECT_GT(pid_, 0) << "cannot start qemu-system-arm";
        EXPECT_TRUE(corvane::test::WaitUntil([this] { return Listening() || Exited(); },
                                             "the board's GDB stub to listen"));
        EXPECT_FALSE(Exited()) << corvane::test::ReadFileBytes(dir / "qemu.log");
    }
    ~QemuGdbBoard() {
        if (pid_ > 0 && !exited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    QemuGdbBoard(const QemuGdbBoard&) = delete;
    QemuGdbBoard& operator=(const QemuGdbBoard&) = delete;

    std::string address() const { return "127.0.0.1:" + std::to_string(port_); }
    std::string uart() const { return corvane::test::ReadFileBytes(uart_); }

    // True once QEMU has ended by itself.
    bool Exited() {
        if (!exited_ && pid_ > 0) exited_ = waitpid(pid_, nullptr, WNOHANG) == pid_;
        return exited_;
    }

  private:
    static int FreePort() {
        int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        bind(fd, reinterpret_cast<sockaddr*>(&address), size);
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
        close(fd);
        return ntohs(address.sin_port);
    }

    // The port in the kernel's table of listening TCP sockets (state 0A),
    // so the stub is not touched before the test's own connection.
    bool Listening() const {
        char local[32];
        snprintf(local, sizeof local, "0100007F:%04X", port_);
        std::string table = corvane::test::ReadFileBytes("/proc/net/tcp");
        size_t at = table.find(local);
        return at != std::string::npos && table.compare(at + 28, 2, "0A") == 0;
    }

    std::filesystem::path uart_;
    int port_ = 0;
    pid_t pid_ = -1;
    bool exited_ = false;
};

}  // namespace flashwick::test
