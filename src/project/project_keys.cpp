#include "project/project_keys.h"

#include <array>

namespace corvane {

namespace {

using K = ProjectKey::Kind;

constexpr ProjectKey Text(const char* key, std::string Project::*field) {
    return {key, K::Text, field, nullptr, nullptr};
}
constexpr ProjectKey Bool(const char* key, bool Project::*field) {
    return {key, K::Bool, nullptr, field, nullptr};
}
constexpr ProjectKey List(const char* key, std::vector<std::string> Project::*field) {
    return {key, K::List, nullptr, nullptr, field};
}

const std::array kKeys{
    ProjectKey{"Version", K::Version, &Project::fileVersion},
    ProjectKey{"Type", K::Type, &Project::outputType},
    Text("Core", &Project::core),
    Text("Target", &Project::target),
    Bool("DEBUG", &Project::debugInfo),
    Bool("WALL", &Project::allWarnings),
    Bool("PROFILE", &Project::profiling),
    ProjectKey{"OPT_LEVEL", K::Level},
    Bool("ANSI", &Project::ansi),
    Bool("T_CPP", &Project::traditionalCpp),
    Bool("UCHAR", &Project::unsignedChar),
    Text("AS_FLAGS", &Project::asFlags),
    Text("C_FLAGS", &Project::cFlags),
    Text("C_DEFINE", &Project::cDefines),
    Text("CC_FLAGS", &Project::ccFlags),
    Bool("CC_NOACC", &Project::ccNoAccessControl),
    Bool("CC_DOLLAR", &Project::ccDollarsInIdentifiers),
    Bool("CC_CHECKNEW", &Project::ccCheckNew),
    Text("CC_DEFINE", &Project::ccDefines),
    Text("LD_FLAGS", &Project::ldFlags),
    Bool("LD_NOSTARTFILES", &Project::ldNoStartFiles),
    Bool("LD_NODEFAULTLIB", &Project::ldNoDefaultLibs),
    Bool("LD_NOSTDLIB", &Project::ldNoStdLib),
    Bool("LD_RELAX", &Project::ldRelax),
    Text("AR_FLAGS", &Project::arFlags),
    Bool("AR_R", &Project::arR),
    Bool("AR_C", &Project::arC),
    Bool("AR_V", &Project::arV),
    Text("DIS_FLAGS", &Project::disFlags),
    Bool("DIS_DISALL", &Project::disAll),
    Bool("DIS_SOURCE", &Project::disSource),
    Bool("DIS_RELOC", &Project::disRelocations),
    Bool("DIS_ALLHEADER", &Project::disAllHeaders),
    Text("USER_CMD", &Project::userCommand),
    Text("LinkScriptFile", &Project::linkScript),
    List("IncDir", &Project::includeDirs),
    List("LibDir", &Project::libraryDirs),
    Text("ObjDir", &Project::objectDir),
    Text("OutputDir", &Project::outputDir),
};

}  // namespace

std::span<const ProjectKey> ProjectSectionKeys() {
    return kKeys;
}

}  // namespace corvane
