#pragma once

#include "state/GameState.h"

namespace lumenfell::render {
class LWJGLWindow;
class Texture;
}  // namespace lumenfell::render

namespace lumenfell::marbolix {

// The maker's splash: the logo revealed from the top, held, then covered in white before
// the main menu fades in. Nothing shortens it.
class SplashState : public state::GameState {
public:
    static constexpr int ID = 10;

    explicit SplashState(render::LWJGLWindow& window) : window(window) {}

    void init(state::StateBasedGame& game) override;
    void reinit(state::StateBasedGame& game) override;
    void render(state::StateBasedGame& game, int delta) override;
    void update(state::StateBasedGame& game, int delta) override;
    void enterState(state::StateBasedGame& game) override;
    void leaveState(state::StateBasedGame& game) override;

    // How far each stage has come, 0 to 1 (tests).
    float getRevealTop() const { return rot; }
    float getRevealBottom() const { return fade; }
    float getCover() const { return finFade; }

private:
    render::LWJGLWindow& window;
    render::Texture* logo = nullptr;
    float fade = 0.0F;
    float rot = 0.0F;
    float finFade = 0.0F;
    int timeout = 0;
};

}  // namespace lumenfell::marbolix
