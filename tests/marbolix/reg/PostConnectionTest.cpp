#include "marbolix/reg/PostConnection.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "marbolix/reg/ScoreFixtures.h"
#include "support/LoopbackHttpServer.h"

namespace lumenfell::marbolix {
namespace {

using lumenfell::test::LoopbackHttpServer;
using test::RecordingListener;
using namespace std::chrono_literals;
using Lines = std::vector<std::string>;

platform::HttpLimits shortLimits() {
    platform::HttpLimits limits;
    limits.connect = 5000ms;
    limits.total = 700ms;
    return limits;
}

// Polls until the connection's thread is through; false when that takes too long.
bool finishes(const PostConnection& post) {
    for (int i = 0; i < 1000 && post.isRunning(); ++i) {
        std::this_thread::sleep_for(10ms);
    }
    return !post.isRunning();
}

TEST(PostConnection, NamesAndValuesAreFormEncoded) {
    struct Case {
        std::string text, encoded;
    };
    for (const Case& c : {Case{"", ""}, Case{"Abz09*-._", "Abz09*-._"}, Case{"a b", "a+b"},
                          Case{"a&b=c", "a%26b%3Dc"}, Case{"1+1%", "1%2B1%25"},
                          Case{"\r\n~/?#", "%0D%0A%7E%2F%3F%23"}, Case{"\xC3\xA9", "%C3%A9"}}) {
        EXPECT_EQ(PostConnection::encode(c.text), c.encoded) << c.text;
    }

    RecordingListener listener;
    PostConnection post("http://127.0.0.1:1/", listener);
    EXPECT_EQ(post.getAttributes(), "");
    // A name holding "&" and "=" cannot add a field of its own choosing.
    post.addAttribute("webname", "me&b0-0=1");
    post.addAttribute("b 1", "2");
    EXPECT_EQ(post.getAttributes(), "webname=me%26b0-0%3D1&b+1=2&");
}

TEST(PostConnection, LinesEndAtLfCrLfOrCrAndALastLineNeedsNoEnd) {
    struct Case {
        std::string answer;
        Lines lines;
    };
    for (const Case& c :
         {Case{"", {}}, Case{"\n", {""}}, Case{"\r\n", {""}}, Case{"\r", {""}}, Case{"12", {"12"}},
          Case{"12\n3", {"12", "3"}}, Case{"12\r\n3\r\n", {"12", "3"}},
          Case{"12\r3\r", {"12", "3"}}, Case{"a\r\r\nb\n\nc", {"a", "", "b", "", "c"}}}) {
        EXPECT_EQ(PostConnection::splitLines(c.answer), c.lines) << c.answer;
    }
}

TEST(PostConnection, EveryLineOfTheAnswerReachesTheListenerInOrder) {
    LoopbackHttpServer server({200, "1234\r\n0\rthird\nfourth"});
    RecordingListener listener;
    PostConnection post(server.address() + "/submittimes.php", listener);
    post.addAttribute("webname", "me");
    post.postImpl();
    EXPECT_EQ(listener.heard(), (Lines{"line 1234", "line 0", "line third", "line fourth"}));
    ASSERT_EQ(server.requests().size(), 1U);
    EXPECT_EQ(server.requests()[0].body, "webname=me&\r\n");
}

TEST(PostConnection, EachFailureReachesTheListenerOnceAfterTheLinesAndIsLogged) {
    struct Case {
        std::string name;
        LoopbackHttpServer::Reply reply;
        Lines heard;
        std::string logged;
    };
    const Case cases[] = {
        {"HTTP 500", {500, "1234\n0\n"}, {"failed"}, "HTTP response code: 500"},
        {"refusal",
         {200, "failed: bad check\nmore\n"},
         {"line failed: bad check", "line more", "failed"},
         "refused the post: failed"},
        {"empty answer", {200, ""}, {"failed"}, "Empty answer from"},
        {"oversized answer", {200, std::string(64 * 1024 + 1, '7')}, {"failed"}, "larger than"},
        {"silent server", {200, "", LoopbackHttpServer::Behaviour::Silent}, {"failed"}, "imed out"},
        {"hang-up", {200, "", LoopbackHttpServer::Behaviour::Hangup}, {"failed"}, "failed: "},
    };
    for (const Case& c : cases) {
        LoopbackHttpServer server(c.reply);
        RecordingListener listener;
        PostConnection post(server.address() + "/submittimes.php", listener);
        post.setLimits(shortLimits());
        ::testing::internal::CaptureStderr();
        post.postImpl();
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(listener.heard(), c.heard) << c.name;
        EXPECT_NE(log.find(c.logged), std::string::npos) << c.name << ": " << log;
    }

    // No server at all, and an address the client cannot use.
    for (const std::string& url :
         {"http://127.0.0.1:" + std::to_string(LoopbackHttpServer::closedPort()) + "/",
          std::string("no address")}) {
        RecordingListener listener;
        PostConnection post(url, listener);
        post.setLimits(shortLimits());
        ::testing::internal::CaptureStderr();
        post.postImpl();
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(listener.heard(), Lines{"failed"}) << url;
        EXPECT_NE(log.find("POST to " + url), std::string::npos) << log;
    }
}

TEST(PostConnection, PostRunsOnItsOwnThreadOneExchangeAtATime) {
    LoopbackHttpServer server({200, "", LoopbackHttpServer::Behaviour::Silent});
    RecordingListener listener;
    PostConnection post(server.address() + "/submittimes.php", listener);
    post.setLimits(shortLimits());
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(post.post());
    ASSERT_TRUE(server.waitForRequests(1, 10s));
    EXPECT_TRUE(post.isRunning());
    EXPECT_FALSE(post.post()) << "a second exchange while the first is under way";
    ASSERT_TRUE(finishes(post));
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(listener.heard(), Lines{"failed"});
    EXPECT_EQ(server.requests().size(), 1U);

    // Once through, the same form may go again.
    server.setReply({200, "5\n6\n"});
    ASSERT_TRUE(post.post());
    ASSERT_TRUE(finishes(post));
    EXPECT_EQ(listener.heard(), (Lines{"failed", "line 5", "line 6"}));
    EXPECT_EQ(server.requests().size(), 2U);
}

TEST(PostConnection, DestroyingAConnectionMidExchangeStopsItAndTellsNobody) {
    LoopbackHttpServer server({200, "", LoopbackHttpServer::Behaviour::Silent});
    RecordingListener listener;
    {
        PostConnection post(server.address() + "/submittimes.php", listener);
        // Only the cancel can end this exchange before the test's own time-out.
        platform::HttpLimits patient;
        patient.total = std::chrono::hours(1);
        post.setLimits(patient);
        ASSERT_TRUE(post.post());
        ASSERT_TRUE(server.waitForRequests(1, 10s));
    }
    EXPECT_TRUE(listener.heard().empty());
}

}  // namespace
}  // namespace lumenfell::marbolix
