// Wizard "Static library project": a library lib<name>.a for the core the
// user picks, with one C source and its header to start from.
#include "wizard_support.h"

using namespace corvane::wizard;

namespace {

const char kDescription[] =
    "Static library project\n\n"
    "A static library (lib<name>.a) for the processor core you choose, with "
    "one C source and its header to start from.\n\n"
    "To use it, insert this project into the solution of an application and "
    "add the library to the application's library files.";

constexpr const char* kHeader = R"(/* @STEM@: a static library for the @CORE@ core. */
#ifndef @GUARD@
#define @GUARD@

/* The sum of the count values. */
int @ID@_sum(const int *values, int count);

/* The largest of the count values (count must be at least 1). */
int @ID@_max(const int *values, int count);

#endif
)";

constexpr const char* kSource = R"(/* @STEM@: a static library for the @CORE@ core. */
#include "@STEM@.h"

int @ID@_sum(const int *values, int count)
{
    int sum = 0;
    int i;
    for (i = 0; i < count; i++) {
        sum += values[i];
    }
    return sum;
}

int @ID@_max(const int *values, int count)
{
    int largest = values[0];
    int i;
    for (i = 1; i < count; i++) {
        if (values[i] > largest) {
            largest = values[i];
        }
    }
    return largest;
}
)";

std::string Guard(const std::string& id) {
    std::string guard;
    for (char c : id) guard += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    return guard + "_H";
}

}  // namespace

extern "C" {

CORVANE_WIZARD_EXPORT void GetDescription(corvane_text* description) {
    description->assign(description, kDescription);
}

CORVANE_WIZARD_EXPORT int MainDllFunc(corvane_project* project, const char* projectName) {
    return Guarded(project, [&] {
        const CoreBoard* core = ChooseCore(project);
        if (!core) return 0;
        std::string stem = FileStem(projectName);
        ProjectWriter writer(project);
        writer.Set("Project", "Type", "LIB")
            .Set("Project", "Core", core->core)
            .Set("Project", "Target", "lib" + stem + ".a")
            .Set("Author", "Description",
                 std::string("Static library for the ") + core->core + " core")
            .Source(stem + ".c")
            .Append("HeaderFile", stem + ".h");
        if (!writer.Ok()) {
            project->message(project, "The wizard could not set up the project.");
            return 0;
        }
        return 1;
    });
}

CORVANE_WIZARD_EXPORT int CreateProjectFiles(corvane_project* project, const char* directory) {
    return Guarded(project, [&] {
        const CoreBoard* core = CoreOf(project);
        if (!core) return 0;
        std::string target = Value(project, "Project", "Target");  // lib<stem>.a
        if (target.size() <= 5) return 0;
        std::string stem = target.substr(3, target.size() - 5);
        std::string id = Identifier(stem);
        auto fill = [&](const char* text) {
            return Fill(text,
                        {{"STEM", stem}, {"CORE", core->core}, {"ID", id}, {"GUARD", Guard(id)}});
        };
        bool written = WriteNewFile(project, directory, stem + ".h", fill(kHeader)) &&
                       WriteNewFile(project, directory, stem + ".c", fill(kSource));
        return written ? 1 : 0;
    });
}

}  // extern "C"
