#include "project/wizard_library.h"

#include <dlfcn.h>

#include <algorithm>
#include <filesystem>

namespace corvane {

namespace {

template <typename Function>
Function Export(void* handle, const char* name) {
    return reinterpret_cast<Function>(dlsym(handle, name));
}

void AssignText(corvane_text* text, const char* value) {
    try {
        *static_cast<std::string*>(text->host_data) = value ? value : "";
    } catch (...) {
    }
}

}  // namespace

std::vector<std::string> ListWizardFiles(const std::string& folder) {
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        std::error_code typeError;
        if (name.ends_with(kWizardSuffix) && name.size() > 3 && it->is_regular_file(typeError))
            names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

WizardLibrary WizardLibrary::Load(const std::string& path) {
    WizardLibrary library;
    // Never closed: descriptions and callbacks of a plug-in may be used at
    // any time while the program runs.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* error = dlerror();
        library.loadError_ = error ? error : "";
        return library;
    }
    library.mainFunc_ = Export<corvane_main_dll_func_fn>(handle, "MainDllFunc");
    library.getDescription_ = Export<corvane_get_description_fn>(handle, "GetDescription");
    library.createFiles_ = Export<corvane_create_project_files_fn>(handle, "CreateProjectFiles");
    library.state_ =
        library.mainFunc_ && library.getDescription_ ? State::Usable : State::InvalidFormat;
    return library;
}

std::string WizardLibrary::Description() const {
    std::string description;
    if (!IsUsable()) return description;
    corvane_text text{&description, AssignText};
    getDescription_(&text);
    return description;
}

bool WizardLibrary::RunMain(WizardProject& project) const {
    return IsUsable() && mainFunc_(project.Interface(), project.ProjectName().c_str()) != 0;
}

bool WizardLibrary::CreateFiles(WizardProject& project, const std::string& projectDirectory) const {
    if (!IsUsable() || !createFiles_) return true;
    return createFiles_(project.Interface(), projectDirectory.c_str()) != 0;
}

}  // namespace corvane
