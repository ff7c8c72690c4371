/*
 * Wizard "Empty project": an executable for the core the user picks with an
 * empty main.c and nothing else, for users who bring their own start-up code
 * and link script.
 */
#include <errno.h>
#include <stdio.h>
#include <string.h>

#include "wizard_api.h"

static const char* const kCores[] = {"kestrel", "merlin", "osprey", "condor"};
enum { kCoreCount = sizeof kCores / sizeof kCores[0] };

static const char kDescription[] =
    "Empty project\n\n"
    "An executable project for the processor core you choose with an empty "
    "main.c and nothing else: no start-up code and no link script.\n\n"
    "Until you add start-up code, main is the program's entry point (the "
    "linker flag -e main in the project settings); remove that flag when your "
    "start-up code has its own.";

static const char kMain[] =
    "/* %s: an empty program for the %s core. */\n"
    "\n"
    "int main(void)\n"
    "{\n"
    "    return 0;\n"
    "}\n";

/* The project name as a file-name stem make can handle. */
static void FileStem(const char* name, char* stem, size_t size) {
    size_t n = 0;
    for (; name[n] != '\0' && n + 1 < size; ++n) {
        char c = name[n];
        int kept = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                   c == '_' || c == '-' || c == '.';
        stem[n] = kept ? c : '_';
    }
    stem[n] = '\0';
    if (n == 0) snprintf(stem, size, "project");
}

CORVANE_WIZARD_EXPORT void GetDescription(corvane_text* description) {
    description->assign(description, kDescription);
}

CORVANE_WIZARD_EXPORT int MainDllFunc(corvane_project* project, const char* project_name) {
    char stem[200];
    char target[210];
    int ok;
    int core = project->choose(project, "Select the Processor Core",
                               "Processor core of the new project:", kCores, kCoreCount, 0);
    if (core < 0 || core >= kCoreCount) return 0;
    FileStem(project_name, stem, sizeof stem);
    snprintf(target, sizeof target, "%s.elf", stem);
    ok = project->set_value(project, "Project", "Type", "ELF") &&
         project->set_value(project, "Project", "Core", kCores[core]) &&
         project->set_value(project, "Project", "Target", target) &&
         project->set_value(project, "Project", "LD_FLAGS", "-e main") &&
         project->set_value(project, "Author", "Description", "Empty project") &&
         project->add_source_file(project, "main.c", 1, "");
    if (!ok) project->message(project, "The wizard could not set up the project.");
    return ok;
}

CORVANE_WIZARD_EXPORT int CreateProjectFiles(corvane_project* project,
                                             const char* project_directory) {
    char path[4096];
    char message[4200];
    char core[32];
    char stem[200];
    const char* value;
    FILE* file;
    int written;

    /* A text from get_value lasts only until the next call: copy it. */
    value = project->get_value(project, "Project", "Core");
    snprintf(core, sizeof core, "%s", value ? value : "");
    value = project->get_value(project, "Project", "Target");
    FileStem(value ? value : "", stem, sizeof stem);
    if (strrchr(stem, '.')) *strrchr(stem, '.') = '\0';
    if (snprintf(path, sizeof path, "%s/main.c", project_directory) >= (int)sizeof path) return 0;
    /* "x": never overwrite a main.c the user already has there. */
    file = fopen(path, "wx");
    if (!file && errno == EEXIST) return 1;
    written = file && fprintf(file, kMain, stem, core) > 0;
    if (file && fclose(file) != 0) written = 0;
    if (!written) {
        snprintf(message, sizeof message, "Cannot write %s: %s", path, strerror(errno));
        project->message(project, message);
        remove(path);
        return 0;
    }
    return 1;
}
