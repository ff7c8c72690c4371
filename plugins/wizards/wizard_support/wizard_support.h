#pragma once
// What the shipped wizards share: the Tessel cores with their boards, the
// question for the core, names safe for make, and writing a project's files.
#include <exception>
#include <string>
#include <string_view>

#include "wizard_api.h"

namespace corvane::wizard {

// A core and the board the kit runs it on.
struct CoreBoard {
    const char* core;
    const char* board;  // in words, for comments
    unsigned flashKb;   // code memory at address 0
    unsigned ramKb;     // data memory at 0x20000000
};

// The cores in the order every list offers them.
inline constexpr CoreBoard kCores[] = {
    {"kestrel", "LM3S6965 board", 256, 64},
    {"merlin", "nRF51822 board", 256, 16},
    {"osprey", "MPS2 AN386 board", 4096, 4096},
    {"condor", "MPS2 AN500 board", 4096, 4096},
};

// Asks the user for the core; nullptr when the user cancelled.
const CoreBoard* ChooseCore(corvane_project* project);

// The project name as a file-name stem make can handle: every character but
// letters, digits, "_", "-" and "." becomes "_".
std::string FileStem(std::string_view projectName);
// The project name as a C identifier.
std::string Identifier(std::string_view projectName);

// Sets a value and remembers a refusal (a wizard must not create a project
// that is not what it meant).
class ProjectWriter {
  public:
    explicit ProjectWriter(corvane_project* project) : project_(project) {}
    ProjectWriter& Set(const char* section, const char* key, const std::string& value);
    ProjectWriter& Source(const std::string& name);
    ProjectWriter& Append(const char* list, const std::string& name);
    bool Ok() const { return ok_; }

  private:
    corvane_project* project_;
    bool ok_ = true;
};

// Writes text as the file name in dir. A file that is already there is kept
// as it is (it may be the user's own). False, after telling the user, when
// the file cannot be written.
bool WriteNewFile(corvane_project* project, const std::string& dir, const std::string& name,
                  std::string_view text);

// The value of a project key ("" when unknown).
std::string Value(corvane_project* project, const char* section, const char* key);

// The core the project was given, from the table; nullptr when none is.
const CoreBoard* CoreOf(corvane_project* project);

// "@NAME@" in text replaced by value, for every pair.
std::string Fill(std::string text,
                 std::initializer_list<std::pair<const char*, std::string>> values);

// Runs an export's body: no exception may reach the host through the C
// interface, so one ends the export with 0 after telling the user.
template <typename Body>
int Guarded(corvane_project* project, Body body) noexcept {
    try {
        return body();
    } catch (const std::exception& error) {
        project->message(project, error.what());
    } catch (...) {
    }
    return 0;
}

}  // namespace corvane::wizard
