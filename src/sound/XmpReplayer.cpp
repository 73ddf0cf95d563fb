/*
 * Renders a module to 16-bit stereo samples through a libxmp context. setModule loads the module
 * and starts the player, and getAudio then copies rendered frames into the caller's buffer,
 * carrying the unused rest of a frame over to the next call. The context passes through three
 * stages, created, loaded and playing; module_ and playing_ record which has been reached, so that
 * each is undone in reverse order.
 */
#include "sound/XmpReplayer.h"

#include <xmp.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <stdexcept>
#include <string>

#include "util/Errors.h"

namespace lumenfell::sound {

namespace {

std::string reason(int error) {
    // libxmp returns its error codes negated, while the XMP_ERROR constants are positive.
    switch (-error) {
        case XMP_ERROR_FORMAT:
            return "unrecognised format";
        case XMP_ERROR_LOAD:
            return "the module data is damaged or incomplete";
        case XMP_ERROR_DEPACK:
            return "the module cannot be unpacked";
        case XMP_ERROR_SYSTEM:
            return "system error";
        default:
            return "error " + std::to_string(-error);
    }
}

// Loads the module into the context, or throws IoError.
void load(xmp_context context, const Module& module) {
    const auto bytes = module.bytes();
    // libxmp takes a non-const pointer but only reads through it.
    void* data = const_cast<std::byte*>(bytes.data());
    // long can be narrower than size_t, as on 64-bit Windows, where the cast below would cut the
    // size of a larger module.
    if (bytes.size() > static_cast<std::size_t>(LONG_MAX)) {
        throw util::IoError("Module too large");
    }
    const int result = xmp_load_module_from_memory(context, data, static_cast<long>(bytes.size()));
    if (result != 0) {
        throw util::IoError("Unable to read " + std::string(formatName(module.format())) +
                            " module: " + reason(result));
    }
}

}  // namespace

std::string_view formatName(ModuleFormat format) {
    switch (format) {
        case ModuleFormat::FastTracker2:
            return "FastTracker 2";
        case ModuleFormat::ScreamTracker3:
            return "ScreamTracker 3";
        case ModuleFormat::ProTracker:
            return "ProTracker";
    }
    return "unknown";
}

XmpReplayer::XmpReplayer() : context_(xmp_create_context()) {
    if (context_ == nullptr) {
        throw std::runtime_error("Unable to create a module replayer");
    }
}

// Undoes the stages in reverse: the player ends before its module is released, and the context
// goes last.
XmpReplayer::~XmpReplayer() {
    auto* const context = static_cast<xmp_context>(context_);
    if (playing_) {
        xmp_end_player(context);
    }
    if (module_) {
        xmp_release_module(context);
    }
    xmp_free_context(context);
}

void XmpReplayer::check(const Module& module) {
    // A context of its own lets a module be tested without disturbing a replayer that is playing.
    const xmp_context context = xmp_create_context();
    if (context == nullptr) {
        throw std::runtime_error("Unable to create a module replayer");
    }
    try {
        load(context, module);
    } catch (...) {
        // Nothing else owns this raw context, so it is freed by hand before the error travels on.
        xmp_free_context(context);
        throw;
    }
    // A module with no channels plays nothing; with an order naming a missing
    // pattern libxmp renders it as frames without a sample, for ever.
    xmp_module_info info{};
    xmp_get_module_info(context, &info);
    // Worked out before the release, because info.mod points at data belonging to the loaded
    // module.
    const bool silent = info.mod == nullptr || info.mod->chn < 1;
    xmp_release_module(context);
    xmp_free_context(context);
    if (silent) {
        throw util::IoError("Unable to read " + std::string(formatName(module.format())) +
                            " module: it has no channels");
    }
}

void XmpReplayer::setModule(std::shared_ptr<const Module> module) {
    auto* const context = static_cast<xmp_context>(context_);
    // The module already loaded is not parsed again, just restarted. A different one must not be
    // null, since load dereferences it.
    if (module != module_) {
        if (playing_) {
            xmp_end_player(context);
            playing_ = false;
        }
        if (module_) {
            xmp_release_module(context);
            // Emptied before load, so that if load throws, the destructor does not release a
            // module that is no longer there.
            module_.reset();
        }
        load(context, *module);
        module_ = std::move(module);
    }
    restart();
}

void XmpReplayer::restart() {
    auto* const context = static_cast<xmp_context>(context_);
    if (playing_) {
        xmp_end_player(context);
        playing_ = false;
    }
    // Drops the rest of the old frame, which lies in libxmp's buffer. With both sizes at 0,
    // getAudio renders a new frame first.
    frame_ = nullptr;
    frameSize_ = 0;
    frameUsed_ = 0;
    // Format flags of 0 mean signed 16-bit stereo, which matches the two samples per frame that
    // getAudio counts on.
    if (xmp_start_player(context, kSampleRate, 0) != 0) {
        throw util::IoError("Unable to start the module replayer");
    }
    playing_ = true;
}

int XmpReplayer::calculateSongDuration() {
    if (!playing_) {
        return 0;
    }
    xmp_frame_info info{};
    xmp_get_frame_info(static_cast<xmp_context>(context_), &info);
    // libxmp counts the song in whole milliseconds; rounding down keeps the
    // stream from running past the song's end before it starts again.
    const long long frames =
        static_cast<long long>(std::max(info.total_time, 0)) * (kSampleRate / 1000);
    // At 48000 Hz, 60000 ms gives 60000 * 48 = 2880000 frames. The product is formed in long long
    // and capped, since a total beyond about 12.4 hours would overflow int.
    return static_cast<int>(std::min<long long>(frames, INT_MAX));
}

void XmpReplayer::seekToStart() {
    if (module_) {
        restart();
    }
}

void XmpReplayer::getAudio(std::span<std::int16_t> out, int frames) {
    if (frames <= 0) {
        return;
    }
    // Two samples a frame: 100 frames need 200 samples, or 400 bytes. The loop below counts in
    // bytes.
    const std::size_t samples = 2 * static_cast<std::size_t>(frames);
    if (samples > out.size()) {
        throw std::length_error("Module audio does not fit its buffer");
    }
    auto* const context = static_cast<xmp_context>(context_);
    auto* const into = reinterpret_cast<char*>(out.data());
    const std::size_t wanted = samples * sizeof(std::int16_t);
    std::size_t filled = 0;
    int emptyFrames = 0;
    // xmp_play_buffer's loop, with a bound on frames that bring nothing. libxmp
    // never stops on its own (no loop count); the player restarts the song.
    while (playing_ && filled < wanted) {
        if (frameUsed_ == frameSize_) {
            if (xmp_play_frame(context) != 0) {
                break;
            }
            xmp_frame_info info{};
            xmp_get_frame_info(context, &info);
            frame_ = static_cast<const char*>(info.buffer);
            frameSize_ =
                frame_ != nullptr ? static_cast<std::size_t>(std::max(info.buffer_size, 0)) : 0;
            frameUsed_ = 0;
            // The count covers the whole call and is not reset by a frame that has sound.
            if (frameSize_ == 0 && ++emptyFrames >= kMostEmptyFrames) {
                break;
            }
            continue;
        }
        // With 400 bytes wanted and frames of 300, the first pass copies 300 and the second 100,
        // leaving 200 for the next call.
        const std::size_t count = std::min(wanted - filled, frameSize_ - frameUsed_);
        std::memcpy(into + filled, frame_ + frameUsed_, count);
        filled += count;
        frameUsed_ += count;
    }
    // Silences whatever was not filled: everything when no player runs, the tail after an early
    // break, nothing after a full copy.
    std::memset(into + filled, 0, wanted - filled);
}

}  // namespace lumenfell::sound
