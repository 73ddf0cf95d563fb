#include "sound/XmpReplayer.h"

#include <xmp.h>

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <string>

#include "util/Errors.h"

namespace lumenfell::sound {

namespace {

std::string reason(int error) {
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
    const xmp_context context = xmp_create_context();
    if (context == nullptr) {
        throw std::runtime_error("Unable to create a module replayer");
    }
    try {
        load(context, module);
    } catch (...) {
        xmp_free_context(context);
        throw;
    }
    xmp_release_module(context);
    xmp_free_context(context);
}

void XmpReplayer::setModule(std::shared_ptr<const Module> module) {
    auto* const context = static_cast<xmp_context>(context_);
    if (module != module_) {
        if (playing_) {
            xmp_end_player(context);
            playing_ = false;
        }
        if (module_) {
            xmp_release_module(context);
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
    const std::size_t samples = 2 * static_cast<std::size_t>(frames);
    if (samples > out.size()) {
        throw std::length_error("Module audio does not fit its buffer");
    }
    const auto bytes = static_cast<int>(samples * sizeof(std::int16_t));
    // Loop count 0: libxmp never stops on its own; the player restarts the song.
    if (!playing_ ||
        xmp_play_buffer(static_cast<xmp_context>(context_), out.data(), bytes, 0) != 0) {
        std::fill_n(out.begin(), samples, std::int16_t{0});
    }
}

}  // namespace lumenfell::sound
