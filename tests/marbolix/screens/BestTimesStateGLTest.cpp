#include "marbolix/screens/BestTimesState.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "marbolix/Configuration.h"
#include "marbolix/reg/ScoreFixtures.h"
#include "marbolix/screens/MenuState.h"
#include "marbolix/screens/ScreenTestSupport.h"
#include "platform/Input.h"
#include "support/FakeBrowser.h"
#include "support/LoopbackHttpServer.h"

namespace lumenfell::marbolix {
namespace {

using lumenfell::test::LoopbackHttpServer;
using platform::Input;
using namespace std::chrono_literals;
using Texts = std::vector<std::string>;

// The middle of each choice's area.
struct Point {
    float x, y;
};
constexpr Point kView{300.0F, 380.0F};
constexpr Point kUpdate{300.0F, 450.0F};
constexpr Point kBack{300.0F, 565.0F};

class BestTimesTest : public lumenfell::test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        screen.init(game);
        screen.setThud(&thud);
        platform::HttpLimits limits;
        limits.total = 700ms;
        screen.setPostLimits(limits);
    }

    void frame(int delta = 10) { screen.update(game, delta); }
    void enter() {
        screen.enterState(game);
        takeSounds();
    }
    void useServer(const LoopbackHttpServer& server) {
        Configuration::prefs().putString("server", server.address());
    }
    // Chooses with a press that one update sees; the release comes in a later update of
    // no time, once the post started by the press (if any) is through, so the answer is
    // applied with the timers untouched.
    void choose(Point p, int button = 0) {
        pointAt(p.x, p.y);
        frame();
        Input::pressMouseButton(button);
        Input::poll();
        frame();
        for (int i = 0; i < 1000 && screen.isPosting(); ++i) {
            std::this_thread::sleep_for(5ms);
        }
        Input::releaseMouseButton(button);
        Input::poll();
        frame(0);
    }
    Texts texts() const { return {screen.getMessage(), screen.getMessage2()}; }
    // The rank and score as the next start reads them.
    std::pair<float, float> stored() {
        Configuration::openAt(settings.path());
        return {Configuration::getGlobalValue("rank", -1.0F),
                Configuration::getGlobalValue("score", 0.0F)};
    }

    marbolix::test::EmptyLevelStore levels;
    lumenfell::test::RecordingSound thud{"thud", sounds};
    BestTimesState screen{window.get()};
};

const Texts kPrompt{"Select Update Times to get", "your world wide ranking!"};
const Texts kFailure{"Unable to contact servers", "Try again later"};
const Texts kNoServer{"No score server set", "Start the game with --server URL"};

TEST_F(BestTimesTest, AFirstVisitPromptsAndAStoredRankShowsAtOnce) {
    enter();
    EXPECT_EQ(texts(), kPrompt);
    EXPECT_LT(screen.getRankTimer(), 0);
    EXPECT_LT(screen.getScoreTimer(), 0);

    Configuration::setGlobalValue("rank", 12.0F);
    Configuration::setGlobalValue("score", 3456.0F);
    enter();
    EXPECT_EQ(texts(), (Texts{"Your Online Rank: #12", "Your Online Score: 3456"}));
}

