#pragma once

#include <array>
#include <memory>

#include "marbolix/balls/BallType.h"

namespace lumenfell::render {
class ObjModel;
class Texture;
}  // namespace lumenfell::render

namespace lumenfell::sound {
class Sound;
}

namespace lumenfell::marbolix {

// The ball the player steers. Its models, sounds, textures and the table of ball types
// are shared by every ball and set up once, before the levels are read.
class Ball {
public:
    static constexpr int kTypeSlots = 10;

    // Loads the models at once, asks for the sounds and textures (queued for the loading
    // screen while loading is deferred) and builds the table of ball types with their
    // icons. A failure passes to the caller.
    static void init();

    static inline render::ObjModel* model = nullptr;
    static inline render::ObjModel* facemodel = nullptr;
    static inline render::ObjModel* footie = nullptr;
    static inline render::ObjModel* pudding = nullptr;
    static inline render::ObjModel* mace = nullptr;

    // Burst, regrowth, contact, entering an exit, falling off.
    static inline sound::Sound* popSound = nullptr;
    static inline sound::Sound* growSound = nullptr;
    static inline sound::Sound* hitSound = nullptr;
    static inline sound::Sound* leaveSound = nullptr;
    static inline sound::Sound* fallSound = nullptr;

    static inline render::Texture* texture = nullptr;
    static inline render::Texture* eye = nullptr;
    static inline render::Texture* beach = nullptr;
    static inline render::Texture* maceTexture = nullptr;
    static inline render::Texture* footieTexture = nullptr;
    static inline render::Texture* eightBall = nullptr;
    static inline render::Texture* puddingTexture = nullptr;

    // The ball types by the number the settings store; slots 7 to 9 stay empty.
    static inline std::array<std::unique_ptr<BallType>, kTypeSlots> renderers;
    static inline std::array<render::Texture*, kTypeSlots> rendererIcons{};
};

}  // namespace lumenfell::marbolix
