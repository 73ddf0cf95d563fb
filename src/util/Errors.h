#pragma once

#include <stdexcept>
#include <string>

namespace lumenfell::util {

// An input or output failure: a resource that cannot be read or parsed.
class IoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A failure of the window and input layer.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace lumenfell::util
