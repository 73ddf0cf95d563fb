/*
 * Brings up the default OpenAL device with one current context and takes both down again in
 * reverse order.
 */
#include "sound/OpenALContext.h"

#include <AL/alc.h>

#include <array>

namespace lumenfell::sound {

OpenALContext::OpenALContext() {
    if (alcGetCurrentContext() != nullptr) {
        throw std::runtime_error("Only one OpenAL context may be instantiated at any one time.");
    }
    ALCdevice* const device = alcOpenDevice(nullptr);
    if (device == nullptr) {
        throw OpenALUnavailable("Could not open ALC device");
    }
    // Pairs of key and value, ended by a single 0.
    const std::array<ALCint, 7> attributes = {ALC_FREQUENCY, 44100, ALC_REFRESH, 60, ALC_SYNC,
                                              ALC_FALSE,     0};
    ALCcontext* const context = alcCreateContext(device, attributes.data());
    if (context == nullptr || alcMakeContextCurrent(context) == ALC_FALSE) {
        // A constructor that throws gets no destructor call, so what was opened has to be released
        // here.
        if (context != nullptr) {
            alcDestroyContext(context);
        }
        alcCloseDevice(device);
        throw OpenALUnavailable("Could not create an ALC context");
    }
    device_ = device;
    context_ = context;
}

OpenALContext::~OpenALContext() {
    // OpenAL refuses to destroy a context that is current, so it is detached first.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(context_));
    alcCloseDevice(static_cast<ALCdevice*>(device_));
}

}  // namespace lumenfell::sound
