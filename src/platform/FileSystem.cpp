/*
 * Wraps the system calls for finding the home directory, replacing a file in one step, reading a
 * file whole and renaming one out of the way. Failures of the file operations are thrown as
 * util::FileError with a full message and the bare system reason. The functions keep no state
 * between calls, and settingsFolder() only names a path without creating it.
 */
#include "platform/FileSystem.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "util/Errors.h"

namespace lumenfell::platform {

// An empty HOME counts as unset. The password database comes next, and the current directory is
// the last resort.
std::filesystem::path homeDirectory() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return home;
    }
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) {
        return entry->pw_dir;
    }
    return ".";
}

// The bytes go to a neighbour named file.new, which then takes the place of the file. Being in the
// same directory, the rename is atomic, so a reader finds either the old content or the new.
void writeFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::path temporary = file;
    temporary += ".new";
    const auto fail = [&](const std::string& what) {
        // Read before unlink(), which may change errno.
        const std::string reason = std::strerror(errno);
        ::unlink(temporary.c_str());
        throw util::FileError("Unable to " + what + " " + file.string() + ": " + reason, reason);
    };
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        const std::string reason = std::strerror(errno);
        throw util::FileError("Unable to create " + temporary.string() + ": " + reason, reason);
    }
    std::size_t written = 0;
    while (written < bytes.size()) {
        // A write may take only part: if 4096 of 10000 bytes go through, the next pass starts at
        // 4096 with 5904 left.
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            ::close(fd);
            fail("write");
        }
        written += static_cast<std::size_t>(n);
    }
    // Flushed before the rename, so that a crash does not leave the final name on data that never
    // reached the disk.
    if (::fsync(fd) != 0) {
        ::close(fd);
        fail("flush");
    }
    if (::close(fd) != 0) {
        fail("close");
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        fail("replace");
    }
}

std::string readFile(const std::filesystem::path& file) {
    const auto fail = [&](const char* what) {
        const std::string reason = std::strerror(errno);
        throw util::FileError(
            "Unable to " + std::string(what) + " " + file.string() + ": " + reason, reason);
    };
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        fail("open");
    }
    std::string bytes;
    char block[16384];
    while (true) {
        const ssize_t n = ::read(fd, block, sizeof block);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            // close() may change errno, and fail() builds its message from it.
            errno = error;
            fail("read");
        }
        if (n == 0) {
            break;
        }
        bytes.append(block, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return bytes;
}

std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file,
                                               std::string_view suffix) {
    struct stat info {};
    // lstat() looks at a link itself, so a symbolic link whose target is missing still gets moved.
    if (::lstat(file.c_str(), &info) != 0 && errno == ENOENT) {
        return std::nullopt;
    }
    constexpr int kMostKept = 10000;
    for (int n = 0; n < kMostKept; ++n) {
        std::filesystem::path aside = file;
        // With the suffix ".bad", a.txt becomes a.txt.bad, then a.txt.bad.1, up to a.txt.bad.9999.
        aside += std::string(suffix) + (n == 0 ? "" : "." + std::to_string(n));
        // The system refuses to replace a name already taken; where it cannot promise
        // that, the name is looked at first.
        int moved = ::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE);
        if (moved != 0 && (errno == EINVAL || errno == ENOSYS)) {
            if (::lstat(aside.c_str(), &info) == 0) {
                // Makes the fallback look like a refusal by renameat2(), so the loop goes on to
                // the next number.
                errno = EEXIST;
            } else {
                moved = ::rename(file.c_str(), aside.c_str());
            }
        }
        if (moved == 0) {
            return aside;
        }
        if (errno == ENOENT && ::lstat(file.c_str(), &info) != 0) {
            return std::nullopt;  // gone meanwhile
        }
        if (errno != EEXIST) {
            const std::string reason = std::strerror(errno);
            throw util::FileError(
                "Unable to move " + file.string() + " to " + aside.string() + ": " + reason,
                reason);
        }
    }
    const std::string reason = std::to_string(kMostKept) + " copies are kept already";
    throw util::FileError("Unable to move " + file.string() + " aside: " + reason, reason);
}

std::filesystem::path settingsFolder() {
    return homeDirectory() / ".marbolix";
}

}  // namespace lumenfell::platform
