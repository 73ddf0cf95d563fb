/*
 * Runs one level from the start banner through play to the result, and draws it. While movingBoard
 * is false, update wobbles or settles the board and follows the menu; while it is true, updateLive
 * steps the level and leanBoard turns input into rx and ry, the angles renderBoard draws with. The
 * flags starting, entering, completing and movingBoard together make up the phase that clicks and
 * drawing go by. init or initHeadless has to come before a level is entered, and setMap before
 * enterState, because reset copies the level chosen there.
 */
#include "marbolix/play/InGameState.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "marbolix/Configuration.h"
#include "marbolix/MarbolixController.h"
#include "marbolix/ScreenRectangle.h"
#include "marbolix/SharedUI.h"
#include "marbolix/effect/GlobalEmitter.h"
#include "marbolix/level/Map.h"
#include "marbolix/level/MapElement.h"
#include "marbolix/util/FastTrig.h"
#include "platform/Keyboard.h"
#include "platform/Mouse.h"
#include "render/texture/Texture.h"
#include "render/texture/TextureLoader.h"
#include "render/window/LWJGLWindow.h"
#include "sound/SoundStore.h"
#include "state/StateBasedGame.h"
#include "state/transitions/FadeInTransition.h"
#include "state/transitions/FadeOutTransition.h"
#include "util/FloatText.h"

