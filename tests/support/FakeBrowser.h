#pragma once

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "support/TempDir.h"

namespace lumenfell::test {

// Puts a stand-in xdg-open first on PATH for the object's life: each run writes its
// arguments, one a line, to a file of its own in the stand-in's folder.
class FakeBrowser {
public:
    FakeBrowser() {
        namespace fs = std::filesystem;
        const fs::path script = dir_.path() / "xdg-open";
        const std::string folder = dir_.path().string();
        std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '"
                              << folder << "/run.'$$\nmv '" << folder << "/run.'$$ '" << folder
                              << "/call.'$$\n";
        fs::permissions(script, fs::perms::owner_all);
        const char* path = std::getenv("PATH");
        oldPath_ = path != nullptr ? path : "";
        setenv("PATH", (folder + ":" + oldPath_).c_str(), 1);
    }
    ~FakeBrowser() { setenv("PATH", oldPath_.c_str(), 1); }
    FakeBrowser(const FakeBrowser&) = delete;
    FakeBrowser& operator=(const FakeBrowser&) = delete;

    // The arguments of each run so far, once at least `count` runs are through (or five
    // seconds have passed).
    std::vector<std::vector<std::string>> calls(std::size_t count = 1) const {
        std::vector<std::vector<std::string>> found;
        for (int i = 0; i < 500; ++i) {
            found = read();
            if (found.size() >= count) {
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return found;
    }
    const std::filesystem::path& folder() const { return dir_.path(); }

private:
    std::vector<std::vector<std::string>> read() const {
        std::vector<std::vector<std::string>> found;
        for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) {
            if (!entry.path().filename().string().starts_with("call.")) {
                continue;
            }
            std::ifstream in(entry.path());
            std::vector<std::string>& lines = found.emplace_back();
            for (std::string line; std::getline(in, line);) {
                lines.push_back(line);
            }
        }
        return found;
    }

    TempDir dir_;
    std::string oldPath_;
};

}  // namespace lumenfell::test
