#pragma once

#include <array>
#include <istream>
#include <string>

#include "marbolix/screens/ScreenForm.h"
#include "state/GameState.h"

namespace lumenfell::render {
class LWJGLWindow;
class Texture;
}  // namespace lumenfell::render

namespace lumenfell::sound {
class Sound;
}

namespace lumenfell::marbolix {

// The main menu, where the boot ends and every other front-end screen comes back to: the
// logo, Play Game, Settings, Best Times and Quit, and the version. The menu music starts the
// first time it is shown and then plays on through every screen.
class MenuState : public state::GameState {
public:
    static constexpr int ID = 2;
    static constexpr int kItems = 4;

    explicit MenuState(render::LWJGLWindow& window);

    void init(state::StateBasedGame& game) override;
    void reinit(state::StateBasedGame& game) override;
    void render(state::StateBasedGame& game, int delta) override;
    void update(state::StateBasedGame& game, int delta) override;
    void enterState(state::StateBasedGame& game) override;
    void leaveState(state::StateBasedGame& game) override;

    // "major.minor" from a version file of "key=value" lines; a key that is missing
    // leaves its part empty.
    static std::string readVersion(std::istream& in);

    // For tests.
    const std::string& getVersion() const { return version; }
    int getSelected() const { return selected; }
    const MenuChoice& getItem(int index) const { return form.getChoice(index); }
    void setMusic(sound::Sound* replacement) { music = replacement; }

private:
    void optionSelected(state::StateBasedGame& game, int index);

    ScreenForm form;
    render::Texture* title = nullptr;
    int selected = -1;
    std::string version;
    bool firstTime = true;
    sound::Sound* music = nullptr;
};

}  // namespace lumenfell::marbolix
