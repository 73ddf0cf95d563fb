#pragma once

#include <memory>

#include "sound/ModuleReplayer.h"

namespace lumenfell::sound {

// The module replayer over libxmp.
class XmpReplayer : public ModuleReplayer {
public:
    XmpReplayer();
    ~XmpReplayer() override;
    XmpReplayer(const XmpReplayer&) = delete;
    XmpReplayer& operator=(const XmpReplayer&) = delete;

    void setModule(std::shared_ptr<const Module> module) override;
    int calculateSongDuration() override;
    void seekToStart() override;
    void getAudio(std::span<std::int16_t> out, int frames) override;

    // Throws IoError, naming the format, unless libxmp can load the module and it
    // has a channel to play.
    static void check(const Module& module);

    // Frames of no sound at all that one getAudio may take before it gives up and
    // fills the rest with silence. A damaged module can make libxmp play such frames
    // without end, which would hang the frame loop.
    static constexpr int kMostEmptyFrames = 256;

private:
    void restart();

    void* context_;
    std::shared_ptr<const Module> module_;
    bool playing_ = false;
    // What is left of the last frame libxmp rendered (its own buffer).
    const char* frame_ = nullptr;
    std::size_t frameSize_ = 0;
    std::size_t frameUsed_ = 0;
};

}  // namespace lumenfell::sound
