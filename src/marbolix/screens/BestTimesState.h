#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "marbolix/reg/PostConnection.h"
#include "marbolix/reg/PostListener.h"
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

// The best-times screen: View Times opens the score server's board in the browser,
// Update Times sends the best times and reveals the online rank and score the server
// answers, Back to Menu returns. The last rank and score are kept in the settings.
//
// The post's answer comes on the post's own thread; reportLine and failed only queue it,
// and the display thread applies the queue at the start of update and of enterState.
class BestTimesState : public state::GameState, public PostListener {
public:
    static constexpr int ID = 76;

    // The choices' codes.
    static constexpr int kNone = 0;
    static constexpr int kView = 1;
    static constexpr int kUpdate = 2;
    static constexpr int kBack = 3;

    // View Times opens the board page at most once in this many milliseconds.
    static constexpr int kViewBlock = 5000;
    // After a good answer the first text line shows after this long, the second after
    // the next, each with a thud.
    static constexpr int kRankReveal = 500;
    static constexpr int kScoreReveal = 1400;

    explicit BestTimesState(render::LWJGLWindow& window);
    ~BestTimesState() override;

    void init(state::StateBasedGame& game) override;
    void reinit(state::StateBasedGame& game) override;
    void render(state::StateBasedGame& game, int delta) override;
    void update(state::StateBasedGame& game, int delta) override;
    void enterState(state::StateBasedGame& game) override;
    void leaveState(state::StateBasedGame& game) override;

    // Stores the rank and score and shows them.
    void updateMessage(int rank, int score);

    // From the post's thread: queued for the display thread.
    void reportLine(const std::string& line) override;
    void failed() override;

    // What the screen shows and holds, for tests.
    const std::string& getMessage() const { return message; }
    const std::string& getMessage2() const { return message2; }
    int getRank() const { return rank; }
    int getScore() const { return score; }
    int getRankTimer() const { return rankTimer; }
    int getScoreTimer() const { return scoreTimer; }
    int getSelected() const { return selected; }
    int getLastView() const { return lastView; }
    bool isPosting() const { return connection && connection->isRunning(); }
    // The time-outs and answer limit of the following posts (tests shorten them).
    void setPostLimits(const platform::HttpLimits& limits) { postLimits = limits; }
    void setThud(sound::Sound* replacement) { thud = replacement; }

    // A whole decimal int: an optional minus sign and digits, within 32 bits.
    static std::optional<int> parseWhole(const std::string& line);

private:
    // One item of the answer handed over by the post's thread: a line, or the failure.
    struct Reported {
        std::optional<std::string> line;
    };
    // Which line of the answer the screen waits for.
    enum class Awaiting { Nothing, Score, Rank };

    void selectOption(state::StateBasedGame& game);
    void submit();
    void viewTimes();
    void applyReported();
    void applyLine(const std::string& line);
    void showFailure();
    void showNoServer();
    void showPrompt();

    // The three choices with their captions and areas, and the group "besttimes".
    ScreenForm form;
    render::Texture* title = nullptr;
    int selected = kNone;
    int rank = -1;
    int score = -1;
    std::string message;
    std::string message2;
    int lastView = 0;
    int rankTimer = 0;
    int scoreTimer = 0;
    sound::Sound* thud = nullptr;

    Awaiting awaiting = Awaiting::Nothing;
    // The score line of the answer under way: an entry to the screen between the two
    // lines shows the stored values again, which must not take its place.
    int answeredScore = 0;
    platform::HttpLimits postLimits;
    std::mutex reportedMutex;
    std::deque<Reported> reported;
    // Last: it goes first, cancelling and joining its thread while the queue still exists.
    std::unique_ptr<PostConnection> connection;
};

}  // namespace lumenfell::marbolix
