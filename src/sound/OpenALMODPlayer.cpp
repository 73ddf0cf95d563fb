/*
 * Plays a tracker module on an OpenAL source by rendering it piece by piece into two buffers. play
 * renders and queues both; update takes back the buffers the source has finished, has stream
 * refill them and queues them again. stream counts songDuration_ down by sectionSize frames and
 * restarts or ends the song at its last section. These steps share the replayer, the source and
 * the buffer names, so play has to run before update can refill anything.
 */
#include "sound/OpenALMODPlayer.h"

#include <AL/al.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "sound/OpenALContext.h"
#include "sound/OpenALError.h"
#include "sound/OpenALGain.h"
#include "sound/XmpReplayer.h"
#include "util/Errors.h"
#include "util/Log.h"

namespace lumenfell::sound {

namespace {

// Lengths from the start of the file, not increments: loadModule grows the same array from 60 to
// 96 to 1084 bytes, so the input is read once and needs no seeking.
constexpr std::size_t kXmHeader = 60;
constexpr std::size_t kS3mHeader = 96;
constexpr std::size_t kModHeader = 1084;

// Fills the array from `from` to its end; growing from 60 to 96 bytes reads 36. Input that ends
// earlier throws, so a file too short for the header being tried is refused.
void readFully(std::istream& in, std::vector<std::byte>& into, std::size_t from) {
    const auto wanted = static_cast<std::streamsize>(into.size() - from);
    in.read(reinterpret_cast<char*>(into.data() + from), wanted);
    if (in.bad()) {
        throw util::IoError("Read error");
    }
    if (in.gcount() != wanted) {
        throw util::IoError("Unexpected end of file");
    }
}

bool isXm(const std::vector<std::byte>& header) {
    constexpr std::string_view kTag = "Extended Module: ";
    return std::memcmp(header.data(), kTag.data(), kTag.size()) == 0;
}

// The tag sits at bytes 44 to 47, so the header must hold at least 48 bytes.
bool isS3m(const std::vector<std::byte>& header) {
    constexpr std::string_view kTag = "SCRM";
    return std::memcmp(header.data() + 44, kTag.data(), kTag.size()) == 0;
}

// Calls into OpenAL while the player goes away: nothing may throw here.
void quietly(auto&& call) {
    call();
    // Reading the error clears it, so a later check elsewhere does not blame it on another call.
    alGetError();
}

}  // namespace

OpenALMODPlayer::OpenALMODPlayer()
    : OpenALMODPlayer([] { return std::make_unique<XmpReplayer>(); }) {}

OpenALMODPlayer::OpenALMODPlayer(ReplayerFactory makeReplayer)
    : makeReplayer_(std::move(makeReplayer)), data_(2 * static_cast<std::size_t>(sectionSize)) {}

// Does not use releaseBuffers, which can throw. The context goes last because the calls before it
// need it current.
OpenALMODPlayer::~OpenALMODPlayer() {
    if (haveBuffers_) {
        quietly([&] { alSourceStop(bufferSource_); });
        quietly([&] { alSourcei(bufferSource_, AL_BUFFER, 0); });
        quietly([&] { alDeleteBuffers(2, bufferNames_.data()); });
    }
    if (ownContext_) {
        quietly([&] { alDeleteSources(1, &source_); });
        ownContext_.reset();
    }
}

// A machine without sound is no failure here: it is logged and soundWorks_ ends up false. A
// context that is already current is different; that exception passes to the caller.
void OpenALMODPlayer::init() {
    try {
        ownContext_ = std::make_unique<OpenALContext>();
        soundWorks_ = true;
    } catch (const OpenALUnavailable& failure) {
        util::Log::log(std::string("OpenAL failed to start: ") + failure.what());
        soundWorks_ = false;
    }
    if (soundWorks_) {
        ALuint made = 0;
        alGenSources(1, &made);
        if (alGetError() != AL_NO_ERROR) {
            util::Log::log("Failed to create sources");
            soundWorks_ = false;
        } else {
            source_ = made;
        }
    }
}

std::shared_ptr<const Module> OpenALMODPlayer::loadModule(std::istream& in) {
    // libxmp picks its own loader from the data; the format told apart here only
    // names the module in errors.
    std::vector<std::byte> bytes(kXmHeader);
    readFully(in, bytes, 0);
    ModuleFormat format = ModuleFormat::FastTracker2;
    if (!isXm(bytes)) {
        bytes.resize(kS3mHeader);
        readFully(in, bytes, kXmHeader);
        format = ModuleFormat::ScreamTracker3;
        if (!isS3m(bytes)) {
            // Whatever is neither XM nor S3M is taken for ProTracker.
            bytes.resize(kModHeader);
            readFully(in, bytes, kS3mHeader);
            format = ModuleFormat::ProTracker;
        }
    }
    std::array<char, 4096> block{};
    // The last read comes up short and fails, yet gcount still tells what it brought. With 5000
    // bytes left, 4096 are appended, then 904, and the next read brings none.
    while (in.read(block.data(), block.size()) || in.gcount() > 0) {
        const auto* const begin = reinterpret_cast<const std::byte*>(block.data());
        bytes.insert(bytes.end(), begin, begin + in.gcount());
    }
    if (in.bad()) {
        throw util::IoError("Read error");
    }
    auto module = std::make_shared<const Module>(format, std::move(bytes));
    XmpReplayer::check(*module);
    return module;
}

void OpenALMODPlayer::play(std::istream& in, bool loop, bool start) {
    play(source_, in, loop, start);
}

void OpenALMODPlayer::play(unsigned source, std::istream& in, bool loop, bool start) {
    // Without sound the input is not even read.
    if (!soundWorks_) {
        return;
    }
    done_ = false;
    loop_ = loop;
    source_ = source;
    module_ = loadModule(in);
    play(module_, source, loop, start);
}

void OpenALMODPlayer::play(std::shared_ptr<const Module> module, unsigned source, bool loop,
                           bool start) {
    // The new replayer is prepared and measured before any member changes, so a module that cannot
    // be replayed throws while the current song is still intact.
    auto replayer = makeReplayer_();
    replayer->setModule(module);
    const int duration = replayer->calculateSongDuration();

    source_ = source;
    loop_ = loop;
    module_ = std::move(module);
    done_ = false;
    replayer_ = std::move(replayer);
    songDuration_ = duration;

    releaseBuffers();
    alGenBuffers(2, bufferNames_.data());
    OpenALError::check();
    haveBuffers_ = true;
    bufferSource_ = source_;
    remainingBufferCount_ = 2;

    // The answers can be ignored: if the song ends in the first buffer, the second gets 0 frames,
    // or the song's start when looping.
    stream(bufferNames_[0]);
    stream(bufferNames_[1]);
    alSourceQueueBuffers(source_, 2, bufferNames_.data());
    OpenALError::check();
    // Clears what an earlier song left on the source; setup therefore has to come after play to
    // have an effect.
    alSourcef(source_, AL_PITCH, 1.0f);
    OpenALError::check();
    alSourcef(source_, AL_GAIN, 1.0f);
    OpenALError::check();
    if (start) {
        alSourcePlay(source_);
        OpenALError::check();
    }
}

void OpenALMODPlayer::releaseBuffers() {
    // OpenAL refuses to delete buffers still queued on a source, and to queue
    // onto a source that holds a single looping buffer, so the sources are
    // emptied first.
    const auto empty = [](unsigned source) {
        alSourceStop(source);
        OpenALError::check();
        alSourcei(source, AL_BUFFER, 0);
        OpenALError::check();
    };
    // source_ is already the new source here, while bufferSource_ is still the one the old buffers
    // were queued on.
    if (haveBuffers_ && bufferSource_ != source_) {
        empty(bufferSource_);
    }
    empty(source_);
    // A looping source does not report its buffers as processed, so update would have nothing to
    // refill. Repeating the song is the work of stream.
    alSourcei(source_, AL_LOOPING, AL_FALSE);
    OpenALError::check();
    if (haveBuffers_) {
        // Lowered before the deletion, so that the destructor does not try again if the check
        // throws.
        haveBuffers_ = false;
        alDeleteBuffers(2, bufferNames_.data());
        OpenALError::check();
    }
}

void OpenALMODPlayer::setup(float pitch, float gain) {
    alSourcef(source_, AL_PITCH, pitch);
    OpenALError::check();
    alSourcef(source_, AL_GAIN, acceptedGain(gain));
    OpenALError::check();
}

bool OpenALMODPlayer::stream(unsigned buffer) {
    if (!replayer_) {
        throw std::logic_error("No module is playing");
    }
    int frames = sectionSize;
    bool end = false;
    // A song of 2.5 sections gives two full ones and then half a section that ends it. One of
    // exactly two sections ends with a third of 0 frames.
    if (songDuration_ < sectionSize) {
        frames = songDuration_;
        end = true;
    }
    replayer_->getAudio(data_, frames);

    bool more = true;
    if (!end) {
        songDuration_ -= frames;
    } else if (loop_) {
        // The short last section ends the song and the next one starts it again,
        // so the loop has no gap.
        replayer_->seekToStart();
        replayer_->setModule(module_);
        // The count has run down during the pass and must start again from the full length.
        songDuration_ = replayer_->calculateSongDuration();
    } else {
        songDuration_ -= frames;
        more = false;
    }
    // Four bytes a frame, two channels of 16 bits: 1000 frames hand over 4000 bytes. Samples
    // beyond them in data_ are left from earlier sections.
    alBufferData(buffer, AL_FORMAT_STEREO16, data_.data(), static_cast<ALsizei>(frames) * 4,
                 ModuleReplayer::kSampleRate);
    OpenALError::check();
    return more;
}

void OpenALMODPlayer::update() {
    if (done_) {
        return;
    }
    ALint processed = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
    OpenALError::check();
    while (processed > 0) {
        ALuint unqueued = 0;
        alSourceUnqueueBuffers(source_, 1, &unqueued);
        OpenALError::check();
        if (stream(unqueued)) {
            alSourceQueueBuffers(source_, 1, &unqueued);
            OpenALError::check();
        } else {
            // Counts the buffers that are not queued again; when both are out, later updates
            // return at once.
            --remainingBufferCount_;
            if (remainingBufferCount_ == 0) {
                done_ = true;
            }
        }
        --processed;
    }
    // Restarts a source whose queue ran dry (the frames came too late), and
    // starts one that was queued without starting.
    ALint state = 0;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    OpenALError::check();
    if (state != AL_PLAYING) {
        alSourcePlay(source_);
        OpenALError::check();
    }
}

}  // namespace lumenfell::sound