namespace lumenfell::marbolix {

namespace {

using platform::Keyboard;
using platform::Mouse;

// The largest lean in degrees about either axis: leanBoard clamps rx and ry to it, and the wobble
// under the start banner uses it as its radius.
constexpr auto kLimit = static_cast<float>(InGameState::LIMIT);
constexpr int kLevelSelect = 8;
// Counters of milliseconds stop here instead of overflowing after weeks of play.
constexpr int kCounterCeiling = std::numeric_limits<int>::max() / 2;

// The options of the pause menu: image, where it is drawn, its hover area.
struct Option {
    const char* image;
    float x, y, w, h;
    float ax, ay, aw, ah;
};
// An option's place here is its number everywhere: boxes and options are filled in this order, and
// selected is 0 for continue, 1 for restart and 2 for quit. Reordering the rows means changing
// controlPressed, updatePause and renderPause too. The hover areas are 40 high and start 50 apart,
// so they do not overlap.
constexpr std::array<Option, 3> kOptions = {{
    {"res/option-continue.tga", 182, 300, 256, 64, 210, 300, 230, 40},
    {"res/option-restart.tga", 182, 350, 256, 64, 210, 350, 230, 40},
    {"res/option-quit.tga", 250, 405, 128, 64, 210, 400, 230, 40},
}};

// Shown while the board has never been leaned and the mouse must be dragged.
constexpr const char* kDragHint = "Drag The Mouse To Tilt";

// Room for the banner's texts, so that a completion allocates nothing.
constexpr std::size_t kTextRoom = 256;

void playSelect() {
    playEffect(SharedUI::select, 1.0F, 1.0F);
}

void levelSelect(state::StateBasedGame* game) {
    if (game != nullptr) {
        game->changeToState(kLevelSelect,
                            std::make_unique<state::FadeOutTransition>(render::Color::white),
                            std::make_unique<state::FadeInTransition>(render::Color::white));
    }
}

// Seconds as a float to whole milliseconds, towards zero; a time no clock can hold is 0.
std::int64_t toMillis(float seconds) {
    const float ms = seconds * 1000.0F;
    // C++ leaves the conversion of a float outside the integer's range undefined; 9.0e18 lies just
    // under the 64-bit limit of about 9.22e18.
    if (!std::isfinite(ms) || std::fabs(ms) >= 9.0e18F) {
        return 0;
    }
    return static_cast<std::int64_t>(ms);
}

// A negative delta counts as 0. The counter is at most half the int range, so the sum fits as long
// as delta stays within the other half.
int addCapped(int counter, int delta) {
    return std::min(kCounterCeiling, counter + std::max(0, delta));
}

}  // namespace

InGameState::InGameState(render::LWJGLWindow& window) : window(window) {
    // Entry i is the text for i tenths of a second, which timeToString looks up instead of
    // formatting anew. Entry 57 is 5.7 seconds and gets a zero in front; entry 123 is 12.3 and
    // does not.
    for (int i = 0; i < static_cast<int>(times.size()); ++i) {
        std::string text = util::floatToString(static_cast<float>(i) / 10.0F);
        if (i < 100) {
            text.insert(0, "0");
        }
        times[static_cast<std::size_t>(i)] = std::move(text);
    }
    sbuffer.reserve(32);
    title.reserve(kTextRoom);
    secondLine.reserve(kTextRoom);
    instruction.reserve(kTextRoom);
}

InGameState::~InGameState() = default;

void InGameState::init(state::StateBasedGame& /*game*/) {
    glClearColor(0.2F, 0.4F, 0.8F, 0.0F);
    render::TextureLoader& textures = render::TextureLoader::get();
    paused = textures.getTextureLinear("res/paused.tga");
    for (std::size_t i = 0; i < kOptions.size(); ++i) {
        options[i] = textures.getTextureLinear(kOptions[i].image);
    }
    prepare(std::make_unique<GlobalEmitter>(),
            sound::SoundStore::get().getOgg("res/sounds/timegone.ogg"));
    glLoadIdentity();
    glTranslatef(0.0F, 0.0F, -28.0F);
    glEnable(GL_LIGHTING);
    configureLighting();
}

// Skips the textures and the GL set-up of init but still builds the hover boxes, because
// updatePause asks them in every paused step.
void InGameState::initHeadless(sound::Sound* targetBeep) {
    prepare(std::make_unique<GlobalEmitter>(nullptr), targetBeep);
}

// The boxes are owned by this state and handed to the group by reference, so the group is made
// anew before the old boxes are replaced.
void InGameState::prepare(std::unique_ptr<GlobalEmitter> hub, sound::Sound* targetBeep) {
    group = MouseOverGroup("pause");
    for (std::size_t i = 0; i < kOptions.size(); ++i) {
        const Option& o = kOptions[i];
        boxes[i] = std::make_unique<MouseOverArea>(window, o.ax, o.ay, o.aw, o.ah);
        group.addArea(*boxes[i]);
    }
    emitter = std::move(hub);
    timegoneSound = targetBeep;
}

void InGameState::configureLighting() {
    // Set with the camera alone in place, so the lights stay put as the board turns.
    lighting.configure();
}

// Keeps only a pointer to the level, which must stay alive while it is selected: each reset copies
// from it. A level already being played goes on until then.
void InGameState::setMap(const std::string& key, const Map& level) {
    selectedMap = &level;
    mapName = key;
}

void InGameState::enterState(state::StateBasedGame& game) {
    dragToMove = Configuration::getGlobalValue("dragmove", 1.0F) != 0.0F;
    sense = Configuration::getGlobalValue("sense", 0.5F);
    autoCentre = Configuration::getGlobalValue("centre", 1.0F) != 0.0F;
    reset(&game);
    lastMouseEvent = 1000;
    runningSlow = 0;
}

// Leaves a fresh level waiting under the start banner; enterState, restart and a completed fall
// all come through here. The level played is a copy, so the selected one can be started again any
// number of times. With nothing selected map stays null, and update and render return early.
void InGameState::reset(state::StateBasedGame* /*game*/) {
    lastIndependentTime = render::LWJGLWindow::getTime();
    clockHeld = false;
    blipsLeft = 4;
    currentTime = 0;
    targetTime = 0;
    bestTime = 0;
    exitBeep = false;
    completing = false;
    stopCounter = 0.0F;
    startCounter = 0.0F;
    Mouse::setGrabbed(false);
    movingBoard = false;
    starting = true;
    if (map) {
        map->destroy();
        // The hub forgets the old level's effects before its elements go.
        emitter->reset();
        map.reset();
    }
    if (selectedMap != nullptr) {
        map = selectedMap->copy();
        map->create();
        targetTime = toMillis(map->getTargetTime());
        bestTime = Configuration::getBestTime(mapName);
        title = map->getName();
        secondLine = map->getObjective();
    }
    instruction = "Click To Start";
    // Puts the board on the circle that update then continues along. At jiggle 0, rx is kLimit and
    // ry is 0; jiggle itself is not reset, so the wobble goes on from where it was.
    rx = kLimit * static_cast<float>(FastTrig::cos(jiggle));
    ry = kLimit * static_cast<float>(FastTrig::sin(jiggle));
}

// Begins the settling without a click and turns the whole overlay off. It leaves starting as it
// is, unlike controlPressed.
void InGameState::startLevel() {
    entering = true;
    gui = false;
}

// The order of the checks matters: after startLevel the flag starting is still true while the
// board settles and plays, so movingBoard and entering must be asked first.
InGameState::Phase InGameState::getPhase() const {
    if (movingBoard) {
        return Phase::Live;
    }
    if (entering) {
        return Phase::Settling;
    }
    if (starting) {
        return completing ? Phase::Complete : Phase::StartBanner;
    }
    return Phase::Paused;
}

float InGameState::getOptionValue(int option) const {
    // Before prepare has run the boxes are null, and the value is then 0, as for a number out of
    // range.
    if (option < 0 || option >= static_cast<int>(boxes.size()) || !boxes[0]) {
        return 0.0F;
    }
    return boxes[static_cast<std::size_t>(option)]->getValue();
}

// Cuts to whole tenths: 12345 ms gives entry 123, or 12.3 seconds. A time beyond the table is
// written into sbuffer, so that reference holds its text only until the next such call.
const std::string& InGameState::timeToString(std::int64_t ms) {
    const std::int64_t c = ms / 100;
    if (c >= 0 && c < static_cast<std::int64_t>(times.size())) {
        return times[static_cast<std::size_t>(c)];
    }
    sbuffer = util::floatToString(static_cast<float>(c) / 10.0F);
    if (sbuffer.size() < 4) {
        sbuffer.insert(0, "0");
    }
    return sbuffer;
}

void InGameState::pause() {
    Mouse::setGrabbed(false);
    movingBoard = false;
    playSelect();
}

void InGameState::update(state::StateBasedGame& game, int delta) {
    if (window.getFPS() < 30) {
        // Slow time adds up over the whole visit, and faster steps do not take it back: more than
        // 2 seconds in total under 30 frames a second switch the reflections off. enterState
        // clears the count but does not switch them on again.
        runningSlow = addCapped(runningSlow, delta);
        if (runningSlow > 2000) {
            reflections = false;
        }
    }
    const std::int64_t now = render::LWJGLWindow::getTime();
    if (clockHeld) {
        // Back after time away: that time is not the player's.
        clockHeld = false;
        lastIndependentTime = now;
    }
    // Measured in each step, paused or not, so that time spent under a menu or banner is dropped
    // instead of reaching the level clock on return.
    const std::int64_t elapsed = now - lastIndependentTime;
    lastIndependentTime = now;
    if (!map) {
        return;
    }

    if (!movingBoard) {
        if (entering) {
            // Settling takes about 333 ms: with steps of 10 ms stopCounter grows by 0.03 and
            // reaches 1 in the 34th. The lean shrinks by a twentieth a step whatever the step's
            // length, so the rest of it is set to 0 before play starts.
            stopCounter = std::min(1.0F, stopCounter + 0.003F * static_cast<float>(delta));
            rx *= 0.95F;
            ry *= 0.95F;
            if (stopCounter >= 1.0F) {
                Mouse::setGrabbed(true);
                movingBoard = true;
                entering = false;
                rx = 0.0F;
                ry = 0.0F;
                // Leaves the next 100 ms of mouse events unread, so a hasty extra click on the
                // banner cannot pause the level as it begins.
                lastMouseEvent = 0;
                return;
            }
        }
        if (!starting) {
            // The hover is worked out before the clicks further down are read, so a click acts on
            // the option under the mouse in this step.
            updatePause(delta, false);
        } else {
            startCounter = std::min(1.0F, startCounter + 0.003F * static_cast<float>(delta));
            if (!completing) {
                jiggle += 0.0015F * static_cast<float>(delta);
                rx = kLimit * static_cast<float>(FastTrig::cos(jiggle));
                ry = kLimit * static_cast<float>(FastTrig::sin(jiggle));
            }
        }
        if (completing) {
            updatePause(delta, true);
        }
    } else {
        updateLive(&game, delta, elapsed);
    }

    // Asked afresh, because updateLive may just have ended play through completeLevel or reset,
    // and the keys must not act then.
    if (movingBoard) {
        if (Keyboard::isKeyDown(Keyboard::KEY_ESCAPE)) {
            pause();
        }
        if (Keyboard::isKeyDown(Keyboard::KEY_SPACE) || Keyboard::isKeyDown(Keyboard::KEY_R)) {
            reset(&game);
            movingBoard = false;
            playSelect();
        }
    }

    lastMouseEvent = addCapped(lastMouseEvent, delta);
    // Events within 100 ms of a press are drained unread, which keeps a double click from counting
    // twice. enterState starts the counter at 1000 so that the first click is heard.
    if (lastMouseEvent <= 100) {
        while (Mouse::next()) {
        }
    } else {
        while (Mouse::next()) {
            if (Mouse::getEventButton() < 0 || !Mouse::getEventButtonState()) {
                continue;
            }
            lastMouseEvent = 0;
            if (!movingBoard) {
                controlPressed(&game);
                break;
            }
            // Button 1 pauses in either mode. With dragToMove the other buttons do nothing here,
            // since leanBoard reads button 0 as the drag.
            if (Mouse::getEventButton() == 1 || !dragToMove) {
                pause();
                break;
            }
        }
    }

    if (MarbolixController::isEnabled() && MarbolixController::buttonPressed()) {
        if (!movingBoard) {
            controlPressed(&game);
        } else {
            pause();
        }
    }
}

void InGameState::updateLive(state::StateBasedGame* game, int delta, std::int64_t elapsed) {
    // The clock adds measured time, not the step's delta, and stands still once the balls are
    // through the exit.
    if (!map->ballsThroughExit()) {
        currentTime += elapsed;
    }
    // Sounds five times, as the time left drops below 4, 3, 2, 1 and 0 seconds, the last with a
    // different value; blipsLeft is then -1 and ends it. With a target of 2500 ms the first two
    // come in successive steps, as one step plays at most one.
    if (blipsLeft >= 0 && targetTime - currentTime < static_cast<std::int64_t>(blipsLeft) * 1000) {
        playEffect(timegoneSound, blipsLeft == 0 ? 0.8F : 0.6F, 1.0F);
        --blipsLeft;
    }

    // The level moves under the lean left by the step before; what leanBoard reads below takes
    // effect in the next one.
    map->update(*emitter, delta, rx, ry);

    // While a ball is lost the board stands still.
    if (!map->ballsDead()) {
        leanBoard(delta);
    }

    if (map->ballsFinished()) {
        completeLevel();
    }
    if (map->ballsFallComplete()) {
        reset(game);
    }
    // A single lean sets moved for good as far as reset is concerned, which ends both the counting
    // and the drag hint.
    if (rx != 0.0F || ry != 0.0F) {
        moved = true;
    }
    if (!moved) {
        noMove = addCapped(noMove, delta);
    }
    emitter->update(delta);
}

// The gain runs from 0.1 at sense 0 to 0.2 at sense 1. At 0.5 it is 0.15, so a mouse movement of
// 20 leans the board by 3 degrees.
void InGameState::leanBoard(int delta) {
    const float gain = sense * 0.1F + 0.1F;
    const float mx = static_cast<float>(Mouse::getDX()) * gain;
    const float my = -static_cast<float>(Mouse::getDY()) * gain;

    if (MarbolixController::isEnabled()) {
        const float x = MarbolixController::getXAxis();
        const float y = MarbolixController::getYAxis();
        if (MarbolixController::isAnalgoue()) {
            // An analogue stick sets the angles outright; the cube keeps the sign.
            ry = kLimit * x * x * x;
            rx = kLimit * y * y * y;
        } else {
            // Without an analogue stick the lean builds up over time: at a gain of 0.15, a 10 ms
            // step with the axis at 1 adds 3.3 degrees.
            const float rate = static_cast<float>(delta) * gain * 0.4F * 5.5F;
            ry += x * rate;
            rx += y * rate;
        }
    }
    const bool dragging = Mouse::isButtonDown(0);
    if (MarbolixController::isKeyboard() && (dragging || !dragToMove)) {
        ry += mx;
        rx += my;
    }
    ry = std::max(-kLimit, std::min(kLimit, ry));
    rx = std::max(-kLimit, std::min(kLimit, rx));
    // Springs back only in drag mode with button 0 up; without dragging there is no release to
    // tell that the player has let go.
    if (autoCentre && dragToMove && !dragging) {
        rx *= 0.95F;
        ry *= 0.95F;
    }
}

void InGameState::controlPressed(state::StateBasedGame* game) {
    if (!completing && !starting && !entering) {
        // Paused: every choice but restart and quit goes on playing.
        Mouse::setGrabbed(true);
        movingBoard = true;
        playSelect();
        if (selected == 1) {
            // reset releases the mouse and clears movingBoard again, so a restart ends at the
            // start banner and not in play.
            reset(game);
        } else if (selected == 2) {
            levelSelect(game);
        }
        return;
    }
    if (!completing) {
        // A click on the start banner begins the settling. Further clicks meanwhile find entering
        // set and change nothing.
        starting = false;
        if (!entering) {
            entering = true;
            playSelect();
        }
        return;
    }
    // Only the first click on the result banner sounds; reset clears the flag for the next run.
    if (!exitBeep) {
        exitBeep = true;
        playSelect();
    }
    // Under the result banner only restart can be selected, so a click anywhere else leads to
    // level select.
    if (selected == 1) {
        reset(game);
    } else {
        levelSelect(game);
    }
}

void InGameState::completeLevel() {
    stopCounter = 0.0F;
    startCounter = 0.0F;
    Mouse::setGrabbed(false);
    movingBoard = false;
    starting = true;
    completing = true;
    tooSlow = false;
    // The texts are picked before bestTime is overwritten below, because the second case compares
    // with the old best.
    if (currentTime - targetTime < 150) {
        // Up to 149 ms late still counts as the target itself.
        currentTime = std::min(currentTime, targetTime);
        title = "Level Complete!";
        secondLine = "Finished on Target - Good Job!";
    } else if (currentTime < bestTime) {
        title = "Level Complete!";
        secondLine = "New Best Time - Well Done!";
    } else {
        title = "Level Complete - Go Faster!";
        secondLine = "Meet the target - get a star!!";
        tooSlow = true;
    }
    // A best time of 0 means none yet, so a first finish is stored however slow it was. With a
    // target of 30000 and a best of 32000, a run of 30100 is first cut to 30000, and that is what
    // gets stored.
    if (bestTime == 0 || currentTime < bestTime) {
        bestTime = currentTime;
        Configuration::setBestTime(mapName, currentTime);
    }
    instruction = "Click To Continue";
}

void InGameState::updatePause(int delta, bool complete) {
    if ((starting || entering) && !completing) {
        return;
    }
    group.update();
    const int last = selected;
    // Chosen anew in each step, so moving off an option leaves -1; last keeps the hover sound from
    // repeating while the mouse rests on one.
    selected = -1;
    for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
        // Under the result banner only the restart option is there.
        if (complete && i != 1) {
            continue;
        }
        if (boxes[static_cast<std::size_t>(i)]->considerMouse(delta)) {
            selected = i;
            // A run with no menu sounds loaded has no hover sound.
            if (selected != last && SharedUI::over != nullptr) {
                SharedUI::playOver();
            }
        }
    }
}

