/*
 * Runs an X server for tests: it forks Xvfb, learns the display number through a pipe, and waits
 * until the display's socket accepts connections. display_ is set only once that succeeds, and
 * stays empty when Xvfb is absent or five attempts fail.
 */
#include "support/Xvfb.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>

namespace lumenfell::test {

namespace {

// Whether something accepts connections on the display's socket.
bool answers(const std::string& display) {
    // Drops the colon: ":99" gives "/tmp/.X11-unix/X99".
    const std::string path = "/tmp/.X11-unix/X" + display.substr(1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    const bool ok = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return ok;
}

// Held while a server starts, so that test processes starting one at the same time take turns. If
// the lock file can't be opened, the start goes ahead without it.
class StartLock {
public:
    StartLock() : fd_(open("/tmp/.marbolix-xvfb.lock", O_CREAT | O_RDWR | O_CLOEXEC, 0666)) {
        if (fd_ >= 0) {
            flock(fd_, LOCK_EX);
        }
    }
    ~StartLock() {
        if (fd_ >= 0) {
            flock(fd_, LOCK_UN);
            close(fd_);
        }
    }

private:
    int fd_;
};

}  // namespace

Xvfb::Xvfb(const std::string& screen) {
    if (access("/usr/bin/Xvfb", X_OK) != 0) {
        return;
    }
    const StartLock lock;
    for (int attempt = 0; attempt < 5 && display_.empty(); ++attempt) {
        if (!start(screen)) {
            stop();
        }
    }
}

Xvfb::~Xvfb() {
    stop();
}

bool Xvfb::start(const std::string& screen) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        return false;
    }
    pid_ = fork();
    if (pid_ == 0) {
        dup2(fds[1], 3);  // dup2 clears close-on-exec on the copy
        const int devnull = open("/dev/null", O_WRONLY);
        dup2(devnull, 1);
        dup2(devnull, 2);
        execl("/usr/bin/Xvfb", "Xvfb", "-displayfd", "3", "-nolisten", "tcp", "-screen", "0",
              screen.c_str(), static_cast<char*>(nullptr));
        // Reached only if execl fails; _exit leaves without running the parent's exit handlers in
        // the child.
        _exit(127);
    }
    // With the parent's write end closed, a child that dies before reporting shows up as end of
    // file instead of a full wait.
    close(fds[1]);
    std::string number;
    pollfd wait{fds[0], POLLIN, 0};
    char buffer[16];
    while (poll(&wait, 1, 10000) > 0) {
        const ssize_t got = read(fds[0], buffer, sizeof buffer);
        if (got <= 0) {
            break;
        }
        number.append(buffer, static_cast<std::size_t>(got));
        if (number.find('\n') != std::string::npos) {
            break;
        }
    }
    close(fds[0]);
    const std::size_t end = number.find('\n');
    if (pid_ < 0 || end == std::string::npos || end == 0) {
        return false;
    }
    const std::string display = ":" + number.substr(0, end);
    // Tries for about 2 seconds, 200 times 10 ms. The child is checked first because another
    // server on the same display could answer in its place.
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
            // The child is already reaped, so stop() must not signal that number again.
            pid_ = -1;
            return false;  // it lost the display to another server
        }
        if (answers(display)) {
            display_ = display;
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

void Xvfb::stop() {
    // The guard matters: kill with -1 would signal every process the user may signal.
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    pid_ = -1;
}

}  // namespace lumenfell::test
