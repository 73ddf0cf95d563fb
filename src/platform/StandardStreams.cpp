/*
 * Points file descriptors 1 and 2 at /dev/null after flushing the C++ and C buffers to their old
 * targets.
 */
#include "platform/StandardStreams.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "util/Errors.h"

namespace lumenfell::platform {

void discardStandardStreams() {
    std::cout.flush();
    std::cerr.flush();
    std::fflush(stdout);
    std::fflush(stderr);
    // dup2 does not copy the close-on-exec flag, so child programs still inherit the redirected
    // streams.
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null < 0) {
        throw util::IoError(std::string("Unable to open /dev/null: ") + std::strerror(errno));
    }
    const bool moved = dup2(null, STDOUT_FILENO) >= 0 && dup2(null, STDERR_FILENO) >= 0;
    // Saved at once, because close may change errno.
    const int error = errno;
    close(null);
    if (!moved) {
        throw util::IoError(std::string("Unable to discard the standard streams: ") +
                            std::strerror(error));
    }
}

}  // namespace lumenfell::platform