void InGameState::render(state::StateBasedGame& /*game*/, int delta) {
    if (!map) {
        return;
    }
    renderBoard(delta);
    if (gui) {
        renderOverlay();
    }
}

void InGameState::renderBoard(int delta) {
    glLoadIdentity();
    glTranslatef(0.0F, 0.0F, -28.0F);
    glEnable(GL_LIGHTING);
    // This comes to the negated middle of the level: from 2 to 10 it is 8 / -2 - 2 = -6. Being the
    // last transform set, it acts first on the vertices, so the board turns about its own centre.
    const float cx = (map->getMaxX() - map->getMinX()) / -2.0F - map->getMinX();
    const float cy = (map->getMaxY() - map->getMinY()) / -2.0F - map->getMinY();
    glRotatef(ry, 0.0F, 1.0F, 0.0F);
    glRotatef(rx, 1.0F, 0.0F, 0.0F);
    glTranslatef(cx, cy, 0.0F);

    renderLevel(*map, delta, reflections);
    emitter->render(delta);
}

void InGameState::renderLevel(Map& level, int delta, bool mirrored) {
    level.renderFloor(delta);
    if (mirrored) {
        // The items mirrored through the floor at half strength, showing only where
        // a floor has been drawn in front of them.
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glColor4f(1.0F, 1.0F, 1.0F, 0.5F);
        // Mirroring in z reverses the winding of the triangles, so the front faces are culled here
        // in place of the back ones.
        glScalef(1.0F, 1.0F, -1.0F);
        glCullFace(GL_FRONT);
        glDepthFunc(GL_GEQUAL);
        // GL_GEQUAL passes what lies farther away, so writing depth would replace the floor's
        // nearer values, and items below the floor could then show through it.
        glDepthMask(GL_FALSE);
        level.renderBits(delta, true);
        glDepthMask(GL_TRUE);
        // A second mirroring cancels the first, which spares a push and pop of the matrix.
        glScalef(1.0F, 1.0F, -1.0F);
    }
    glCullFace(GL_BACK);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    glColor3f(1.0F, 1.0F, 1.0F);
    level.renderBits(delta, false);
    glColor3f(1.0F, 1.0F, 1.0F);
    level.renderFloorOther(delta);
}

