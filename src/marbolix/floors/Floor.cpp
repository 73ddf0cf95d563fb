#include "marbolix/floors/Floor.h"

#include "sound/SoundStore.h"

namespace lumenfell::marbolix {

void Floor::init() {
    snap = sound::SoundStore::get().getOgg("res/sounds/snap.ogg");
    click = sound::SoundStore::get().getOgg("res/sounds/floorclick2.ogg");
}

}  // namespace lumenfell::marbolix
