/*
 * A wizard for the tests. FIXTURE_NAME names the variant and becomes the
 * description and the project's author description; the other macros take
 * away or change one part of the plug-in.
 */
#include <stdio.h>
#include <string.h>

#include "wizard_api.h"

#ifndef FIXTURE_NO_DESCRIPTION
CORVANE_WIZARD_EXPORT void GetDescription(corvane_text* description) {
    description->assign(description, "Fixture wizard " FIXTURE_NAME);
}
#endif

#ifndef FIXTURE_NO_MAIN
static const char* const kCores[] = {"kestrel", "merlin", "osprey", "condor"};

/* Asks for the core (osprey offered first) and makes an executable with one
 * source file named after the variant. */
CORVANE_WIZARD_EXPORT int MainDllFunc(corvane_project* project, const char* project_name) {
    char target[256];
    int core;
#ifdef FIXTURE_REFUSE
    return 0;
#endif
    core = project->choose(project, "Fixture " FIXTURE_NAME, "Core:", kCores, 4, 2);
    if (core < 0) return 0;
    snprintf(target, sizeof target, "%s.elf", project_name);
    return project->set_name(project, project_name) &&
           project->set_value(project, "Project", "Core", kCores[core]) &&
           project->set_value(project, "Project", "Target", target) &&
           project->set_value(project, "Author", "Description", FIXTURE_NAME) &&
           project->add_source_file(project, FIXTURE_NAME ".c", 1, "");
}
#endif

#ifndef FIXTURE_NO_FILES
/* Writes the source file and records the directory it was given as the
 * project's author name. */
CORVANE_WIZARD_EXPORT int CreateProjectFiles(corvane_project* project,
                                             const char* project_directory) {
    char path[4096];
    FILE* file;
#ifdef FIXTURE_FAIL_FILES
    project->message(project, "fixture cannot write its files");
    return 0;
#endif
    snprintf(path, sizeof path, "%s/%s.c", project_directory, FIXTURE_NAME);
    file = fopen(path, "w");
    if (!file) return 0;
    fputs("int " FIXTURE_NAME "_value = 1;\n", file);
    fclose(file);
    return project->set_value(project, "Author", "Name", project_directory);
}
#endif
