/*
 * Shows the player's online rank and score, opens the board page in the browser and posts the best
 * times. submit starts a PostConnection that reports back to this object; reportLine and failed
 * queue what arrives under a mutex, and applyReported takes it over on the display thread.
 * applyLine expects the score line and then the rank line, with awaiting telling which is due.
 * Once both are in, updateMessage stores and words them, and two timers hold the text back until
 * its thud. init must run before update and render, which use the thud, the pictures and the
 * choices it sets up.
 */
#include "marbolix/screens/BestTimesState.h"

#include <charconv>
#include <limits>
#include <stdexcept>

#include "marbolix/Configuration.h"
#include "marbolix/SharedUI.h"
#include "marbolix/reg/ScorePost.h"
#include "marbolix/screens/MenuState.h"
#include "platform/Sys.h"
#include "sound/Sound.h"
#include "sound/SoundStore.h"
#include "util/Log.h"
#include "util/Numbers.h"

namespace lumenfell::marbolix {

namespace {

// The pictures are larger than the areas that react. View's picture reaches down to 478, across
// Update's area from 425, but the areas themselves stay apart: View's ends at 410.
constexpr ScreenRect kTitle{190.0F, 10.0F, 256.0F, 128.0F};
constexpr ScreenRect kViewDrawn{190.0F, 350.0F, 256.0F, 128.0F};
constexpr ScreenRect kViewArea{150.0F, 350.0F, 300.0F, 60.0F};
constexpr ScreenRect kUpdateDrawn{170.0F, 425.0F, 512.0F, 128.0F};
constexpr ScreenRect kUpdateArea{150.0F, 425.0F, 300.0F, 50.0F};
constexpr float kBackDrawnX = 185.0F;
constexpr int kRankBaseline = 200;
constexpr int kScoreBaseline = 250;
constexpr float kShadowAlpha = 0.3F;

}  // namespace

BestTimesState::BestTimesState(render::LWJGLWindow& window)
    : form(window, "besttimes", kShadowAlpha) {}

BestTimesState::~BestTimesState() = default;

void BestTimesState::init(state::StateBasedGame&) {
    thud = sound::SoundStore::get().getOgg("res/sounds/thud.ogg");
    title = ScreenForm::loadPicture("res/besttimes.tga");
    // Asked in this order each update: where areas meet, the later one wins.
    form.addBackChoice(kBack, kBackDrawnX);
    form.addChoice(kView, "res/bt_view.tga", kViewDrawn, kViewArea);
    form.addChoice(kUpdate, "res/bt_update.tga", kUpdateDrawn, kUpdateArea);
    form.setGroupOrder({kView, kUpdate, kBack});
}

void BestTimesState::reinit(state::StateBasedGame&) {}

void BestTimesState::leaveState(state::StateBasedGame&) {}

void BestTimesState::enterState(state::StateBasedGame&) {
    // An answer that came while another screen was up is stored before it is read back.
    applyReported();
    // Ends any reveal, including one the call above has just started. An answer that arrived while
    // another screen was up is therefore shown at once and without thuds.
    rankTimer = -1;
    scoreTimer = -1;
    form.enter();
    rank = util::truncateToInt(Configuration::getGlobalValue("rank", -1.0F));
    score = util::truncateToInt(Configuration::getGlobalValue("score", 0.0F));
    // -1 stands for no rank yet: it is the default when nothing was stored, and ranks shown to the
    // player count from 1.
    if (rank == -1) {
        showPrompt();
    } else {
        updateMessage(rank, score);
    }
}

void BestTimesState::render(state::StateBasedGame&, int) {
    form.beginDrawing();
    ScreenForm::drawPicture(title, kTitle);
    ScreenForm::drawChoice(form.getChoice(kView));
    ScreenForm::drawChoice(form.getChoice(kUpdate));
    ScreenForm::drawChoice(form.getChoice(kBack));
    // The text is already set while its timer runs; a timer below zero is what lets it be drawn.
    if (rankTimer < 0) {
        form.drawCentred(*SharedUI::bigFontO, kRankBaseline, message);
    }
    if (scoreTimer < 0) {
        form.drawCentred(*SharedUI::bigFontO, kScoreBaseline, message2);
    }
    form.endDrawing();
}

void BestTimesState::update(state::StateBasedGame& game, int delta) {
    applyReported();

    // A timer has to fall below zero, not just reach it. With updates of 20 ms, 500 is down to 0
    // after 25 of them, and the 26th plays the thud and shows the line. The update that applies
    // the answer already counts as the first.
    if (rankTimer >= 0) {
        rankTimer -= delta;
        if (rankTimer < 0) {
            thud->playAsSoundEffect(1.0F, 1.0F);
        }
    }
    if (scoreTimer >= 0) {
        scoreTimer -= delta;
        if (scoreTimer < 0) {
            thud->playAsSoundEffect(1.0F, 1.0F);
        }
    }
    if (lastView >= 0) {
        lastView -= delta;
    }

    // Kept in a member for selectOption, so all presses taken in this update act on the same
    // choice.
    selected = form.considerChoices(delta);
    form.updateGroup();
    // Every mouse button chooses here, not only the left.
    const int presses = form.takeChoosingPresses(ChoosingButtons::Any);
    for (int i = 0; i < presses; ++i) {
        selectOption(game);
    }
}

void BestTimesState::selectOption(state::StateBasedGame& game) {
    switch (selected) {
        case kView:
            viewTimes();
            ScreenForm::playSelect();
            break;
        case kUpdate:
            submit();
            ScreenForm::playSelect();
            break;
        case kBack:
            ScreenForm::playSelect();
            ScreenForm::changeScreen(game, MenuState::ID);
            break;
        default:
            break;
    }
}

// The notice about a missing server comes before the time check, so it appears even within the
// block. After an opening lastView is 5000 and update counts it down; at 0 the next press is let
// through. A browser that fails to open is only logged, and the block still runs.
void BestTimesState::viewTimes() {
    const std::string url = ScorePost::viewUrl();
    if (url.empty()) {
        showNoServer();
    }
    if (lastView > 0) {
        return;
    }
    lastView = kViewBlock;
    if (url.empty()) {
        return;
    }
    if (!platform::Sys::openURL(url)) {
        util::Log::log("Unable to open " + url + " in the web browser");
    }
}

void BestTimesState::submit() {
    // A reveal under way, or an answer still awaited: one post at a time.
    if (scoreTimer > 0 || isPosting()) {
        return;
    }
    // The exchange before has ended: whatever it still had queued goes first.
    applyReported();
    const std::string url = ScorePost::submitUrl();
    if (url.empty()) {
        showNoServer();
        return;
    }
    // Only the members are reset. The stored rank and score stay until a full answer replaces
    // them, so a failed post does not lose them.
    rank = -1;
    score = -1;
    connection = std::make_unique<PostConnection>(url, *this);
    connection->setLimits(postLimits);
    ScorePost::addFields(*connection);
    // Set once the old queue has been emptied, since a line left from the last exchange would
    // otherwise be taken for this one's score.
    awaiting = Awaiting::Score;
    util::Log::log("Submitting...");
    connection->post();
}

void BestTimesState::reportLine(const std::string& line) {
    const std::lock_guard lock(reportedMutex);
    reported.push_back(Reported{line});
}

void BestTimesState::failed() {
    const std::lock_guard lock(reportedMutex);
    reported.push_back(Reported{std::nullopt});
}

// The lock is held just for the swap, so the post's thread never waits while settings are written
// and texts built. Items that arrive meanwhile are left for the next call.
void BestTimesState::applyReported() {
    std::deque<Reported> items;
    {
        const std::lock_guard lock(reportedMutex);
        items.swap(reported);
    }
    for (const Reported& item : items) {
        if (item.line) {
            applyLine(*item.line);
        } else if (awaiting != Awaiting::Nothing) {
            // After a line that failed already, the poster's own failure adds nothing.
            showFailure();
        }
    }
}

// The whole line must be used up: "12 " stops before the end and "+5" does not start a number, so
// both give nothing. So do an empty line and 2147483648, which is out of range.
std::optional<int> BestTimesState::parseWhole(const std::string& line) {
    int value = 0;
    const char* end = line.data() + line.size();
    const auto [stop, error] = std::from_chars(line.data(), end, value);
    if (line.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

// An answer of "4200" and then "0" gives score 4200 and rank 1. Nothing is stored or shown until
// the rank line is good. Lines that come after that, or after a failure, are logged and dropped.
void BestTimesState::applyLine(const std::string& line) {
    util::Log::log("Recieved '" + line + "'");
    if (awaiting == Awaiting::Nothing) {
        return;
    }
    const std::optional<int> value = parseWhole(line);
    if (!value) {
        util::Log::log(std::invalid_argument("Not a whole number: \"" + line + "\""));
        showFailure();
        return;
    }
    if (awaiting == Awaiting::Score) {
        score = *value;
        answeredScore = *value;
        awaiting = Awaiting::Rank;
        return;
    }
    // The server counts ranks from 0, the screen from 1.
    if (*value == std::numeric_limits<int>::max()) {
        util::Log::log(std::out_of_range("Rank out of range: " + line));
        showFailure();
        return;
    }
    rank = *value + 1;
    score = answeredScore;
    awaiting = Awaiting::Nothing;
    updateMessage(rank, score);
    rankTimer = kRankReveal;
    scoreTimer = kScoreReveal;
}

// Also called by enterState with the values just read, which writes the same ones back and
// rebuilds both texts.
void BestTimesState::updateMessage(int newRank, int newScore) {
    Configuration::setGlobalValue("rank", static_cast<float>(newRank));
    Configuration::setGlobalValue("score", static_cast<float>(newScore));
    message = "Your Online Rank: #" + std::to_string(newRank);
    message2 = "Your Online Score: " + std::to_string(newScore);
}

// Clearing awaiting makes applyLine drop the rest of this answer. The settings are not touched, so
// the next entry to the screen reads the last good result again.
void BestTimesState::showFailure() {
    awaiting = Awaiting::Nothing;
    message = "Unable to contact servers";
    message2 = "Try again later";
}

// Without an address nothing can ever be sent or shown, so the player is told how to
// give one rather than to try again.
void BestTimesState::showNoServer() {
    util::Log::log("No score server set: start the game with --server URL");
    message = "No score server set";
    message2 = "Start the game with --server URL";
}

void BestTimesState::showPrompt() {
    message = "Select Update Times to get";
    message2 = "your world wide ranking!";
}

}  // namespace lumenfell::marbolix
