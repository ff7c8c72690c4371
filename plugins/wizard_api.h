/*
 * Corvane new-project wizard plug-ins.
 *
 * A wizard is a shared library (".so") in the folder "AppWz" beside the
 * corvane program. The "Create New Project" dialog lists every library
 * there, shows the description the selected one supplies, and when the user
 * presses OK hands it a fresh project (all values at their defaults) to fill
 * in. Corvane then creates the project directory, lets the wizard write its
 * files there, and saves the project, its Makefile and a solution of the
 * same name.
 *
 * This header is the whole interface. It is plain C; the exports use the C
 * calling convention and must be visible (build with -fvisibility=hidden and
 * the declarations below keep exactly these three names exported).
 *
 * Exports, looked up by name:
 *
 *   GetDescription      required. Called as soon as the library is loaded and
 *                       whenever the user selects it: give the description
 *                       text a value with description->assign().
 *
 *   MainDllFunc         required. Called when the user presses OK, with the
 *                       new project and the name the user typed. Fill the
 *                       project (core, output type, target, options, file
 *                       lists, debugger script), asking the user whatever
 *                       you need with project->choose(). Return non-zero to
 *                       create the project, zero to cancel (nothing is
 *                       created). The project directory does not exist yet
 *                       and the current directory is not yours: write no
 *                       files here.
 *
 *   CreateProjectFiles  optional. Called after MainDllFunc accepted and the
 *                       project directory exists, before the project and its
 *                       Makefile are saved (the Makefile's dependency scan
 *                       reads the sources, so they must exist by then).
 *                       Write the files the project lists into
 *                       project_directory (an absolute path without a
 *                       trailing "/"). Never overwrite a file that is
 *                       already there: the user may have chosen a folder
 *                       holding work of their own. Return non-zero on
 *                       success; zero stops the creation (say why with
 *                       project->message() first).
 *
 * A library lacking GetDescription or MainDllFunc is listed as "Invalid
 * Wizard Format" and cannot be chosen. Libraries stay loaded until the
 * program ends, so static data of a plug-in lives that long too.
 *
 * All texts are NUL-terminated UTF-8. The host copies every text it is given;
 * texts it returns stay valid only until the next call into the same
 * project. Every call is made on the host's user-interface thread.
 */
#ifndef CORVANE_WIZARD_API_H
#define CORVANE_WIZARD_API_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define CORVANE_WIZARD_API_VERSION 1

#if defined(_WIN32)
#define CORVANE_WIZARD_EXPORT __declspec(dllexport)
#else
#define CORVANE_WIZARD_EXPORT __attribute__((visibility("default")))
#endif

/* A text owned by the host; the plug-in gives it a value. */
typedef struct corvane_text corvane_text;
struct corvane_text {
    void* host_data; /* the host's; leave it alone */
    void (*assign)(corvane_text* text, const char* value);
};

/*
 * The project being created, with the host's services. Members may be added
 * at the end in later versions: a plug-in that needs a member added after
 * version 1 checks struct_size first.
 *
 * Values are addressed like the project file (".epj") stores them:
 *
 *   section "Project":  Type ("ELF" or "LIB"), Core, Target, DEBUG, WALL,
 *       PROFILE, OPT_LEVEL ("0" to "3"), ANSI, T_CPP, UCHAR, AS_FLAGS,
 *       C_FLAGS, C_DEFINE, CC_FLAGS, CC_NOACC, CC_DOLLAR, CC_CHECKNEW,
 *       CC_DEFINE, LD_FLAGS, LD_NOSTARTFILES, LD_NODEFAULTLIB, LD_NOSTDLIB,
 *       LD_RELAX, AR_FLAGS, AR_R, AR_C, AR_V, DIS_FLAGS, DIS_DISALL,
 *       DIS_SOURCE, DIS_RELOC, DIS_ALLHEADER, USER_CMD, LinkScriptFile,
 *       IncDir, LibDir (lists written as "a;b;"), ObjDir, OutputDir, Version
 *   section "Makefile": Name, Options
 *   section "Author":   Version, Name, Description
 *   section "Debug2", key "": the debugger start-up script, lines separated
 *       by "\n" (or "\r\n")
 *
 * Booleans are "true" or "false". File names are relative to the project
 * directory with "/" separators (or absolute paths). No value may hold a
 * line break, except the debugger script.
 */
typedef struct corvane_project corvane_project;
struct corvane_project {
    uint32_t struct_size; /* sizeof(corvane_project) as the host built it */
    uint32_t api_version; /* CORVANE_WIZARD_API_VERSION of the host */
    void* host_data;      /* the host's; leave it alone */

    /* The project's name. It must be the name MainDllFunc was given (the
     * project file and the solution are named after it), which is also the
     * value the project starts with; any other name is refused (0). */
    int (*set_name)(corvane_project* project, const char* name);

    /* Sets one value. 1 when done; 0 for an unknown section or key or a
     * value the key cannot hold (the project is then unchanged). */
    int (*set_value)(corvane_project* project, const char* section, const char* key,
                     const char* value);

    /* The current value in the same form, or NULL for an unknown key. */
    const char* (*get_value)(corvane_project* project, const char* section, const char* key);

    /* Appends a name to a list: "HeaderFile", "LibraryFile" (static
     * libraries "lib<name>.a" linked into the target), "EtcFile" (other
     * files, shown only), "IncDir", "LibDir". 1 when done, 0 otherwise. */
    int (*append)(corvane_project* project, const char* list, const char* value);

    /* Appends a source file (C, C++ or assembler). With use_default_options
     * non-zero it is compiled with the project's flags; flags are extra
     * options for this file only (NULL or "" for none). */
    int (*add_source_file)(corvane_project* project, const char* name, int use_default_options,
                           const char* flags);

    /* Stores a breakpoint at line (counted from 1) of file. */
    int (*add_breakpoint)(corvane_project* project, const char* file, int line, int hardware);

    /* Asks the user to pick one of count choices, initial selected first.
     * The chosen index, or -1 when the user cancelled. */
    int (*choose)(corvane_project* project, const char* title, const char* prompt,
                  const char* const* choices, int count, int initial);

    /* Shows a message to the user and waits for OK. */
    void (*message)(corvane_project* project, const char* text);
};

typedef void (*corvane_get_description_fn)(corvane_text* description);
typedef int (*corvane_main_dll_func_fn)(corvane_project* project, const char* project_name);
typedef int (*corvane_create_project_files_fn)(corvane_project* project,
                                               const char* project_directory);

#ifndef CORVANE_WIZARD_HOST
CORVANE_WIZARD_EXPORT void GetDescription(corvane_text* description);
CORVANE_WIZARD_EXPORT int MainDllFunc(corvane_project* project, const char* project_name);
CORVANE_WIZARD_EXPORT int CreateProjectFiles(corvane_project* project,
                                             const char* project_directory);
#endif

#ifdef __cplusplus
}
#endif

#endif /* CORVANE_WIZARD_API_H */
