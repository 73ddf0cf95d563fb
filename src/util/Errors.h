#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace lumenfell::util {

// An input or output failure: a resource that cannot be read or parsed.
class IoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file that could not be read, written or moved, with the system's own reason apart
// ("Not a directory"), for whoever tells the player in fewer words than the message.
class FileError : public IoError {
public:
    FileError(const std::string& message, std::string reason)
        : IoError(message), reason_(std::move(reason)) {}
    const std::string& reason() const { return reason_; }

private:
    std::string reason_;
};

// A failure of the window and input layer.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace lumenfell::util
