// Speed of the child-process runner with the shared polling loop:
//  - throughput: a child writing 50 MB of text lines, read byte by byte and
//    assembled into lines, against `cat` of the same file into /dev/null
//    (goal: at least half of cat's rate);
//  - wake-up latency: from the moment a child writes a line to the moment
//    the line handler has it (goal: under 2 ms median), with the idle
//    interval of builds (10 ms) and of the debugger reader (100 ms), and for
//    comparison a loop that sleeps blind for the idle interval.
// Run: build-*/bench/process_runner_bench [megabytes]
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "shell/command_line_split.h"
#include "shell/output_poller.h"
#include "shell/process_runner.h"

namespace {

using corvane::CProcessRunner;
using corvane::OutputPhase;
using corvane::PollOptions;
using Clock = std::chrono::steady_clock;

constexpr int kRepeats = 5;
constexpr int kLatencyLines = 200;

long long MonotonicNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double Percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(p * v.size()))];
}

std::string SelfPath() {
    return std::filesystem::read_symlink("/proc/self/exe").string();
}

// The child of the latency run: a line with its write time, at uneven gaps.
int LatencyChild(int lines) {
    std::mt19937 random(42);
    std::uniform_int_distribution<int> gapUs(1500, 6000);
    for (int i = 0; i < lines; ++i) {
        std::this_thread::sleep_for(std::chrono::microseconds(gapUs(random)));
        const std::string line = std::to_string(MonotonicNs()) + "\n";
        if (write(1, line.data(), line.size()) < 0) return 1;
    }
    return 0;
}

std::string MakeTextFile(const std::filesystem::path& dir, size_t megabytes) {
    const std::string path = (dir / "output.txt").string();
    std::ofstream out(path, std::ios::binary);
    const std::string line =
        "src/drivers/uart.c:123: warning: unused variable 'status' [-Wunused-variable]\n";
    const size_t total = megabytes * 1000 * 1000;
    std::string block;
    while (block.size() < 1000 * 1000) block += line;
    block.resize(1000 * 1000);
    for (size_t written = 0; written < total; written += block.size()) out << block;
    return path;
}

// The floor of any pipe reader: cat into a pipe of the runner's size, read
// by plain blocking reads of 1 MiB, with no polling and no lines.
size_t BlockingPipeRead(const std::string& file) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) std::abort();
    fcntl(fds[0], F_SETPIPE_SZ, 1024 * 1024);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    const char* argv[] = {"cat", file.c_str(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "cat", &actions, nullptr, const_cast<char**>(argv), environ) != 0) {
        std::abort();
    }
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    std::vector<char> buffer(1024 * 1024);
    size_t total = 0;
    for (ssize_t n; (n = read(fds[0], buffer.data(), buffer.size())) > 0;) total += n;
    close(fds[0]);
    waitpid(pid, nullptr, 0);
    return total;
}

