#pragma once

#include <stdexcept>

namespace lumenfell::sound {

// OpenAL could not come up: no library, no device, or no context on it.
class OpenALUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The default OpenAL device with one current context (44100 Hz, refresh 60, no
// sync). Closing it (the destructor) releases both; the game never does.
class OpenALContext {
public:
    // Throws OpenALUnavailable when there is no device or no context, and
    // std::runtime_error when a context is current already.
    OpenALContext();
    ~OpenALContext();
    OpenALContext(const OpenALContext&) = delete;
    OpenALContext& operator=(const OpenALContext&) = delete;

private:
    // ALCdevice and ALCcontext, kept opaque so that users need no OpenAL headers.
    void* device_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace lumenfell::sound
