#pragma once
// Fixture of the Makefile tests: the toolchain kit on PATH, a scratch
// project folder made current (and the old current directory put back),
// messages recorded, and the project of the documented example.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "project/project.h"
#include "project/project_test_support.h"
#include "support/test_environment.h"
#include "toolchain/kit_test_support.h"

namespace corvane::test {

inline std::string BuildGolden(const std::string& name) {
    return ReadFileBytes(std::filesystem::path(CORVANE_SOURCE_DIR) / "tests/builder/golden" / name);
}

class MakefileFixture : public ProjectFixture {
  public:
    void Write(const std::string& name, const std::string& text) {
        WriteFileBytes(dir_ / name, text);
    }
    std::string Read(const std::string& name) { return ReadFileBytes(dir_ / name); }

  protected:
    void SetUp() override {
        ProjectFixture::SetUp();
        kit::UseKit();
        std::filesystem::current_path(dir_.path());
    }

    // An executable demo.elf named "demo" in the scratch folder.
    Project DemoProject(const std::string& core) {
        Project p;
        p.directory = dir_.path().string() + "/";
        p.name = "demo";
        p.core = core;
        p.target = "demo.elf";
        return p;
    }

    // The example: an osprey executable demo.elf at -O2 with the C defines
    // DEBUG,BOARD=2, link script link.ld, include folder inc, main.c
    // (which includes board.h from inc) and start.S.
    Project ExampleProject() {
        Write("main.c", "#include \"board.h\"\nint main(void) { return BOARD; }\n");
        Write("inc/board.h", "#define LED 1\n");
        Write("start.S", "\t.text\n");
        Write("link.ld", "");
        Project p = DemoProject("osprey");
        p.optimisationLevel = 2;
        p.cDefines = "DEBUG,BOARD=2";
        p.linkScript = "link.ld";
        p.includeDirs = {"inc"};
        p.sourceFiles = {{"main.c"}, {"start.S"}};
        return p;
    }
};

}  // namespace corvane::test
