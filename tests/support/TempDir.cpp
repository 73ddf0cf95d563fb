/*
 * Makes uniquely named folders for tests and a shared one for their artifacts, both under
 * MARBOLIX_TEST_TMP when it is set and otherwise under the system's temporary folder.
 */
#include "support/TempDir.h"

#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace lumenfell::test {

TempDir::TempDir() {
    std::filesystem::path base = std::filesystem::temp_directory_path();
    if (const char* tmp = std::getenv("MARBOLIX_TEST_TMP"); tmp != nullptr) {
        base = tmp;
        std::filesystem::create_directories(base);
    }
    // mkdtemp replaces the six X's in place, so the name is final only after the call.
    std::string pattern = (base / "marbolix-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("Unable to make a temporary folder in " + base.string());
    }
    path_ = pattern;
}

TempDir::~TempDir() {
    // The error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path artifactDir() {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "marbolix-artifacts";
    if (const char* tmp = std::getenv("MARBOLIX_TEST_TMP"); tmp != nullptr) {
        dir = std::filesystem::path(tmp) / "artifacts";
    }
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace lumenfell::test
