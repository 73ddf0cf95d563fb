#pragma once

#include <stdexcept>
#include <string>

namespace lumenfell::sound {

// An error that OpenAL reported for the call just made.
class OpenALError : public std::runtime_error {
public:
    explicit OpenALError(int code);

    int code() const { return code_; }

    // Reads OpenAL's error state (needs a current context) and throws a pending
    // error: "OpenAL error: " text " (" code ")".
    static void check();

private:
    int code_;
};

}  // namespace lumenfell::sound
