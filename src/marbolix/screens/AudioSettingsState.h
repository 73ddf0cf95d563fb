#pragma once

#include "marbolix/screens/SettingsPage.h"
#include "state/GameState.h"

namespace lumenfell::render {
class LWJGLWindow;
class Texture;
}  // namespace lumenfell::render

namespace lumenfell::marbolix {

// The audio page: music and sound effects on and off, and their volumes in steps of a
// tenth. Every change is stored and handed to the sound store at once.
class AudioSettingsState : public state::GameState {
public:
    static constexpr int ID = 23;

    explicit AudioSettingsState(render::LWJGLWindow& window);

    void init(state::StateBasedGame& game) override;
    void reinit(state::StateBasedGame& game) override;
    void render(state::StateBasedGame& game, int delta) override;
    void update(state::StateBasedGame& game, int delta) override;
    void enterState(state::StateBasedGame& game) override;
    void leaveState(state::StateBasedGame& game) override;

    // A stored volume as whole tenths from 0 to 10; what is no number counts as `def`.
    static int toTenths(float stored, float def);

    // For tests.
    bool isMusicOn() const { return musicOn; }
    bool isSoundOn() const { return soundOn; }
    int getMusicTenths() const { return musicTenths; }
    int getSoundTenths() const { return soundTenths; }
    const SettingsPage& getPage() const { return page; }

private:
    void selectOption(state::StateBasedGame& game);
    // One step of a volume, refused at the end it moves towards.
    static void step(int& tenths, int by, const char* setting);

    SettingsPage page;
    render::Texture* music = nullptr;
    render::Texture* soundfx = nullptr;
    bool musicOn = true;
    bool soundOn = true;
    // Whole tenths, so that ten steps make exactly 0 or 1.
    int musicTenths = 5;
    int soundTenths = 10;
};

}  // namespace lumenfell::marbolix
