/*
 * Turns OpenAL's pending error code into an exception that carries its text and number.
 */
#include "sound/OpenALError.h"

#include <AL/al.h>

namespace lumenfell::sound {

namespace {

std::string describe(int code) {
    const ALchar* text = alGetString(code);
    return "OpenAL error: " + std::string(text != nullptr ? text : "Unknown error") + " (" +
           std::to_string(code) + ")";
}

}  // namespace

OpenALError::OpenALError(int code) : std::runtime_error(describe(code)), code_(code) {}

void OpenALError::check() {
    // Reading the error also clears it, so a later check does not report it again.
    const ALenum error = alGetError();
    if (error != AL_NO_ERROR) {
        throw OpenALError(error);
    }
}

}  // namespace lumenfell::sound