TEST_F(BestTimesTest, AnAnswerIsStoredThenRevealedLineByLineWithAThudEach) {
    marbolix::test::putLevel(0, 0, 2, 41'000);
    Configuration::prefs().putString("webname", "Ann & Bob");
    LoopbackHttpServer server({200, "1234\n0\n"});
    useServer(server);
    enter();

    choose(kUpdate);
    ASSERT_EQ(server.requests().size(), 1U);
    EXPECT_EQ(server.requests()[0].target, "/submittimes.php");
    EXPECT_EQ(server.requests()[0].body, "b0-0=680329726&v0-0=2&webname=Ann+%26+Bob&\r\n");
    EXPECT_EQ(stored(), std::make_pair(1.0F, 1234.0F));
    EXPECT_EQ(texts(), (Texts{"Your Online Rank: #1", "Your Online Score: 1234"}));
    EXPECT_EQ(takeSounds(), (Texts{"over", "select"}));

    // Both lines hidden; the first from the first update after 500 ms, the second after
    // 1400 ms.
    EXPECT_EQ(screen.getRankTimer(), 500);
    EXPECT_EQ(screen.getScoreTimer(), 1400);
    frame(500);
    EXPECT_EQ(screen.getRankTimer(), 0) << "0 is not below 0: still hidden";
    EXPECT_TRUE(takeSounds().empty());
    frame(1);
    EXPECT_LT(screen.getRankTimer(), 0);
    EXPECT_EQ(takeSounds(), Texts{"thud"});
    frame(898);
    EXPECT_EQ(screen.getScoreTimer(), 1);
    frame(2);
    EXPECT_EQ(takeSounds(), Texts{"thud"});
    EXPECT_EQ(thud.plays,
              (std::vector<lumenfell::test::RecordingSound::Play>{{1.0F, 1.0F}, {1.0F, 1.0F}}));

    // Leaving mid-reveal and coming back shows both lines at once.
    choose(kUpdate);
    frame(100);
    screen.leaveState(game);
    enter();
    EXPECT_LT(screen.getRankTimer(), 0);
    EXPECT_LT(screen.getScoreTimer(), 0);
    EXPECT_EQ(texts(), (Texts{"Your Online Rank: #1", "Your Online Score: 1234"}));
}

TEST_F(BestTimesTest, EveryLineEndReadsTheSameAnswer) {
    LoopbackHttpServer server;
    useServer(server);
    enter();
    for (const std::string answer :
         {"77\n4\n", "77\r\n4\r\n", "77\r4\r", "77\n4", "77\n4\nmore\n"}) {
        server.setReply({200, answer});
        choose(kUpdate);
        EXPECT_EQ(texts(), (Texts{"Your Online Rank: #5", "Your Online Score: 77"})) << answer;
        frame(2000);
    }
}

TEST_F(BestTimesTest, EachFailureShowsTheFailureTextsLogsItsCauseAndStoresNothing) {
    struct Case {
        std::string name;
        LoopbackHttpServer::Reply reply;
        std::string logged;
    };
    const Case cases[] = {
        {"HTTP 500", {500, "1234\n0\n"}, "HTTP response code: 500"},
        {"a server that never answers",
         {200, "", LoopbackHttpServer::Behaviour::Silent},
         "imed out"},
        {"refusal", {200, "failed\n"}, "refused the post"},
        {"empty answer", {200, ""}, "Empty answer"},
        {"oversized answer", {200, "1234\n0\n" + std::string(64 * 1024, '\n')}, "larger than"},
        {"garbage score", {200, "12ab\n0\n"}, "Not a whole number: \"12ab\""},
        // Later lines of a failed answer count for nothing.
        {"garbage then numbers", {200, "<html>\n5\n7\n"}, "Not a whole number: \"<html>\""},
        {"garbage rank", {200, "1234\n+3\n"}, "Not a whole number: \"+3\""},
        {"score beyond 32 bits", {200, "2147483648\n0\n"}, "Not a whole number"},
        {"rank without room for + 1", {200, "5\n2147483647\n"}, "Rank out of range"},
        {"nothing but CR line ends", {200, "\r\r"}, "Not a whole number: \"\""},
    };
    for (const Case& c : cases) {
        LoopbackHttpServer server(c.reply);
        useServer(server);
        Configuration::setGlobalValue("rank", 7.0F);
        Configuration::setGlobalValue("score", 99.0F);
        enter();
        ::testing::internal::CaptureStderr();
        choose(kUpdate);
        frame();
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(texts(), kFailure) << c.name;
        EXPECT_NE(log.find(c.logged), std::string::npos) << c.name << ": " << log;
        EXPECT_EQ(stored(), std::make_pair(7.0F, 99.0F)) << c.name;
    }

    // No connection at all.
    Configuration::prefs().putString(
        "server", "http://127.0.0.1:" + std::to_string(LoopbackHttpServer::closedPort()));
    enter();
    ::testing::internal::CaptureStderr();
    choose(kUpdate);
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(texts(), kFailure);
    EXPECT_NE(log.find("Failed to connect"), std::string::npos) << log;
    EXPECT_EQ(stored(), std::make_pair(7.0F, 99.0F));
}

TEST_F(BestTimesTest, WithNoServerSetBothChoicesSayHowToSetOneAndNothingIsSent) {
    Configuration::prefs().putString("server", "");
    Configuration::setGlobalValue("rank", 7.0F);
    Configuration::setGlobalValue("score", 99.0F);
    for (const Point choice : {kUpdate, kView, kView}) {
        enter();
        ::testing::internal::CaptureStderr();
        choose(choice);
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(texts(), kNoServer);
        EXPECT_NE(log.find("No score server set"), std::string::npos) << log;
        EXPECT_FALSE(screen.isPosting());
        EXPECT_EQ(stored(), std::make_pair(7.0F, 99.0F));
        EXPECT_EQ(screen.getRank(), 7) << "the rank shown stays the stored one";
    }
    // Coming back shows the stored values again.
    enter();
    EXPECT_EQ(texts(), (Texts{"Your Online Rank: #7", "Your Online Score: 99"}));
}

TEST_F(BestTimesTest, OnePostAtATime) {
    LoopbackHttpServer server({200, "", LoopbackHttpServer::Behaviour::Silent});
    useServer(server);
    // Only leaving the test can end this post.
    platform::HttpLimits patient;
    patient.total = std::chrono::hours(1);
    screen.setPostLimits(patient);
    enter();
    pointAt(kUpdate.x, kUpdate.y);
    frame();
    click(screen);
    ASSERT_TRUE(server.waitForRequests(1, 10s));
    EXPECT_TRUE(screen.isPosting());
    click(screen);
    click(screen, 1);
    // Each choice is heard; only the first one posts.
    EXPECT_EQ(takeSounds(), (Texts{"over", "select", "select", "select"}));
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(server.requests().size(), 1U);
    // Leaving the screen with the post in flight is safe; the screen going stops the post.
    screen.leaveState(game);
}

TEST_F(BestTimesTest, ADuringRevealChoiceIsHeardAndSendsNothing) {
    LoopbackHttpServer server({200, "10\n1\n"});
    useServer(server);
    enter();
    choose(kUpdate);
    ASSERT_EQ(screen.getScoreTimer(), 1400);
    takeSounds();
    choose(kUpdate);
    EXPECT_EQ(takeSounds(), Texts{"select"});
    EXPECT_EQ(server.requests().size(), 1U);
}

TEST_F(BestTimesTest, AnAnswerThatComesWhileAwayIsStoredOnTheNextEntry) {
    LoopbackHttpServer server({200, "300\n41\n"});
    useServer(server);
    enter();
    pointAt(kUpdate.x, kUpdate.y);
    frame();
    Input::pressMouseButton(0);
    Input::poll();
    frame();
    screen.leaveState(game);
    for (int i = 0; i < 1000 && screen.isPosting(); ++i) {
        std::this_thread::sleep_for(5ms);
    }
    ASSERT_EQ(server.requests().size(), 1U);
    // The answer waits while another screen is up, and is stored as the screen comes back.
    EXPECT_EQ(stored(), std::make_pair(-1.0F, 0.0F));
    enter();
    EXPECT_EQ(stored(), std::make_pair(42.0F, 300.0F));
    EXPECT_EQ(texts(), (Texts{"Your Online Rank: #42", "Your Online Score: 300"}));
    EXPECT_LT(screen.getRankTimer(), 0) << "no reveal on entry";
}

TEST_F(BestTimesTest, AnAnswerStillUnderWayWhenTheScreenComesBackIsApplied) {
    LoopbackHttpServer server({200, "", LoopbackHttpServer::Behaviour::Silent});
    useServer(server);
    platform::HttpLimits patient;
    patient.total = std::chrono::hours(1);
    screen.setPostLimits(patient);
    Configuration::setGlobalValue("rank", 9.0F);
    Configuration::setGlobalValue("score", 50.0F);
    enter();
    pointAt(kUpdate.x, kUpdate.y);
    frame();
    click(screen);
    ASSERT_TRUE(server.waitForRequests(1, 10s));
    // Away and back while the post is out: the entry shows the stored values again.
    screen.leaveState(game);
    enter();
    EXPECT_EQ(texts(), (Texts{"Your Online Rank: #9", "Your Online Score: 50"}));
    // The answer's lines as the post's thread hands them over, the first a score of -1.
    screen.reportLine("-1");
    frame();
    screen.leaveState(game);
    enter();
    screen.reportLine("0");
    frame(0);
    EXPECT_EQ(stored(), std::make_pair(1.0F, -1.0F));
    EXPECT_EQ(texts(), (Texts{"Your Online Rank: #1", "Your Online Score: -1"}));
}

TEST_F(BestTimesTest, ViewTimesOpensTheBoardAtMostOnceIn5SecondsOfScreenTime) {
    const lumenfell::test::FakeBrowser browser;
    Configuration::prefs().putString("server", "http://127.0.0.1:1001");
    enter();
    choose(kView);
    EXPECT_EQ(screen.getLastView(), 5000);
    // A different address for the blocked choice shows that it opened nothing.
    Configuration::prefs().putString("server", "http://127.0.0.1:1002");
    choose(kView);
    EXPECT_EQ(takeSounds(), (Texts{"over", "select", "select"}));
    frame(5000);
    Configuration::prefs().putString("server", "http://127.0.0.1:1003");
    choose(kView);
    const auto calls = browser.calls(2);
    ASSERT_EQ(calls.size(), 2U);
    for (const auto& call : calls) {
        ASSERT_EQ(call.size(), 1U);
        EXPECT_NE(call[0], "http://127.0.0.1:1002/besttimes.php");
    }

    // With no server nothing opens, and the block still starts.
    Configuration::prefs().putString("server", "");
    frame(5000);
    ::testing::internal::CaptureStderr();
    choose(kView);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("No score server set"),
              std::string::npos);
    EXPECT_EQ(screen.getLastView(), 5000);
}

