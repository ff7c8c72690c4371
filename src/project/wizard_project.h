#pragma once
// A Project as a wizard plug-in sees it: the C interface of wizard_api.h
// laid over a Project. Every value is checked before it is stored, so that
// whatever a plug-in hands over is written back and read again unchanged by
// the project file (no line breaks that would start new keys or sections,
// no lines the reader would cut).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#define CORVANE_WIZARD_HOST
#include "wizard_api.h"

#include "project/project.h"

namespace corvane {

// The questions a wizard asks the user.
class WizardPages {
  public:
    virtual ~WizardPages() = default;
    // The index chosen, or -1 when the user cancelled.
    virtual int Choose(const std::string& title, const std::string& prompt,
                       const std::vector<std::string>& choices, int initial) = 0;
    virtual void Message(const std::string& text) = 0;
};

class WizardProject {
  public:
    // The project starts with projectName as its name.
    WizardProject(Project& project, WizardPages& pages, std::string projectName);
    WizardProject(const WizardProject&) = delete;
    WizardProject& operator=(const WizardProject&) = delete;

    corvane_project* Interface() { return &interface_; }
    const std::string& ProjectName() const { return name_; }

    // The operations behind the C interface.
    bool SetName(std::string_view name);
    bool SetValue(std::string_view section, std::string_view key, std::string_view value);
    std::optional<std::string> GetValue(std::string_view section, std::string_view key) const;
    bool Append(std::string_view list, std::string_view value);
    bool AddSourceFile(std::string_view name, bool useDefaultOptions, std::string_view flags);
    bool AddBreakpoint(std::string_view file, int line, bool hardware);
    // The value as get_value hands it out: valid until the next call.
    const char* ValueText(std::string_view section, std::string_view key);
    int Choose(const std::string& title, const std::string& prompt,
               const std::vector<std::string>& choices, int initial);
    void Message(const std::string& text);

  private:
    bool SetProjectValue(std::string_view key, std::string_view value);
    bool SetDebuggerScript(std::string_view script);

    Project& project_;
    WizardPages& pages_;
    std::string name_;
    std::string returned_;  // the text get_value returned last
    corvane_project interface_{};
};

}  // namespace corvane
