// The captions, help texts, kinds and fields of the Project Settings items.
#include "project/project_settings.h"

namespace corvane {

namespace {

using K = SettingKind;
using V = SettingValue;
using P = Project;

constexpr std::string_view kOthers = " Other options";
constexpr std::string_view kDefines = "Define macro ex)_DEBUG_ , _ORX_ , ......";

const std::vector<SettingsPage> kPages = {
    {"General Infomation",
     "Project Info",
     "Project",
     {
         {"Project Name", "", K::ReadOnly, V::ProjectName},
         {"Project Directory", "", K::ReadOnly, V::ProjectDirectory},
         {"Project File", "", K::ReadOnly, V::ProjectFile},
         {"Processor Type", "", K::Choice, &P::core},
         {"Output Type", "", K::ReadOnly, V::OutputType},
         {"Output File", "", K::Text, &P::target},
         {"Output Directory", "", K::Text, &P::outputDir},
         {"Object Directory", "", K::Text, &P::objectDir},
         {"Saved Time", "", K::ReadOnly, V::SavedTime},
     }},
    {"Build Options",
     "General Options",
     "General Options",
     {
         {"Debug Info(-g)",
          "Produce debugging information that the debugger can use to show the program's "
          "source and variables.",
          K::Bool, &P::debugInfo},
         {"-pg ",
          "Generate extra code that writes profile information suitable for the analysis "
          "program gprof.",
          K::Bool, &P::profiling},
         {"-Wall",
          "Enable all the warnings about constructions that some users consider questionable "
          "and that are easy to avoid.",
          K::Bool, &P::allWarnings},
         {"Optimize Level (-On)",
          "-O,-O1 : Optimize.  -O2 :Optimize  even more.\n-O3 : Optimize yet more.  -O0 : Not "
          "optimize",
          K::Choice, V::OptimisationLevel},
         {"-ansi",
          "In C mode, support all ISO C programs. In C++ mode, remove the GNU extensions that "
          "conflict with ISO C++.",
          K::Bool, &P::ansi},
         {"-traditional-cpp",
          "Try to imitate the behaviour of old-fashioned C preprocessors, as opposed to "
          "ISO C preprocessors.",
          K::Bool, &P::traditionalCpp},
         {"-funsigned-char", "Let the type char be unsigned, like unsigned char.", K::Bool,
          &P::unsignedChar},
     }},
    {"Build Options", "Assembler Options", "ASFLAGS", {{"Others", kOthers, K::Text, &P::asFlags}}},
    {"Build Options",
     "C Compilier",
     "CFLAGS",
     {
         {"Others", kOthers, K::Text, &P::cFlags},
         {"Preprocessor definitions", kDefines, K::Text, &P::cDefines},
     }},
    {"Build Options",
     "C++ Cmpilier",
     "CCFLAGS",
     {
         {"-fno-access-control",
          "Turn off all access checking. This switch is mainly useful for working around bugs "
          "in the access control code.",
          K::Bool, &P::ccNoAccessControl},
         {"fdollars-in-identifiers",
          "Accept '$' in identifiers. Use -fno-dollars-in-identifiers to forbid it.", K::Bool,
          &P::ccDollarsInIdentifiers},
         {"fcheck-new",
          "Check that the pointer returned by operator new is non-null before attempting to "
          "modify the storage allocated.",
          K::Bool, &P::ccCheckNew},
         {"Others", kOthers, K::Text, &P::ccFlags},
         {"Preprocessor definitions", kDefines, K::Text, &P::ccDefines},
     }},
    {"Build Options",
     "LD(Link Edtor)",
     "LDFLAGS",
     {
         {"-nostartfiles",
          "Do not use the standard system startup files when linking. The standard system "
          "libraries are used normally, unless -nostdlib or -nodefaultlibs is used.",
          K::Bool, &P::ldNoStartFiles},
         {"-nodefaultlibs",
          "Do not use the standard system libraries when linking; the startup files are used "
          "normally, unless -nostartfiles is used. The compiler may still generate calls to "
          "memcmp, memset and memcpy.",
          K::Bool, &P::ldNoDefaultLibs},
         {"-nostdlib",
          "Do not use the standard system startup files or libraries when linking. The "
          "compiler may still generate calls to memcmp, memset and memcpy.",
          K::Bool, &P::ldNoStdLib},
         {"-Xlinker -relax", "Delete no necessary code - \"leri 0\"", K::Bool, &P::ldRelax},
         {"Others", kOthers, K::Text, &P::ldFlags},
     }},
    {"Build Options",
     "Disasemble Flags",
     "DISASSEMBLE FLAGS",
     {
         {"--disassemble-all",
          "Disassemble the contents of all sections, not just those expected to contain "
          "instructions.",
          K::Bool, &P::disAll},
         {"--source", "Display source code intermixed with disassembly, if possible. Implies -d.",
          K::Bool, &P::disSource},
         {"--all-header",
          "Display all available header information, including the symbol table and "
          "relocation entries. The same as -a -f -h -r -t.",
          K::Bool, &P::disAllHeaders},
         {"--reloc",
          "Print the relocation entries of the file. Used with -d or -D, the relocations are "
          "printed interspersed with the disassembly.",
          K::Bool, &P::disRelocations},
         {"Others", kOthers, K::Text, &P::disFlags},
     }},
    {"Build Options",
     "AR(archive)",
     "ARFLAGS",
     {
         {"-r ", "Insert the files into the archive, replacing existing members of the same name.",
          K::Bool, &P::arR},
         {"-c ",
          "Create the archive. The archive is always created when it does not exist; this "
          "suppresses the warning given then.",
          K::Bool, &P::arC},
         {"-v", "Verbose: show additional information, such as the names of the files processed.",
          K::Bool, &P::arV},
         {"Others", kOthers, K::Text, &P::arFlags},
     }},
};

const SettingsPage kSourceFilePage = {
    "Source Files",
    "",
    "File Info",
    {
        {"Full Path File Name", "Full Path FileName", K::ReadOnly, V::FilePath},
        {"Last Write Time", "Last Write Time", K::ReadOnly, V::FileWriteTime},
        {"Use Project Options", "whether Use Project Compiler Optioins or Not", K::Bool,
         V::FileUseDefaultOptions},
        {"User Define Compile Options", "User Define Compile Options", K::Text, V::FileFlags},
    }};

constexpr std::string_view kOptimisationChoices[] = {
    "None(-O0)", "Optimize(-O1)", "Optimize even more(-O2)", "Optimize yet more(-O3)"};

}  // namespace

std::span<const SettingsPage> ProjectSettingsPages() {
    return kPages;
}

const SettingsPage& SourceFilePage() {
    return kSourceFilePage;
}

std::span<const std::string_view> OptimisationChoices() {
    return kOptimisationChoices;
}

}  // namespace corvane
