#include "common/maker_info.h"
#include "project/project_file_format.h"
#include "project/project_keys.h"

namespace corvane {

namespace {

class ProjectTextWriter {
  public:
    void Line(std::string_view text) {
        out_ += text;
        out_ += '\n';
    }
    void Key(std::string_view key, std::string_view value) {
        out_ += key;
        out_ += '=';
        Line(value);
    }
    void Bool(std::string_view key, bool value) { Key(key, value ? "true" : "false"); }
    // Every element followed by ";", so an empty element survives a reload.
    void List(std::string_view key, const std::vector<std::string>& list) {
        std::string value;
        for (const auto& item : list) value += item + ";";
        Key(key, value);
    }
    void NameSections(std::string_view section, const std::vector<std::string>& names) {
        for (const auto& name : names) {
            Line(section);
            Key("Name", name);
        }
        Line("");
    }
    std::string Take() { return std::move(out_); }

  private:
    std::string out_;
};

// One character only, '0' plus the level: a level of 10 or more cannot be
// stored. Unsigned arithmetic keeps any level well-defined.
char LevelCharacter(int level) {
    return static_cast<char>(static_cast<unsigned>('0') + static_cast<unsigned>(level));
}

void WriteProjectSection(ProjectTextWriter& w, const Project& p) {
    using K = ProjectKey::Kind;
    w.Line("[Project]");
    for (const auto& key : ProjectSectionKeys()) {
        switch (key.kind) {
            case K::Version:
                w.Key(key.key, "1.00");
                break;
            case K::Type:
            case K::Text:
                w.Key(key.key, p.*key.text);
                break;
            case K::Bool:
                w.Bool(key.key, p.*key.flag);
                break;
            case K::List:
                w.List(key.key, p.*key.list);
                break;
            case K::Level:
                w.Key(key.key, std::string(1, LevelCharacter(p.optimisationLevel)));
                break;
        }
    }
    w.Line("");
}

void WriteFileSections(ProjectTextWriter& w, const Project& p) {
    for (const auto& source : p.sourceFiles) {
        w.Line("[SourceFile]");
        w.Key("Name", source.name);
        w.Bool("UseDefautOptions", source.useDefaultOptions);
        w.Key("FLAGS", source.flags);
    }
    w.Line("");
    w.NameSections("[HeaderFile]", p.headerFiles);
    w.NameSections("[LibraryFile]", p.libraryFiles);
    w.NameSections("[EtcFile]", p.otherFiles);
}

void WriteBreakpoints(ProjectTextWriter& w, const BreakpointList& list) {
    if (list.Count() == 0) return;
    w.Line("[Breakpoint]");
    for (const auto& file : list.Files())
        for (const auto& bp : file.breakpoints)
            w.Key(file.file, bp.kind == BreakpointKind::Hardware ? bp.line + ",H" : bp.line);
}

}  // namespace

std::string WriteProjectText(const Project& p) {
    ProjectTextWriter w;
    w.Line(kProjectFileFirstLine);
    w.Line("// WARNING: DO NOT EDIT OR DELETE THIS PROJECT FILE!");
    w.Line(std::string("//\t\tOrrinex. ") + kMakerWebAddress);
    WriteProjectSection(w, p);
    w.Line("[Makefile]");
    w.Key("Name", p.makefileName);
    w.Key("Options", p.makefileOptions);
    w.Line("");
    w.Line("[Author]");
    w.Key("Version", p.authorVersion);
    w.Key("Name", p.authorName);
    w.Key("Description", p.description);
    w.Line("");
    WriteFileSections(w, p);
    WriteBreakpoints(w, p.breakpoints);
    w.Line("[Debug2]");
    w.Line(p.debuggerScript);
    return w.Take();
}

}  // namespace corvane
