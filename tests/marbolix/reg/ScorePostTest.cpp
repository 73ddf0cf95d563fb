#include "marbolix/reg/ScorePost.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "marbolix/reg/PostConnection.h"
#include "marbolix/reg/ScoreFixtures.h"
#include "support/LoopbackHttpServer.h"

namespace lumenfell::marbolix {
namespace {

using lumenfell::test::LoopbackHttpServer;
using test::putLevel;
using test::putTemplate;
using test::RecordingListener;

class ScorePostTest : public test::ScoreTest {};

TEST_F(ScorePostTest, TheRequestCarriesEachTimedLevelInPlaceOrderAndTheNameEncoded) {
    putLevel(2, 5, 3, 99'999);
    putLevel(0, 0, 1, 12'345);
    putLevel(0, 1, 2);          // never finished
    putLevel(9, 19, 4, 1);      // the last place of the last row
    putLevel(3, 0, 2, 70'000);  // a bonus level, not there without its 20 stars
    putLevel(4, 4, 5, 8000);    // finished, then the level changed:
    putTemplate(4, 4, 6);       // the time of version 5 no longer counts
    Configuration::prefs().putLong("maps/level-1-1.svg/best", 5000);  // no such level
    Configuration::prefs().putString("webname", "Ann & Bob=1st");

    LoopbackHttpServer server({200, "1234\n0\n"});
    RecordingListener listener;
    PostConnection post(server.address() + "/submittimes.php", listener);
    ScorePost::addFields(post);
    post.postImpl();

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1U);
    const auto& request = requests[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/submittimes.php");
    // Check values (t M(x, y) + A) V worked out apart from the game.
    EXPECT_EQ(request.body,
              "b0-0=113245918&v0-0=1&"
              "b2-5=2014802909823&v2-5=3&"
              "b9-19=164523256&v9-19=4&"
              "webname=Ann+%26+Bob%3D1st&\r\n");
    const std::vector<std::pair<std::string, std::string>> fields = {
        {"Host", "127.0.0.1:" + std::to_string(server.port())},
        {"Cache-Control", "no-cache"},
        {"Pragma", "no-cache"},
        {"Content-Type", "application/x-www-form-urlencoded"},
        {"Content-Length", std::to_string(request.body.size())},
    };
    EXPECT_EQ(request.fields, fields);
    EXPECT_EQ(listener.heard(), (std::vector<std::string>{"line 1234", "line 0"}));

    // Once the bonus level is there, its time goes in its place.
    MapStore::override();
    RecordingListener again;
    PostConnection second("http://127.0.0.1:1/submittimes.php", again);
    ScorePost::addFields(second);
    EXPECT_EQ(second.getAttributes(),
              "b0-0=113245918&v0-0=1&b2-5=2014802909823&v2-5=3&b3-0=45125811726&v3-0=2&"
              "b9-19=164523256&v9-19=4&webname=Ann+%26+Bob%3D1st&");
}

TEST_F(ScorePostTest, WithNothingFinishedOnlyTheBoardNameGoes) {
    putLevel(0, 0, 1);
    RecordingListener listener;
    PostConnection post("http://127.0.0.1:1/submittimes.php", listener);
    ScorePost::addFields(post);
    EXPECT_EQ(post.getAttributes(), "webname=&");
}

TEST_F(ScorePostTest, CheckValuesWrapAroundAsIn64BitTwosComplement) {
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    struct Case {
        std::int64_t millis;
        int x, y;
        std::int32_t version;
        std::int64_t value;
    };
    // Values from arbitrary-precision arithmetic reduced modulo 2 to the 64.
    for (const Case& c :
         {Case{12'345, 0, 0, 1, 113'245'918},
          Case{9'007'199'254'740'993, 9, 19, 7, -6'620'291'451'946'713'422},
          Case{5000, 4, 2, -3, -45'440'252'589},
          Case{kMax, 9, 19, std::numeric_limits<std::int32_t>::max(), 9'201'555'561'506'341'872}}) {
        EXPECT_EQ(ScorePost::checkValue(c.millis, c.x, c.y, c.version), c.value)
            << c.millis << " at " << c.x << "-" << c.y << " v" << c.version;
    }
}

TEST_F(ScorePostTest, OnlyAnHttpAddressOfAHostIsKept) {
    struct Case {
        std::string text;
        std::string kept;  // empty: refused
    };
    for (const Case& c : {
             Case{"http://127.0.0.1:8080", "http://127.0.0.1:8080"},
             Case{"HTTPS://Scores.Example.org/", "https://scores.example.org"},
             Case{"http://[::1]:9000", "http://[::1]:9000"},
             Case{"http://localhost", "http://localhost"},
             Case{"http://host:65535", "http://host:65535"},
             Case{"", ""},
             Case{"scores.example.org", ""},
             Case{"ftp://scores.example.org", ""},
             Case{"file:///etc/passwd", ""},
             Case{"http://", ""},
             Case{"http://host:0", ""},
             Case{"http://host:65536", ""},
             Case{"http://host:", ""},
             Case{"http://host/scores", ""},
             Case{"http://host?x=1", ""},
             Case{"http://host#top", ""},
             Case{"http://user:secret@host", ""},
             Case{"http://ho st", ""},
             Case{"http://-host", ""},
             Case{"http://[::1", ""},
             Case{"http://[zz]:80", ""},
         }) {
        EXPECT_EQ(ScorePost::normaliseAddress(c.text).value_or(""), c.kept) << c.text;
    }
}

TEST_F(ScorePostTest, TheTwoPagesFollowTheStoredAddressAndNoneWithoutOne) {
    EXPECT_EQ(ScorePost::submitUrl(), "");
    EXPECT_EQ(ScorePost::viewUrl(), "");
    Configuration::prefs().putString("server", "http://127.0.0.1:8080");
    EXPECT_EQ(ScorePost::submitUrl(), "http://127.0.0.1:8080/submittimes.php");
    EXPECT_EQ(ScorePost::viewUrl(), "http://127.0.0.1:8080/besttimes.php");
    // An address edited by hand into something else counts as none.
    Configuration::prefs().putString("server", "file:///etc/passwd");
    EXPECT_EQ(ScorePost::submitUrl(), "");
}

}  // namespace
}  // namespace lumenfell::marbolix
