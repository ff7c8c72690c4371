#pragma once
#include <wx/app.h>

#include "shell/command_line.h"

namespace corvane {

class CCorvaneApp : public wxApp {
  public:
    explicit CCorvaneApp(CommandLine commandLine) : commandLine_(std::move(commandLine)) {}
    bool OnInit() override;

  private:
    CommandLine commandLine_;
};

// corvane --build: builds without a display and returns make's exit status.
int RunHeadlessBuild(const CommandLine& commandLine);

}  // namespace corvane
