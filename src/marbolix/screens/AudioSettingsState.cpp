/*
 * Lets the player switch music and sound effects on or off and step their volumes. enterState
 * copies the stored settings into members, render draws from those members alone, and update turns
 * presses into calls of selectOption. That method changes a member, writes the setting and then
 * passes the new state to the sound store. Volumes are whole tenths in memory and fractions from 0
 * to 1 in the settings and the store, with toTenths and fromTenths converting between them. init
 * has to run before the page is drawn, since it loads the pictures and adds the choices.
 */
#include "marbolix/screens/AudioSettingsState.h"

#include <algorithm>
#include <cmath>

#include "marbolix/Configuration.h"
#include "marbolix/screens/SettingsState.h"
#include "sound/SoundStore.h"

namespace lumenfell::marbolix {

namespace {

// The codes go on from the page's own Back code, so that one switch in selectOption can tell them
// all apart.
enum Choice {
    kBack = SettingsPage::kBack,
    kMusicBox,
    kSoundBox,
    kMusicMinus,
    kMusicPlus,
    kSoundMinus,
    kSoundPlus
};

constexpr int kFull = 10;
constexpr int kSoundFailedLine = 450;

float fromTenths(int tenths) {
    return static_cast<float>(tenths) / static_cast<float>(kFull);
}

// Exactly 1 counts as on. A setting that was never stored takes the default 1 and is on too, while
// a stored 0.5 would count as off.
bool switchedOn(const char* name) {
    return Configuration::getGlobalValue(name, 1.0F) == 1.0F;
}

}  // namespace

AudioSettingsState::AudioSettingsState(render::LWJGLWindow& window) : page(window, "audio") {}

void AudioSettingsState::init(state::StateBasedGame&) {
    page.loadPictures();
    music = ScreenForm::loadPicture("res/music.tga");
    soundfx = ScreenForm::loadPicture("res/soundfx.tga");
    page.addBack();
    page.addCheckBox(kMusicBox, 130, 130);
    page.addCheckBox(kSoundBox, 290, 295);
    // The picture's place comes first, the area that reacts second. The minus picture is only 32
    // high, so it starts 15 below its area: 215 to 247 lies inside 200 to 250.
    page.addChoice(kMusicMinus, "res/minus.tga", {75, 215, 64, 32}, {75, 200, 50, 50});
    page.addChoice(kMusicPlus, "res/plus.tga", {470, 200, 64, 64}, {470, 200, 50, 50});
    page.addChoice(kSoundMinus, "res/minus.tga", {75, 370, 64, 32}, {75, 365, 50, 50});
    page.addChoice(kSoundPlus, "res/plus.tga", {470, 360, 64, 64}, {470, 365, 50, 50});
    page.setGroupOrder(
        {kMusicBox, kMusicMinus, kMusicPlus, kSoundBox, kSoundMinus, kSoundPlus, kBack});
}

// The finite test has to come before the clamp, which lets NaN through to a rounding with no
// defined result. For example 0.26 gives 3, 1.5 is clamped to 1 and gives 10, and NaN with a
// default of 0.5 gives 5.
int AudioSettingsState::toTenths(float stored, float def) {
    const float value = std::isfinite(stored) ? stored : def;
    // Only whole tenths are ever stored; the rounding takes their float error away.
    return static_cast<int>(std::lround(std::clamp(value, 0.0F, 1.0F) * kFull));
}

void AudioSettingsState::reinit(state::StateBasedGame&) {}

void AudioSettingsState::render(state::StateBasedGame&, int) {
    page.beginDrawing();
    page.drawTitle(SettingsPage::kPageTitleX);
    ScreenForm::drawPicture(music, {160, 130, 128, 64});
    ScreenForm::drawPicture(soundfx, {160, 290, 256, 128});
    ScreenForm::drawChoice(page.getChoice(kMusicMinus));
    ScreenForm::drawChoice(page.getChoice(kMusicPlus));
    page.drawValueBar(190, fromTenths(musicTenths));
    ScreenForm::drawChoice(page.getChoice(kSoundMinus));
    ScreenForm::drawChoice(page.getChoice(kSoundPlus));
    page.drawValueBar(350, fromTenths(soundTenths));
    page.drawCheckBox(page.getChoice(kSoundBox), soundOn);
    page.drawCheckBox(page.getChoice(kMusicBox), musicOn);
    ScreenForm::drawChoice(page.getChoice(kBack));
    if (!sound::SoundStore::get().soundWorks()) {
        page.drawLine(kSoundFailedLine, "Sound Initialisation Failed");
    }
    page.endDrawing();
}

void AudioSettingsState::update(state::StateBasedGame& game, int delta) {
    page.considerChoices(delta);
    page.updateGroup();
    // Several presses may have gathered since the last update. Each is carried out in full, so two
    // on plus make two steps and two on a check box cancel out.
    const int presses = page.takeChoosingPresses(ChoosingButtons::Any);
    for (int i = 0; i < presses; ++i) {
        selectOption(game);
    }
}

// From 9 a step of 1 gives 10 and stores 1.0; the next one plays the dud and writes nothing. The
// sound store is not told here: selectOption does that after the switch.
void AudioSettingsState::step(int& tenths, int by, const char* setting) {
    if ((by < 0 && tenths <= 0) || (by > 0 && tenths >= kFull)) {
        ScreenForm::playDud();
        return;
    }
    ScreenForm::playSelect();
    tenths = std::clamp(tenths + by, 0, kFull);
    Configuration::setGlobalValue(setting, fromTenths(tenths));
}

void AudioSettingsState::selectOption(state::StateBasedGame& game) {
    sound::SoundStore& store = sound::SoundStore::get();
    switch (page.getSelected()) {
        case kBack:
            ScreenForm::playSelect();
            ScreenForm::changeScreen(game, SettingsState::ID);
            return;
        case kMusicBox:
            // With no working sound the flag and its setting both stay as they are, so the
            // player's choice outlasts a run without sound.
            if (!store.soundWorks()) {
                ScreenForm::playDud();
                break;
            }
            ScreenForm::playSelect();
            musicOn = !musicOn;
            Configuration::setGlobalValue("musicon", musicOn ? 1.0F : 0.0F);
            store.setMusicOn(musicOn);
            break;
        case kSoundBox:
            if (!store.soundWorks()) {
                ScreenForm::playDud();
                break;
            }
            ScreenForm::playSelect();
            soundOn = !soundOn;
            Configuration::setGlobalValue("soundon", soundOn ? 1.0F : 0.0F);
            store.setSoundsOn(soundOn);
            break;
        case kMusicMinus:
            step(musicTenths, -1, "musicvolume");
            break;
        case kMusicPlus:
            step(musicTenths, 1, "musicvolume");
            break;
        case kSoundMinus:
            step(soundTenths, -1, "soundvolume");
            break;
        case kSoundPlus:
            step(soundTenths, 1, "soundvolume");
            break;
        default:
            break;
    }
    // Also after a refused choice or a press on nothing: the store always ends up with
    // what the page shows.
    store.setMusicVolume(fromTenths(musicTenths));
    store.setSoundVolume(fromTenths(soundTenths));
}

// Reads the settings afresh on each visit and leaves the sound store alone. The volume defaults
// appear twice because they cover two cases: the inner one a setting that is missing, the outer
// one a stored value that is not finite.
void AudioSettingsState::enterState(state::StateBasedGame&) {
    page.enter();
    musicOn = switchedOn("musicon");
    soundOn = switchedOn("soundon");
    musicTenths = toTenths(Configuration::getGlobalValue("musicvolume", 0.5F), 0.5F);
    soundTenths = toTenths(Configuration::getGlobalValue("soundvolume", 1.0F), 1.0F);
}

void AudioSettingsState::leaveState(state::StateBasedGame&) {}

}  // namespace lumenfell::marbolix
