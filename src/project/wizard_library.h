#pragma once
// The wizard plug-ins of the "AppWz" folder: finding them, loading them and
// calling their exports. A loaded library stays loaded until the program
// ends (a plug-in's description or pages may still be in use).
#include <string>
#include <vector>

#include "project/wizard_project.h"

namespace corvane {

inline constexpr const char* kWizardFolder = "AppWz";
inline constexpr const char* kWizardSuffix = ".so";

// The file names of the plug-in libraries in folder (regular files, or links
// to one, ending in ".so"), sorted by name so the list does not depend on the
// order the file system keeps.
std::vector<std::string> ListWizardFiles(const std::string& folder);

class WizardLibrary {
  public:
    enum class State { Usable, NotLoaded, InvalidFormat };

    // Loads the library at path (a library loaded before is only looked up).
    static WizardLibrary Load(const std::string& path);

    State GetState() const { return state_; }
    bool IsUsable() const { return state_ == State::Usable; }
    // Why the library did not load, as the loader says it.
    const std::string& LoadError() const { return loadError_; }

    // Calls GetDescription; "" for an unusable library.
    std::string Description() const;
    // Calls MainDllFunc with the project and the name the user typed; true
    // when the plug-in accepted.
    bool RunMain(WizardProject& project) const;
    // Calls CreateProjectFiles when the plug-in has it (true when not).
    bool CreateFiles(WizardProject& project, const std::string& projectDirectory) const;
    bool HasCreateFiles() const { return createFiles_ != nullptr; }

  private:
    State state_ = State::NotLoaded;
    std::string loadError_;
    corvane_get_description_fn getDescription_ = nullptr;
    corvane_main_dll_func_fn mainFunc_ = nullptr;
    corvane_create_project_files_fn createFiles_ = nullptr;
};

}  // namespace corvane