double TimeSeconds(const std::function<void()>& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void Throughput(size_t megabytes) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("corvane-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string file = MakeTextFile(dir, megabytes);
    const std::string quoted = corvane::QuoteCommandLineArgument(file);
    const double bytes = static_cast<double>(std::filesystem::file_size(file));
    corvane::RunAndWait("cat " + quoted, "/dev/null", "");  // file into the page cache

    std::vector<double> catNull;
    std::vector<double> catPipe;
    std::vector<double> plainPipe;
    std::vector<double> runner;
    size_t received = 0;
    size_t lines = 0;
    for (int i = 0; i < kRepeats; ++i) {
        catNull.push_back(
            TimeSeconds([&] { corvane::RunAndWait("cat " + quoted, "/dev/null", ""); }));
        catPipe.push_back(TimeSeconds([&] {
            corvane::RunAndWait("/bin/sh -c \"cat " + quoted + " | cat\"", "/dev/null", "");
        }));
        plainPipe.push_back(TimeSeconds([&] {
            if (BlockingPipeRead(file) != static_cast<size_t>(bytes)) std::abort();
        }));
        runner.push_back(TimeSeconds([&] {
            CProcessRunner child;
            if (!child.Start("cat " + quoted)) std::abort();
            received = lines = 0;
            corvane::PollLines(child, PollOptions{}, [&](const std::string& line, OutputPhase) {
                received += line.size();
                ++lines;
            });
        }));
    }
    std::filesystem::remove_all(dir);
    if (received != static_cast<size_t>(bytes)) {
        std::printf("ERROR: received %zu of %.0f bytes\n", received, bytes);
        std::exit(1);
    }
    const auto rate = [&](double seconds) { return bytes / seconds / 1e6; };
    std::printf("Throughput, %zu MB in %zu lines (median of %d runs):\n", megabytes, lines,
                kRepeats);
    std::printf("  cat FILE > /dev/null          %8.1f ms  %7.0f MB/s\n", Median(catNull) * 1e3,
                rate(Median(catNull)));
    std::printf("  cat FILE | cat > /dev/null    %8.1f ms  %7.0f MB/s\n", Median(catPipe) * 1e3,
                rate(Median(catPipe)));
    std::printf("  cat FILE | blocking reads      %8.1f ms  %7.0f MB/s\n", Median(plainPipe) * 1e3,
                rate(Median(plainPipe)));
    std::printf("  CProcessRunner + PollLines    %8.1f ms  %7.0f MB/s\n", Median(runner) * 1e3,
                rate(Median(runner)));
    std::printf(
        "  ratio to cat > /dev/null: %.2fx (goal >= 0.5x); to cat through a pipe: %.2fx;\n"
        "  to the plain blocking reader: %.2fx\n",
        Median(catNull) / Median(runner), Median(catPipe) / Median(runner),
        Median(plainPipe) / Median(runner));
}

// The loop as first written for the original platform: a blind sleep after
// every empty read.
template <class OnLine>
void PollWithBlindSleep(CProcessRunner& runner, int idleMs, OnLine&& onLine) {
    corvane::LineAssembler lines(true);
    bool lastEmpty = true;
    char byte;
    while (runner.IsRunning()) {
        if (lastEmpty) std::this_thread::sleep_for(std::chrono::milliseconds(idleMs));
        if (runner.ReadByte(byte)) {
            lastEmpty = false;
            if (lines.Add(byte)) onLine(lines.Line());
        } else {
            lastEmpty = true;
        }
    }
    while (runner.ReadByte(byte)) {
        if (lines.Add(byte)) onLine(lines.Line());
    }
}

void Latency(const char* label, int idleMs, bool blindSleep) {
    CProcessRunner child;
    const std::string command = corvane::QuoteCommandLineArgument(SelfPath()) +
                                " --latency-child " + std::to_string(kLatencyLines);
    if (!child.Start(command)) std::abort();
    std::vector<double> ms;
    const auto onLine = [&](const std::string& line) {
        ms.push_back((MonotonicNs() - std::atoll(line.c_str())) / 1e6);
    };
    if (blindSleep) {
        PollWithBlindSleep(child, idleMs, onLine);
    } else {
        corvane::PollLines(child, PollOptions{idleMs, true},
                           [&](const std::string& line, OutputPhase) { onLine(line); });
    }
    std::printf("  %-36s median %7.3f ms  p90 %7.3f ms  max %7.3f ms  (%zu lines)\n", label,
                Median(ms), Percentile(ms, 0.9), Percentile(ms, 1.0), ms.size());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--latency-child") == 0) {
        return LatencyChild(std::atoi(argv[2]));
    }
    const size_t megabytes = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 50;
    Throughput(megabytes);
    std::printf("Wake-up latency, child's write to line handler (goal: median < 2 ms):\n");
    Latency("poll wake-up, idle 10 ms (build)", 10, false);
    Latency("poll wake-up, idle 100 ms (debugger)", 100, false);
    Latency("blind sleep, idle 10 ms (for comparison)", 10, true);
    return 0;
}
