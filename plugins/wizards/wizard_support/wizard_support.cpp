#include "wizard_support.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace corvane::wizard {

const CoreBoard* ChooseCore(corvane_project* project) {
    const char* names[std::size(kCores)];
    for (size_t i = 0; i < std::size(kCores); ++i) names[i] = kCores[i].core;
    int chosen = project->choose(project, "Select the Processor Core",
                                 "Processor core of the new project:", names,
                                 static_cast<int>(std::size(kCores)), 0);
    return chosen >= 0 && chosen < static_cast<int>(std::size(kCores)) ? &kCores[chosen] : nullptr;
}

std::string FileStem(std::string_view projectName) {
    std::string stem;
    for (char c : projectName) {
        bool kept = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '_' || c == '-' || c == '.';
        stem += kept ? c : '_';
    }
    return stem.empty() ? "project" : stem;
}

std::string Identifier(std::string_view projectName) {
    std::string name = FileStem(projectName);
    for (char& c : name)
        if (c == '-' || c == '.') c = '_';
    if (name[0] >= '0' && name[0] <= '9') name.insert(0, "_");
    return name;
}

ProjectWriter& ProjectWriter::Set(const char* section, const char* key, const std::string& value) {
    ok_ = project_->set_value(project_, section, key, value.c_str()) != 0 && ok_;
    return *this;
}

ProjectWriter& ProjectWriter::Source(const std::string& name) {
    ok_ = project_->add_source_file(project_, name.c_str(), 1, "") != 0 && ok_;
    return *this;
}

ProjectWriter& ProjectWriter::Append(const char* list, const std::string& name) {
    ok_ = project_->append(project_, list, name.c_str()) != 0 && ok_;
    return *this;
}

bool WriteNewFile(corvane_project* project, const std::string& dir, const std::string& name,
                  std::string_view text) {
    std::string path = dir + "/" + name;
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EEXIST) return true;
    bool written = fd >= 0;
    for (size_t done = 0; written && done < text.size();) {
        ssize_t count = ::write(fd, text.data() + done, text.size() - done);
        if (count < 0 && errno == EINTR) continue;
        written = count > 0;
        if (written) done += static_cast<size_t>(count);
    }
    int error = written ? 0 : errno;
    if (fd >= 0 && ::close(fd) != 0 && written) written = false, error = errno;
    if (!written) {
        if (fd >= 0) ::unlink(path.c_str());
        std::string message = "Cannot write " + path + ": " + std::strerror(error);
        project->message(project, message.c_str());
    }
    return written;
}

std::string Value(corvane_project* project, const char* section, const char* key) {
    const char* value = project->get_value(project, section, key);
    return value ? value : "";
}

const CoreBoard* CoreOf(corvane_project* project) {
    std::string core = Value(project, "Project", "Core");
    for (const auto& entry : kCores)
        if (core == entry.core) return &entry;
    return nullptr;
}

std::string Fill(std::string text,
                 std::initializer_list<std::pair<const char*, std::string>> values) {
    for (const auto& [name, value] : values) {
        std::string marker = std::string("@") + name + "@";
        for (size_t at = 0; (at = text.find(marker, at)) != std::string::npos; at += value.size())
            text.replace(at, marker.size(), value);
    }
    return text;
}

}  // namespace corvane::wizard