void InGameState::drawShadowed(glui::BitmapFont& font, int x, int y, std::string_view text,
                               const render::Color& colour) {
    font.drawString(x + 3, y + 3, text, gray);
    font.drawString(x, y, text, colour);
}

void InGameState::renderOverlay() {
    window.enterOrtho(600, 600);
    // Moves the texts from the centred 600 by 600 area to the window's top edge: at a height of
    // 800, top is 100 and a y of 35 becomes -65.
    const int top = (window.getHeight() - 600) / 2;

    const std::int64_t left = targetTime - currentTime;
    // Red stays on from 100 ms past the target, when the shown tenth has changed. In the last 5
    // seconds it blinks: with 4300 ms left the remainder is 300 and the time is red, with 4100 it
    // is 100 and white.
    const bool late = currentTime - targetTime >= 100;
    const bool blink = left < 5000 && left % 400 > 200;
    drawShadowed(*SharedUI::bigFontO, 255, 35 - top, timeToString(currentTime),
                 late || blink ? redWarning : render::Color::white);
    SharedUI::smallFontO->drawString(458, 19 - top, "TARGET", gray);
    SharedUI::smallFontO->drawString(455, 17 - top, "TARGET", render::Color::white);
    drawShadowed(*SharedUI::bigFontO, 445, 47 - top, timeToString(targetTime),
                 render::Color::white);
    SharedUI::smallFontO->drawString(88, 19 - top, "BEST", gray);
    SharedUI::smallFontO->drawString(85, 17 - top, "BEST", render::Color::white);
    drawShadowed(*SharedUI::bigFontO, 65, 47 - top, timeToString(bestTime), render::Color::white);

    if (noMove > 3000 && !moved && dragToMove) {
        const int x = (600 - SharedUI::bigFontO->getWidth(kDragHint)) / 2;
        // Starts from 0 as the hint appears, so the text begins at y 100 without a jump and then
        // swings up to 15 either way.
        const float phase = static_cast<float>(noMove - 3000) / 200.0F;
        const int b = static_cast<int>(15.0 * std::sin(static_cast<double>(phase)));
        drawShadowed(*SharedUI::bigFontO, x, b + 100, kDragHint, render::Color::white);
    }

    if (starting || entering) {
        const int edge = -((window.getWidth() - 600) / 2);
        const auto w = static_cast<float>(window.getWidth());
        render::Texture::bindNone();
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        float r = 0.0F;
        float g = 1.0F;
        // The band is green before the start, yellow for a good result and red when completeLevel
        // has set tooSlow.
        if (completing) {
            r = 1.0F;
            g = tooSlow ? 0.0F : 1.0F;
        }
        // startCounter grows the band from the left edge and stopCounter pushes it out on the
        // right. In a window 800 wide x goes from -100 to 700, which is the right edge.
        const float x = stopCounter * w + static_cast<float>(edge);
        const float width = w * startCounter;
        glColor4f(r, g, 0.0F, 0.7F);
        renderRectangle(x, 255.0F, width, 95.0F);
        glColor4f(r, g, 0.0F, 1.0F);
        renderRectangle(x, 253.0F, width, 2.0F);
        renderRectangle(x, 350.0F, width, 2.0F);
        glColor4f(1.0F, 1.0F, 1.0F, 1.0F);

        // Text shows only on a band that is full and at rest. The exact comparison holds because
        // stopCounter is set to 0 and grows only while entering.
        if (startCounter >= 1.0F && stopCounter == 0.0F) {
            // Centred, each shadow straight below its text.
            const auto line = [this](glui::BitmapFont& font, const std::string& text, int y) {
                const int x = (600 - font.getWidth(text)) / 2;
                font.drawString(x, y + 3, text, gray);
                font.drawString(x, y, text, render::Color::white);
            };
            line(*SharedUI::bigFontO, title, 288);
            line(*SharedUI::smallFontO, secondLine, 308);
            line(*SharedUI::smallFontO, instruction, 346);
            if (completing) {
                renderPause(true);
            }
        }
    }
    if (!movingBoard && !starting && !entering) {
        renderPause(false);
    }
    window.leaveOrtho();
}

