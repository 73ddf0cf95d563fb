// Level select's star rewards, their banners and the ball chooser's choosing.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "marbolix/Configuration.h"
#include "marbolix/ScreenRectangle.h"
#include "marbolix/SharedUI.h"
#include "marbolix/balls/BallType.h"
#include "marbolix/level/Map.h"
#include "marbolix/level/MapStore.h"
#include "marbolix/play/Ball.h"
#include "marbolix/screens/LevelSelectState.h"
#include "platform/Display.h"
#include "render/models/obj/ObjModel.h"
#include "render/texture/Texture.h"
#include "render/window/LWJGLWindow.h"
#include "util/Numbers.h"

namespace lumenfell::marbolix {

namespace {

// A reward: the star count that earns it and the ball type it unlocks (none: a bonus
// level is shown from that count on).
struct Reward {
    int target;
    int ball;
};
// Ball types count from 0, so -1 cannot be mistaken for one.
constexpr int kNoBall = -1;
// In the order they are checked and, within one refresh, shown.
constexpr std::array<Reward, 10> kRewards{{
    {15, 1},
    {20, kNoBall},
    {25, 0},
    {35, 4},
    {45, 5},
    {55, 6},
    {60, 2},
    {30, kNoBall},
    {40, kNoBall},
    {50, kNoBall},
}};
// Never compared: an entrance banner is queued by a change of access, not by stars.
constexpr int kEntranceTarget = 30;

// The display's size, which the banners slide across; a window's own when no display
// mode is known (no display made yet).
int displayWidth(const render::LWJGLWindow& window) {
    const int width = platform::Display::getDisplayMode().width;
    return width > 0 ? width : window.getWidth();
}

int displayHeight(const render::LWJGLWindow& window) {
    const int height = platform::Display::getDisplayMode().height;
    return height > 0 ? height : window.getHeight();
}

}  // namespace

// Ends with reset, which reads the owner's window, so the owner must already hold that reference.
// A null icon is allowed and simply not drawn.
LevelSelectState::Event::Event(LevelSelectState& owner, int target, std::string line1,
                               std::string line2, render::Texture* icon,
                               std::function<void()> reward)
    : owner(&owner),
      line1(std::move(line1)),
      line2(std::move(line2)),
      tex(icon),
      target(target),
      reward(std::move(reward)) {
    reset();
}

// On a display 800 wide the banner starts at 1000. The timer needs no reset here, because update
// sets it to 0 when the banner comes to rest.
void LevelSelectState::Event::reset() {
    offset = static_cast<float>(displayWidth(owner->window) + 200);
    state = State::IN;
}

// Slides one unit per unit of delta. At a width of 800 the offset runs from 1000 down to 0, rests
// until the timer passes 3500, then runs on to -1000, where the reward is given.
bool LevelSelectState::Event::update(int delta) {
    // The sum is made in 64 bits and clamped, so a huge delta cannot overflow the int.
    timer = util::clampToInt(static_cast<std::int64_t>(timer) + delta);
    if (state == State::IN) {
        offset -= static_cast<float>(delta);
        if (offset < 0.0F) {
            offset = 0.0F;
            state = State::SHOW;
            timer = 0;
        }
    }
    if (state == State::SHOW && timer > viewPause) {
        timer = 0;
        state = State::OUT;
    }
    // Not an else branch: the frame that ends the pause already moves the banner.
    if (state == State::OUT) {
        offset -= static_cast<float>(delta);
        const float gone = static_cast<float>(-200 - displayWidth(owner->window));
        if (offset < gone) {
            offset = gone;
            // The reward comes before the refresh, which reads the ball's availability anew. This
            // banner still counts as showing during that refresh, so the reward memory is not
            // written until updateBanners has let go of it.
            action();
            // The chooser shows a ball that the banner has just unlocked.
            owner->regen(owner->starCount);
            return true;
        }
    }
    return false;
}

void LevelSelectState::Event::action() {
    // Bonus level and entrance banners carry no function, and calling an empty std::function
    // throws.
    if (reward) {
        reward();
    }
}

void LevelSelectState::Event::render() const {
    // The slide is a plain translation, undone at the end by its opposite instead of by a saved
    // matrix, so an early return in between would leave the origin shifted.
    glTranslatef(offset, 0.0F, 0.0F);
    ScreenForm::drawFilled({150.0F, 150.0F, 400.0F, 190.0F}, render::Color(1.0F, 1.0F, 0.0F, 0.6F));
    const render::Color frame(0.5F, 0.5F, 0.0F, 1.0F);
    ScreenForm::drawFilled({150.0F, 150.0F, 400.0F, 4.0F}, frame);
    ScreenForm::drawFilled({150.0F, 340.0F, 400.0F, 4.0F}, frame);
    ScreenForm::drawFilled({150.0F, 150.0F, 4.0F, 194.0F}, frame);
    ScreenForm::drawFilled({550.0F, 150.0F, 4.0F, 194.0F}, frame);
    const render::Color inner(1.0F, 1.0F, 0.0F, 1.0F);
    ScreenForm::drawFilled({151.0F, 151.0F, 400.0F, 2.0F}, inner);
    ScreenForm::drawFilled({151.0F, 341.0F, 400.0F, 2.0F}, inner);
    ScreenForm::drawFilled({151.0F, 151.0F, 2.0F, 192.0F}, inner);
    ScreenForm::drawFilled({551.0F, 151.0F, 2.0F, 192.0F}, inner);

    glui::BitmapFont& font = *SharedUI::bigFontO;
    owner->form.drawText(font, (400 - font.getWidth(line1)) / 2 + 150, 200, line1);
    owner->form.drawText(font, (400 - font.getWidth(line2)) / 2 + 150, 330, line2);

    if (tex != nullptr) {
        tex->bind();
        glColor4f(1.0F, 1.0F, 1.0F, 1.0F);
        const int w = tex->getImageWidth();
        const int h = tex->getImageHeight();
        // The icon is drawn at its own pixel size around (350, 250), the box's middle across.
        const float x = static_cast<float>(350 - w / 2);
        const float y = static_cast<float>(250 - h / 2);
        const float s = tex->getWidth();
        const float t = tex->getHeight();
        glBegin(GL_QUADS);
        glTexCoord2f(0.0F, 0.0F);
        glVertex2f(x, y);
        glTexCoord2f(0.0F, t);
        glVertex2f(x, y + static_cast<float>(h));
        glTexCoord2f(s, t);
        glVertex2f(x + static_cast<float>(w), y + static_cast<float>(h));
        glTexCoord2f(s, 0.0F);
        glVertex2f(x + static_cast<float>(w), y);
        glEnd();
    }
    glTranslatef(-offset, 0.0F, 0.0F);
}

void LevelSelectState::readRewardMemory() {
    // With nothing stored the count is 0, so a first visit with 22 stars queues the banners for 15
    // and 20.
    lastStarCount = util::truncateToInt(Configuration::getGlobalValue("lastStarCount", 0.0F));
}

void LevelSelectState::initRewards() {
    // Takes the present access as the starting point, so that queueEntrances announces only
    // changes made while the program runs.
    for (std::size_t i = 0; i < kBonusPlaces.size(); ++i) {
        opened[i] = MapStore::isAccessible(kBonusPlaces[i].x, kBonusPlaces[i].y);
    }

    glEnable(GL_LIGHTING);
    lighting.configure();

    for (int i = 0; i < kBalls; ++i) {
        // The same places as in renderBallSlots: slots 50 wide, 65 apart, from 80 to 470. Both
        // must move together.
        ballAreas[static_cast<std::size_t>(i)] = std::make_unique<MouseOverArea>(
            window, static_cast<float>(65 * i + 80), 475.0F, 50.0F, 50.0F);
    }

    // Needed before the loop below, which reads the types' names and icons.
    if (Ball::renderers[Ball::kDefaultType] == nullptr) {
        Ball::initTypes();
    }
    // The queue refers to these banners by plain pointer, so preDef has to keep them for as long
    // as one waits or shows.
    preDef.clear();
    for (const Reward& reward : kRewards) {
        if (reward.ball == kNoBall) {
            preDef.push_back(std::make_unique<Event>(*this, reward.target,
                                                     "You found a Bonus Level!",
                                                     "Now find the entrance!", levelIcon));
            continue;
        }
        const auto n = static_cast<std::size_t>(reward.ball);
        // The function keeps its own copy of the number, as it runs long after this loop has
        // ended.
        const int ball = reward.ball;
        preDef.push_back(std::make_unique<Event>(
            *this, reward.target, "You unlocked the", Ball::renderers.at(n)->getName() + "!",
            Ball::rendererIcons.at(n), [ball] { Configuration::setBallAvailable(ball); }));
    }
}

std::unique_ptr<LevelSelectState::Event> LevelSelectState::createLevelEvent(int x, int y) {
    // A bonus level that is not carried has no name to announce; the banner still comes.
    const Map* bonus = MapStore::getMap(x, y);
    return std::make_unique<Event>(*this, kEntranceTarget, "You found the entrance to",
                                   bonus != nullptr ? bonus->getName() : std::string(), levelIcon);
}

// Queues the rewards above the last count and up to the new one, in table order instead of by
// target: going from 18 to 36 stars queues 20, 25, 35 and then 30.
void LevelSelectState::queueRewards(int stars) {
    for (const std::unique_ptr<Event>& banner : preDef) {
        if (lastStarCount < banner->getTarget() && banner->getTarget() <= stars) {
            // A banner that has slid out before still sits at the left in its OUT state; without
            // this it would finish at once when shown again.
            banner->reset();
            events.push_back(Queued{banner.get(), nullptr});
        }
    }
    // Follows the count down as well as up, so a target that is lost and reached again queues its
    // banner again.
    lastStarCount = stars;
    storeRewardMemoryWhenSettled();
}

void LevelSelectState::storeRewardMemoryWhenSettled() {
    // A ball is only unlocked when its banner has slid out: remembering the rewards as
    // given before then would lose the ball for good if the game ended meanwhile. Until
    // then the setting keeps the count of the last visit, and the next start shows the
    // banners again.
    if (events.empty() && currentEvent.event == nullptr) {
        Configuration::setGlobalValue("lastStarCount", static_cast<float>(lastStarCount));
    }
}

void LevelSelectState::queueEntrances() {
    for (std::size_t i = 0; i < kBonusPlaces.size(); ++i) {
        const BonusPlace& cell = kBonusPlaces[i];
        // Asks the store and not accessible(), so holding the chord does not count as finding an
        // entrance.
        const bool now = MapStore::isAccessible(cell.x, cell.y);
        if (opened[i] != now) {
            std::unique_ptr<Event> banner = createLevelEvent(cell.x, cell.y);
            // Taken before the move, which leaves the unique_ptr empty.
            Event* shown = banner.get();
            events.push_back(Queued{shown, std::move(banner)});
            opened[i] = now;
        }
    }
}

// Works on one banner at a time. One brought on here gets its first update in the next frame, and
// when the last has gone the answer is false, so input is read in that same frame.
bool LevelSelectState::updateBanners(int delta) {
    if (currentEvent.event != nullptr) {
        if (!currentEvent.event->update(delta)) {
            return true;
        }
        // This destroys an entrance banner, which its queue entry owns, so it has to wait until
        // the banner's update has returned.
        currentEvent = Queued{};
        // Comes after the clearing above, because the memory is written only when no banner is
        // showing.
        storeRewardMemoryWhenSettled();
    }
    if (!events.empty()) {
        currentEvent = std::move(events.front());
        events.pop_front();
        return true;
    }
    return false;
}

std::vector<const LevelSelectState::Event*> LevelSelectState::getQueuedEvents() const {
    std::vector<const Event*> queued;
    for (const Queued& waiting : events) {
        queued.push_back(waiting.event);
    }
    return queued;
}

// Needs a hovered slot, which selectMap has checked; with -1 the bounds check would throw.
void LevelSelectState::chooseBall() {
    if (!availableBalls.at(static_cast<std::size_t>(selectedBall))) {
        ScreenForm::playDud();
        return;
    }
    ballInUse = selectedBall;
    // regen reads the ball in use back from the configuration, so without this the next refresh
    // would undo the choice.
    Configuration::setBallInUse(ballInUse);
    ScreenForm::playSelect();
}

void LevelSelectState::renderBallSlots() {
    glColor3f(1.0F, 1.0F, 1.0F);
    box->bind();
    for (int i = 0; i < kBalls; ++i) {
        const float x = static_cast<float>(65 * i + 80);
        if (i == selectedBall || i == ballInUse) {
            // The ball in use gets a value far past both limits and so has the full frame at once:
            // opaque and 8 wider on each side, 66 in all. A hovered slot starts at half opacity
            // and its plain size; at 1 it is opaque and 5 wider.
            const float v = i == ballInUse ? 100.0F : ballSelectGUIValue;
            glColor4f(1.0F, 1.0F, 0.0F, std::min(1.0F, v + 0.5F));
            const float d = std::min(8.0F, 5.0F * v);
            drawScreenRectangle(x - d, 475.0F - d, 50.0F + 2.0F * d, 50.0F + 2.0F * d);
        } else {
            glColor4f(1.0F, 1.0F, 1.0F, 0.5F);
            drawScreenRectangle(x, 475.0F, 50.0F, 50.0F);
        }
    }
}

void LevelSelectState::renderBallPreviews(int delta) {
    glEnable(GL_LIGHTING);
    // Both turns repeat after 720 degrees of this angle.
    ballRot = std::fmod(ballRot + 0.1F * static_cast<float>(delta), 720.0F);
    // Undoes the display's height, so the previews keep step with a layout 600 units high: at a
    // height of 1200 the scale is 0.5.
    const float scale = 600.0F / static_cast<float>(displayHeight(window));
    for (int i = 0; i < kBalls; ++i) {
        BallType* type = Ball::renderers.at(static_cast<std::size_t>(i)).get();
        // A locked ball has no preview; nor has a type without its model (no display).
        if (!availableBalls[static_cast<std::size_t>(i)] || type == nullptr ||
            type->getModel() == nullptr) {
            continue;
        }
        // Starts afresh for each ball, or the shifts and turns of the one before would add up.
        glLoadIdentity();
        glScalef(scale, scale, 1.0F);
        // The seven balls stand 1.8 apart from -5.4 to 5.4, with number 3 in the middle.
        glTranslatef(1.8F * static_cast<float>(i) - 5.4F, -5.5F, -20.0F);
        glRotatef(2.0F * ballRot, 0.0F, 1.0F, 0.0F);
        glRotatef(0.5F * ballRot, 0.0F, 0.0F, 1.0F);
        type->preBall();
        // The ball in use is drawn solid with blending off; the other available ones are blended
        // at an alpha of 0.2, so blending is set for each ball in turn.
        if (i == ballInUse) {
            glDisable(GL_BLEND);
            Map::render(type->getTexture(), type->getModel(), nullptr, true, 1.06F);
        } else {
            glEnable(GL_BLEND);
            glColor4f(1.0F, 1.0F, 1.0F, 0.2F);
            if (type->getTexture() != nullptr) {
                type->getTexture()->bind();
            }
            type->getModel()->render();
        }
        type->postBall();
    }
}

}  // namespace lumenfell::marbolix
