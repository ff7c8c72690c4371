#pragma once
// An example project as the IDE has it: opened with the IDE's project
// reader and saved with the IDE's Makefile generator in place, so the
// Makefile the kit's tools are driven with is the one the IDE writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "builder/makefile_generator.h"
#include "project/project.h"
#include "project/text_lines.h"
#include "toolchain/kit_test_support.h"

namespace corvane::test::kit {

// Opens the project file and saves it, which writes its Makefile, and makes
// the object and output folders the build command makes. The project's
// folder becomes the current directory, as with every project the IDE opens.
inline Project SaveExampleProject(const fs::path& epj) {
    Project project;
    EXPECT_TRUE(project.ProjectOpen(epj.string())) << epj;
    InstallMakefileGenerator();
    project.ProjectModified = true;
    EXPECT_TRUE(project.ProjectSave()) << epj;
    EXPECT_FALSE(project.ProjectModified) << "no Makefile was written for " << epj;
    fs::create_directories(epj.parent_path() / project.objectDir);
    fs::create_directories(epj.parent_path() / project.outputDir);
    return project;
}

// Runs make on the project's Makefile with the goals, in the project's folder.
inline CommandResult Make(const Project& project, const std::string& goals) {
    return RunIn(project.directory, "make -f " + ShellQuote(project.makefileName) + " " + goals);
}

// A project's debugger script (lines joined by CR LF) as the lines of a
// debugger command file.
inline std::string DebuggerCommands(const std::string& script) {
    std::string commands;
    for (const auto& line : ReadTextLines(script)) commands += line + "\n";
    return commands;
}

}  // namespace corvane::test::kit