void InGameState::renderPause(bool complete) {
    const auto xo = static_cast<float>((window.getWidth() - 600) / 2);
    const auto yo = static_cast<float>((window.getHeight() - 600) / 2);
    glDisable(GL_LIGHTING);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    const auto option = [this](std::size_t i) {
        // The hover value brightens the option from three quarters of its colour upwards.
        const float c = boxes[i]->getValue() + 0.75F;
        glColor4f(c, c, c, 1.0F);
        options[i]->bind();
        renderRectangle(kOptions[i].x, kOptions[i].y, kOptions[i].w, kOptions[i].h);
    };
    if (!complete) {
        glColor4f(0.0F, 0.0F, 0.0F, 0.2F);
        render::Texture::bindNone();
        // Dims the whole window, not just the 600 by 600 area: at 800 by 600 it starts at x -100
        // and is 800 wide.
        renderRectangle(-xo, -yo, 600.0F + 2.0F * xo, 600.0F + 2.0F * yo);
        glColor4f(1.0F, 1.0F, 1.0F, 1.0F);
        paused->bind();
        renderRectangle(240.0F, 170.0F, 128.0F, 128.0F);
        option(0);
        option(2);
    }
    // Restart is drawn in both cases, matching updatePause, which leaves the other two out under
    // the result banner.
    option(1);
    glDisable(GL_BLEND);
    glColor3f(1.0F, 1.0F, 1.0F);
}

void InGameState::renderRectangle(float x, float y, float w, float h) {
    drawScreenRectangle(x, y, w, h);
}

}  // namespace lumenfell::marbolix
