// Names a project hands the Makefile: those make or the shell of a recipe
// would read as syntax, an option or a file of options, and those that lead
// the build out of the project folder or onto the project's own files.
#include "builder/makefile_names.h"

#include <gtest/gtest.h>

#include <functional>

namespace corvane {
namespace {

// A project that passes the check, so that a case has to change only what it is about. The names
// are judged as text and need no files on disk. The include folders "-odd" and "@odd" are
// accepted, because the ban on these first characters covers file names, and "../lib" shows that
// libraries may lie outside the project folder.
Project Example() {
    Project p;
    p.name = "demo";
    p.core = "kestrel";
    p.target = "demo.elf";
    p.linkScript = "link.ld";
    p.sourceFiles = {{"main.c"}, {"src/uart.c"}, {"start.S"}};
    p.headerFiles = {"inc/board.h"};
    p.includeDirs = {"inc", "-odd", "@odd"};
    p.libraryDirs = {"../lib"};
    p.libraryFiles = {"../lib/libm.a"};
    return p;
}

TEST(MakefileNames, WhatIsRefusedAndWhy) {
    struct Case {
        std::function<void(Project&)> change;
        std::string problem;  // "" when the project may be built
    };
    // One problem is reported per project. "inc $(shell id)" is refused for its blank, which comes
    // before the "$". A folder is judged by where its path ends up: "out/../../x/" goes down one
    // level and up two, so it leaves the project folder.
    const Case cases[] = {
        {[](Project&) {}, ""},
        {[](Project& p) {
             // An empty object folder and an output folder several levels deep are both accepted,
             // as neither leaves the project.
             p.objectDir = "";
             p.outputDir = "out/bin/";
         },
         ""},
        {[](Project& p) { p.sourceFiles.push_back({"@evil.rsp"}); },
         "@evil.rsp : a file name in the Makefile must not start with \"-\" or \"@\""},
        {[](Project& p) { p.sourceFiles.push_back({"-fplugin.c"}); },
         "-fplugin.c : a file name in the Makefile must not start with \"-\" or \"@\""},
        {[](Project& p) { p.sourceFiles.push_back({"a;touch x.c"}); },
         "a;touch x.c : a name in the Makefile must not hold \";\""},
        {[](Project& p) { p.sourceFiles.push_back({"my file.c"}); },
         "my file.c : a name in the Makefile must not hold a blank or control character"},
        {[](Project& p) { p.includeDirs.push_back("inc $(shell id)"); },
         "inc $(shell id) : a name in the Makefile must not hold a blank or control character"},
        {[](Project& p) { p.libraryDirs.push_back("lib`id`"); },
         "lib`id` : a name in the Makefile must not hold \"`\""},
        {[](Project& p) { p.linkScript = "x=y.ld"; },
         "x=y.ld : a name in the Makefile must not hold \"=\""},
        {[](Project& p) { p.core = ""; }, ""},
        {[](Project& p) { p.core = "kestrel;touch x;kestrel"; },
         "kestrel;touch x;kestrel : a name in the Makefile must not hold \";\""},
        {[](Project& p) { p.core = "../bin/kestrel"; },
         "../bin/kestrel : a core name in the Makefile must not hold \"/\""},
        {[](Project& p) { p.objectDir = "../obj/"; },
         "../obj/ : the object folder must lie inside the project folder"},
        {[](Project& p) { p.outputDir = "out/../../x/"; },
         "out/../../x/ : the output folder must lie inside the project folder"},
        {[](Project& p) { p.outputDir = "/tmp/"; },
         "/tmp/ : the output folder must lie inside the project folder"},
        {[](Project& p) {
             // The target is compared with its output folder in front: "" and "main.c" meet the
             // source main.c, and below "src/" and "uart.c" meet src/uart.c.
             p.outputDir = "";
             p.target = "main.c";
         },
         "main.c : the target must not be named like a file of the project"},
        {[](Project& p) {
             p.outputDir = "src/";
             p.target = "uart.c";
         },
         "src/uart.c : the target must not be named like a file of the project"},
        {[](Project& p) { p.makefileName = "demo.epj"; }, "demo.epj : invalid Makefile name"},
        {[](Project& p) { p.makefileName = "other.esl"; }, "other.esl : invalid Makefile name"},
        {[](Project& p) { p.makefileName = "main.c"; }, "main.c : invalid Makefile name"},
        {[](Project& p) { p.makefileName = "link.ld"; }, "link.ld : invalid Makefile name"},
        {[](Project& p) { p.makefileName = "../Makefile.e"; },
         "../Makefile.e : invalid Makefile name"},
    };
    // A fresh example for each case keeps one change from leaking into the next. The expected text
    // is compared whole, so the offending name at its start counts as well.
    for (const auto& c : cases) {
        Project p = Example();
        c.change(p);
        EXPECT_EQ(MakefileNameProblem(p), c.problem);
    }
}

}  // namespace
}  // namespace corvane
