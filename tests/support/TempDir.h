#pragma once

#include <filesystem>
#include <string>

namespace lumenfell::test {

// A fresh, empty folder for one test, removed when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Where tests may write things worth looking at afterwards (screenshots).
std::filesystem::path artifactDir();

}  // namespace lumenfell::test
