#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <vector>

#include "sound/Module.h"
#include "sound/ModuleReplayer.h"

namespace lumenfell::sound {

class OpenALContext;

// Streams a module into OpenAL: two buffers of rendered sound queued on one
// source, each refilled as soon as OpenAL has played it.
class OpenALMODPlayer {
public:
    // Sample frames per streaming buffer (0.853 s at 48000 Hz).
    static constexpr int sectionSize = 40960;

    using ReplayerFactory = std::function<std::unique_ptr<ModuleReplayer>()>;

    // Plays through libxmp.
    OpenALMODPlayer();
    // Plays through replayers that `makeReplayer` gives, one for each play.
    explicit OpenALMODPlayer(ReplayerFactory makeReplayer);
    // Releases the streaming buffers (while the context is still current) and
    // closes OpenAL if init opened it.
    ~OpenALMODPlayer();
    OpenALMODPlayer(const OpenALMODPlayer&) = delete;
    OpenALMODPlayer& operator=(const OpenALMODPlayer&) = delete;

    // Opens OpenAL for this player alone, with a source of its own. The game's
    // sound store owns OpenAL instead and hands its music source to play.
    void init();

    void play(std::istream& in, bool loop, bool start);
    void play(unsigned source, std::istream& in, bool loop, bool start);
    void play(std::shared_ptr<const Module> module, unsigned source, bool loop, bool start);
    void setup(float pitch, float gain);
    bool done() const { return done_; }
    // Refills the buffers OpenAL has played and restarts a source that ran dry.
    void update();
    // Renders the next part of the song into the buffer; false once a song that
    // does not loop has ended.
    bool stream(unsigned buffer);

    // Reads a module, its format told by its header; throws IoError.
    static std::shared_ptr<const Module> loadModule(std::istream& in);

    unsigned source() const { return source_; }
    bool soundWorks() const { return soundWorks_; }

private:
    void releaseBuffers();

    ReplayerFactory makeReplayer_;
    std::unique_ptr<OpenALContext> ownContext_;
    std::array<unsigned, 2> bufferNames_{};
    bool haveBuffers_ = false;
    unsigned bufferSource_ = 0;
    std::unique_ptr<ModuleReplayer> replayer_;
    int songDuration_ = 0;
    std::vector<std::int16_t> data_;
    unsigned source_ = 0;
    bool soundWorks_ = true;
    std::shared_ptr<const Module> module_;
    bool loop_ = false;
    bool done_ = true;
    int remainingBufferCount_ = 0;
};

}  // namespace lumenfell::sound
