#pragma once

#include <sys/types.h>

#include <string>

namespace lumenfell::test {

// An X server of the test's own (Xvfb) for as long as the object lives. Servers
// started at the same moment can pick the same display number, so every test of
// ours starts its server under one lock and waits until it answers.
class Xvfb {
public:
    // `screen` is Xvfb's screen argument, e.g. "640x480x24".
    explicit Xvfb(const std::string& screen = "640x480x24");
    ~Xvfb();
    Xvfb(const Xvfb&) = delete;
    Xvfb& operator=(const Xvfb&) = delete;

    // ":N", or empty when no server could be started (no Xvfb installed).
    const std::string& display() const { return display_; }

private:
    bool start(const std::string& screen);
    void stop();

    pid_t pid_ = -1;
    std::string display_;
};

}  // namespace lumenfell::test
