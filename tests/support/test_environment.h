#pragma once
// Shared test fixtures: every test process runs with a temporary HOME,
// XDG_CONFIG_HOME and XDG_CACHE_HOME so no test ever reads or writes the
// user's own settings or cached files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace corvane::test {

class IsolatedHomeEnvironment : public testing::Environment {
  public:
    void SetUp() override;
    void TearDown() override;

  private:
    std::filesystem::path home_;
};

// A fresh directory below the system's temporary folder, removed on destruction.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Full path of a name inside the directory, as text.
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

  private:
    std::filesystem::path path_;
};

std::string ReadFileBytes(const std::filesystem::path& file);
void WriteFileBytes(const std::filesystem::path& file, const std::string& bytes);

}  // namespace corvane::test
