#pragma once
// Helpers for the toolchain kit's end-to-end tests: the kit on PATH, shell
// commands with a time limit, example projects read from their .epj files,
// a Makefile in the shape the IDE generates, and gdb driven over one pipe.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/test_environment.h"

namespace corvane::test::kit {

namespace fs = std::filesystem;

inline std::string ShellQuote(const std::string& word) {
    std::string quoted = "'";
    for (char c : word) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

struct CommandResult {
    int status = -1;
    std::string output;
};

// Runs a shell command line in dir, standard output and error together; the
// command is killed after timeout_seconds so a hanging tool fails the test.
inline CommandResult RunIn(const fs::path& dir, const std::string& command,
                           int timeout_seconds = 120) {
    std::string line = "cd " + ShellQuote(dir.string()) + " && timeout -k 5 " +
                       std::to_string(timeout_seconds) + " sh -c " + ShellQuote(command) + " 2>&1";
    CommandResult result;
    FILE* pipe = popen(line.c_str(), "r");
    if (pipe == nullptr) return result;
    char buffer[4096];
    size_t count;
    while ((count = fread(buffer, 1, sizeof buffer, pipe)) > 0) result.output.append(buffer, count);
    int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// Generates the kit into the build tree (as scripts/env.sh does for the IDE)
// and puts its bin/ first on PATH, so the tests also pass under a bare ctest.
inline fs::path UseKit() {
    static const fs::path bin = [] {
        fs::path out = fs::path(CORVANE_BUILD_DIR) / "toolchain";
        CommandResult made =
            RunIn(CORVANE_SOURCE_DIR, "toolchain/make-kit.sh " + ShellQuote(out.string()));
        if (made.status != 0) ADD_FAILURE() << "make-kit.sh failed:\n" << made.output;
        fs::path dir = out / "bin";
        std::string path = dir.string() + ":" + (getenv("PATH") ? getenv("PATH") : "");
        setenv("PATH", path.c_str(), 1);
        return dir;
    }();
    return bin;
}

inline fs::path ExamplesDir() {
    return fs::path(CORVANE_SOURCE_DIR) / "examples";
}

// Copies an example folder, so builds never write into the source tree.
inline fs::path CopyExample(const std::string& name, const TempDir& into) {
    fs::path target = into.path() / name;
    fs::copy(ExamplesDir() / name, target, fs::copy_options::recursive);
    return target;
}

// What the build and the debugger start need from a project file.
struct ExampleProject {
    fs::path dir;
    std::string core, type, target, link_script, debug_script;
    std::vector<std::string> sources, headers, libraries, inc_dirs, lib_dirs, breakpoints;
};

inline std::vector<std::string> SplitList(const std::string& value) {
    std::vector<std::string> items;
    std::string item;
    std::istringstream in(value);
    while (std::getline(in, item, ';')) {
        if (!item.empty()) items.push_back(item);
    }
    return items;
}

inline ExampleProject ReadExampleProject(const fs::path& epj) {
    ExampleProject project;
    project.dir = epj.parent_path();
    std::istringstream in(ReadFileBytes(epj));
    std::string line, section;
    while (std::getline(in, line)) {
        if (line.rfind("//", 0) == 0) continue;
        if (!line.empty() && line[0] == '[' && section != "Debug2") {
            section = line.substr(1, line.size() - 2);
            continue;
        }
        if (section == "Debug2") {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            project.debug_script += line + "\n";
            continue;
        }
        size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        std::string key = line.substr(0, eq), value = line.substr(eq + 1);
        if (section == "Project") {
            if (key == "Core") project.core = value;
            if (key == "Type") project.type = value;
            if (key == "Target") project.target = value;
            if (key == "LinkScriptFile") project.link_script = value;
            if (key == "IncDir") project.inc_dirs = SplitList(value);
            if (key == "LibDir") project.lib_dirs = SplitList(value);
        } else if (key == "Name" && section == "SourceFile") {
            project.sources.push_back(value);
        } else if (key == "Name" && section == "HeaderFile") {
            project.headers.push_back(value);
        } else if (key == "Name" && section == "LibraryFile") {
            project.libraries.push_back(value);
        } else if (section == "Breakpoint") {
            project.breakpoints.push_back(key + ":" + value);
        }
    }
    return project;
}

inline std::string BaseName(const std::string& file) {
    std::string name = fs::path(file).filename().string();
    return name.substr(0, name.rfind('.'));
}

// The objcopy input-format words the generated Makefile adds per core.
inline std::string ObjcopySuffix(const std::string& core, bool hex) {
    if (core == "kestrel") return hex ? " -I elf32-kestrel $@" : "-I elf32-kestrel $@";
    if (core == "merlin") return "-I elf32-merlin $@";
    if (core == "condor") return hex ? " -I elf64-condor $@" : "-I elf64-condor $@";
    return "$@";
}

// The Makefile "Makefile.e" with the tool variables, flags and rule commands
// the IDE's generator writes for a project with default options; the
// dependency lines come from the compiler's -MM, as there.
inline std::string MakefileText(const ExampleProject& p) {
    std::string m = "CORENAME\t=" + p.core + "\n";
    for (const char* tool : {"CC:gcc", "AS:as", "LD:ld", "AR:ar", "RANLIB:ranlib",
                             "OBJCOPY:objcopy", "OBJDUMP:objdump"}) {
        std::string t = tool;
        m += t.substr(0, t.find(':')) + "\t=\t$(CORENAME)-elf-" + t.substr(t.find(':') + 1) + "\n";
    }
    m += "GENERALFLAGS\t=\t -g  -Wall \n\nASFLAGS\t=\t\nC_DEFINE\t=\t\n\nCFLAGS\t=\t $(C_DEFINE)\n";
    m += "LDFLAGS\t=\t -nostartfiles\nARFLAGS\t=\t -rcv\nDISFLAGS\t=\t -DSx\n\n";
    m += "OUTPUTDIR\t=\toutput/\nOBJDIR\t=\tobj/\n\nLINKERSCRIPTS\t=\t" + p.link_script + "\n";
    m += "OBJECT\t=";
    for (const auto& s : p.sources) m += "\\\n$(OBJDIR)" + BaseName(s) + ".o";
    m += "\n\nINCDIRS\t=";
    for (const auto& d : p.inc_dirs) m += "\\\n\t-I" + d;
    m += "\nLIBDIRS\t=";
    for (const auto& d : p.lib_dirs) m += "\\\n\t-L" + d;
    m += "\nLIBFLAGS\t=";
    for (const auto& l : p.libraries) {
        std::string name = fs::path(l).filename().string();
        m += "\\\n\t-l" + name.substr(3, name.size() - 5);
    }
    m += "\nTARGET\t=\t$(OUTPUTDIR)" + p.target + "\n\nBINARY\t=\t$(TARGET).bin\n\n";
    m += "HEX\t=\t$(TARGET).hex\n\nDISASSEMBLE\t=\t$(TARGET).dis\n\n";
    m += "all\t:\t$(TARGET)\n\nbin\t:\t$(BINARY)\n\nhex\t:\t$(HEX)\n\ndis\t:\t$(DISASSEMBLE)\n\n";
    if (p.type == "LIB") {
        m += "$(TARGET):\t$(OBJECT) Makefile.e\n\t$(AR) $(ARFLAGS) $(TARGET) $(OBJECT) \n";
        m += "\t$(RANLIB) $(TARGET)\n";
    } else {
        m += "$(TARGET):\t$(OBJECT) Makefile.e " + p.link_script;
        for (const auto& l : p.libraries) m += " " + l;
        m += "\n\t$(CC) -o $(TARGET) $(OBJECT) $(GENERALFLAGS) $(INCDIRS) $(LIBDIRS) $(LIBFLAGS) "
             "$(LDFLAGS) ";
        if (!p.link_script.empty()) m += "-Xlinker -T$(LINKERSCRIPTS) ";
        m += "\n";
    }
    m += "\t\n\n";
    m += "$(BINARY): $(TARGET)\n\t$(OBJCOPY) -O binary $(TARGET) " + ObjcopySuffix(p.core, false) +
         "\n\n";
    m += "$(DISASSEMBLE) : $(TARGET)\n\t$(OBJDUMP) $(DISFLAGS) $(TARGET) > $@ \n\n";
    m += "$(HEX) : $(TARGET)\n\t$(OBJCOPY) -O ihex $(TARGET) " + ObjcopySuffix(p.core, true) +
         "\n\n\n";
    for (const auto& s : p.sources) {
        std::string ext = fs::path(s).extension().string();
        if (ext == ".S" || ext == ".s") {
            m += "$(OBJDIR)" + BaseName(s) + ".o : " + s + "\n";
            m += "\t$(AS) $(ASFLAGS) $(INCDIRS) -gstabs -o $@ $<\n\n";
            continue;
        }
        std::string scan = p.core + "-elf-gcc -MM " + s;
        for (const auto& d : p.inc_dirs) scan += " -I" + d;
        CommandResult deps = RunIn(p.dir, scan);
        if (deps.status != 0) ADD_FAILURE() << scan << ":\n" << deps.output;
        m += "$(OBJDIR)" + deps.output;
        m += "\t$(CC) $(GENERALFLAGS) $(CFLAGS)  $(INCDIRS) -c -o $@ $<\n\n";
    }
    return m;
}

// Writes the Makefile and runs make with the goals, as the Build command does.
inline CommandResult BuildProject(const ExampleProject& project, const std::string& goals) {
    WriteFileBytes(project.dir / "Makefile.e", MakefileText(project));
    fs::create_directories(project.dir / "obj");
    fs::create_directories(project.dir / "output");
    return RunIn(project.dir, "make -f Makefile.e " + goals);
}

// Live processes (zombies excluded) whose working directory is dir and whose
// command name is comm.
inline std::vector<int> ProcessesIn(const fs::path& dir, const std::string& comm) {
    std::vector<int> found;
    std::error_code ec;
    fs::path wanted = fs::weakly_canonical(dir, ec);
    for (const auto& entry : fs::directory_iterator("/proc", ec)) {
        std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::string stat = ReadFileBytes(entry.path() / "stat");
        size_t close = stat.rfind(')');
        if (close == std::string::npos || stat.substr(close + 2, 1) == "Z") continue;
        std::string command = ReadFileBytes(entry.path() / "comm");
        if (!command.empty() && command.back() == '\n') command.pop_back();
        if (command != comm) continue;
        fs::path cwd = fs::read_symlink(entry.path() / "cwd", ec);
        if (!ec && cwd == wanted) found.push_back(std::stoi(name));
    }
    return found;
}

// Waits up to seconds for the processes to be gone.
inline bool NoProcessesLeftIn(const fs::path& dir, const std::string& comm, int seconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!ProcessesIn(dir, comm).empty()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        usleep(50 * 1000);
    }
    return true;
}

// A debugger child whose standard input is one pipe and whose standard output
// and error share another, in its own process group, as the IDE runs it.
class PipeSession {
  public:
    PipeSession(const fs::path& dir, const std::vector<std::string>& argv) {
        std::vector<char*> args;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        int in[2], out[2];
        if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            setpgid(0, 0);
            dup2(in[0], 0);
            dup2(out[1], 1);
            dup2(out[1], 2);
            if (chdir(dir.c_str()) != 0) _exit(127);
            execvp(args[0], args.data());
            _exit(127);
        }
        setpgid(pid_, pid_);
        close(in[0]);
        close(out[1]);
        to_child_ = in[1];
        from_child_ = out[0];
    }

    ~PipeSession() {
        Kill();
        if (to_child_ >= 0) close(to_child_);
        if (from_child_ >= 0) close(from_child_);
    }

    PipeSession(const PipeSession&) = delete;
    PipeSession& operator=(const PipeSession&) = delete;

    bool started() const { return pid_ > 0; }
    int pid() const { return pid_; }

    void Send(const std::string& text) {
        if (write(to_child_, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
            ADD_FAILURE() << "could not write to the debugger: " << text;
        }
    }

    // Reads until the output ends with marker; the text read (marker
    // included), or nothing when the time runs out or the child ends first.
    std::optional<std::string> ReadUntil(const std::string& marker, int timeout_ms) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
        while (true) {
            size_t at = pending_.find(marker);
            if (at != std::string::npos) {
                std::string text = pending_.substr(0, at + marker.size());
                pending_.erase(0, at + marker.size());
                return text;
            }
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return std::nullopt;
            pollfd fd{from_child_, POLLIN, 0};
            if (poll(&fd, 1, static_cast<int>(left.count())) <= 0) continue;
            char buffer[4096];
            ssize_t count = read(from_child_, buffer, sizeof buffer);
            if (count <= 0) return std::nullopt;
            pending_.append(buffer, count);
        }
    }

    // Everything still unread, up to the end of the output or the time limit.
    std::string Drain(int timeout_ms) {
        ReadUntil(std::string(1, '\0') + "never", timeout_ms);
        return std::exchange(pending_, std::string());
    }

    // Waits for the child to end by itself; its exit status, or -1.
    int Wait(int timeout_ms) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
        while (pid_ > 0) {
            int status;
            pid_t done = waitpid(pid_, &status, WNOHANG);
            if (done == pid_) {
                pid_ = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            if (std::chrono::steady_clock::now() > deadline) return -1;
            usleep(20 * 1000);
        }
        return -1;
    }

    // Ends the child's whole process group at once, as the IDE's Stop does.
    void Kill() {
        if (pid_ <= 0) return;
        kill(-pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

  private:
    pid_t pid_ = -1;
    int to_child_ = -1;
    int from_child_ = -1;
    std::string pending_;
};

}  // namespace corvane::test::kit
