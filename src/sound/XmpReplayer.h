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

    // Throws IoError, naming the format, unless libxmp can load the module.
    static void check(const Module& module);

private:
    void restart();

    void* context_;
    std::shared_ptr<const Module> module_;
    bool playing_ = false;
};

}  // namespace lumenfell::sound
