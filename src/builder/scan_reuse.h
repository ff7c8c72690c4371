#pragma once
// Which dependency scans of a Makefile written earlier still hold for the
// project as it is now.
#include <time.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "builder/previous_makefile.h"
#include "project/project.h"

namespace corvane {

// Stored source name -> scan output, for every C or C++ source of project
// whose scan previous holds, ran with the options the project gives now
// (fixedPart: the new Makefile's text before the source rules), and names
// only files that still exist and are older than previous.
std::map<std::string, std::string> ReusableScans(const Project& project, std::string_view fixedPart,
                                                 const PreviousMakefile& previous);

// Modification times of files named relative to one folder, each looked up
// once however often it is asked for.
class FileTimes {
  public:
    explicit FileTimes(std::string directory) : directory_(std::move(directory)) {}
    // Nothing when the file does not exist.
    std::optional<timespec> Of(const std::string& name);
    // Whether the file exists and was last changed before `time`.
    bool OlderThan(const std::string& name, const timespec& time);

  private:
    std::string directory_;
    std::map<std::string, std::optional<timespec>> times_;
};

}  // namespace corvane
