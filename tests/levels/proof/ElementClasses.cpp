/*
 * Runs the three loaders behind a static flag, so the first call does the work and later ones
 * return at once.
 */
#include "levels/proof/ElementClasses.h"

#include "marbolix/Marbolix.h"
#include "marbolix/SharedUI.h"
#include "marbolix/play/Ball.h"

namespace lumenfell::test::levels {

void loadElementClasses() {
    static bool loaded = false;
    if (loaded) {
        return;
    }
    loaded = true;
    using namespace marbolix;
    Ball::init();
    SharedUI::init();
    Marbolix::initialiseElementClasses();
}

}  // namespace lumenfell::test::levels