TEST_F(BestTimesTest, BackToMenuTakesAnyMouseButton) {
    enter();
    choose(kBack, 2);
    EXPECT_EQ(game.changes, std::vector<int>{MenuState::ID});
    EXPECT_TRUE(game.whiteFades);
    EXPECT_EQ(takeSounds(), (Texts{"over", "select"}));
    // Nowhere near a choice, a press does nothing.
    pointAway();
    frame();
    click(screen);
    EXPECT_EQ(game.changes.size(), 1U);
    EXPECT_TRUE(takeSounds().empty());
}

TEST_F(BestTimesTest, TheScreenShowsTitleChoicesAndBothTextLines) {
    Configuration::setGlobalValue("rank", 3.0F);
    Configuration::setGlobalValue("score", 1234.0F);
    enter();
    pointAt(kUpdate.x, kUpdate.y);
    frame(100);
    lumenfell::test::GLContext& gl = lumenfell::test::GLContext::get();
    glClearColor(0.25F, 0.45F, 0.8F, 1.0F);
    glClear(GL_COLOR_BUFFER_BIT);
    screen.render(game, 10);
    gl.saveScreenshot((lumenfell::test::artifactDir() / "best-times.png").string());

    const std::vector<std::uint8_t> pixels = gl.readPixels();
    // Pixels of a band of the screen space that are near white, or red with little else.
    const auto count = [&](int y0, int y1, auto test) {
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = 0; x < 600; ++x) {
                const std::size_t at = static_cast<std::size_t>(((599 - y) * 600 + x) * 4);
                n += test(pixels[at], pixels[at + 1], pixels[at + 2]) ? 1 : 0;
            }
        }
        return n;
    };
    const auto white = [](int r, int g, int b) { return r > 240 && g > 240 && b > 240; };
    const auto red = [](int r, int g, int b) { return r > 150 && g < 90 && b < 90; };
    EXPECT_GT(count(10, 80, red), 500) << "the red title";
    EXPECT_GT(count(172, 204, white), 300) << "the rank line";
    EXPECT_GT(count(222, 254, white), 300) << "the score line";
}

}  // namespace
}  // namespace lumenfell::marbolix
