#include "support/test_environment.h"

#include <unistd.h>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace corvane::test {
namespace fs = std::filesystem;

namespace {
fs::path MakeUniqueDir(const std::string& stem) {
    std::string pattern = (fs::temp_directory_path() / (stem + "XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    return pattern;
}
}  // namespace

void IsolatedHomeEnvironment::SetUp() {
    home_ = MakeUniqueDir("corvane-home-");
    setenv("HOME", home_.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home_ / ".config").c_str(), 1);
    setenv("XDG_CACHE_HOME", (home_ / ".cache").c_str(), 1);
}

void IsolatedHomeEnvironment::TearDown() {
    std::error_code ec;
    fs::remove_all(home_, ec);
}

TempDir::TempDir() : path_(MakeUniqueDir("corvane-test-")) {}

TempDir::~TempDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
}

std::string ReadFileBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void WriteFileBytes(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << bytes;
}

}  // namespace corvane::test
