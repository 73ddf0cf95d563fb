/*
 * Exercises HttpPost against a small server on the loopback address. The server records the
 * requests it receives and answers as told: with a status and body, with silence, or by hanging
 * up. Most tests perform the post through failureOf, which turns an IoError into its message, and
 * then look at that text and at what the server recorded.
 */
#include "platform/HttpPost.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "support/LoopbackHttpServer.h"
#include "util/Errors.h"

namespace lumenfell::platform {
namespace {

using test::LoopbackHttpServer;
using namespace std::chrono_literals;

// Quick enough for tests, long enough for a loaded machine to connect.
HttpLimits shortLimits() {
    HttpLimits limits;
    limits.connect = 5000ms;
    limits.total = 700ms;
    return limits;
}

// Gives an empty string when the post succeeds, so callers compare with "" to tell the two
// outcomes apart. Exceptions of other types pass through and fail the test.
std::string failureOf(HttpPost& post) {
    try {
        post.perform();
    } catch (const util::IoError& failure) {
        return failure.what();
    }
    return "";
}

TEST(HttpPost, SendsTheCallersFieldsAndBodyAndOnlyHostAndLengthBesides) {
    LoopbackHttpServer server({200, "thanks\n"});
    HttpPost post(server.address() + "/submittimes.php",
                  {{"Cache-Control", "no-cache"}, {"Pragma", "no-cache"}, {"X-Test", "1"}},
                  "a=1&b=2&\r\n");
    EXPECT_EQ(post.perform(), "thanks\n");

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1U);
    const auto& request = requests[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/submittimes.php");
    EXPECT_EQ(request.body, "a=1&b=2&\r\n");
    std::vector<std::string> names;
    for (const auto& [name, value] : request.fields) {
        names.push_back(name);
    }
    // Comparing the whole list, in order, also proves that no field such as User-Agent or Accept
    // was added on the way.
    EXPECT_EQ(names, (std::vector<std::string>{"Host", "Cache-Control", "Pragma", "X-Test",
                                               "Content-Length"}));
    EXPECT_EQ(request.field("Host"), "127.0.0.1:" + std::to_string(server.port()));
    // Eight characters of form data plus CR and LF make 10.
    EXPECT_EQ(request.field("Content-Length"), "10");
}

TEST(HttpPost, StatusesFrom400AreFailuresAndBelowAreAnswers) {
    LoopbackHttpServer server;
    // 399 and 400 sit on either side of the boundary. 204 shows that a success other than 200
    // counts as an answer too.
    for (const int status : {200, 204, 399, 400, 404, 500, 503}) {
        server.setReply({status, "body"});
        HttpPost post(server.address() + "/x", {}, "");
        const std::string failure = failureOf(post);
        if (status >= 400) {
            EXPECT_NE(failure.find("HTTP response code: " + std::to_string(status)),
                      std::string::npos)
                << failure;
        } else {
            EXPECT_EQ(failure, "") << status;
        }
    }
}

TEST(HttpPost, AnAnswerUpToTheLimitArrivesWholeAndOneByteMoreFails) {
    LoopbackHttpServer server;
    HttpLimits limits;
    // 64 * 1024 is 65536, the number the failure message has to quote.
    limits.maxAnswerBytes = 64 * 1024;

    const std::string full(64 * 1024, 'x');
    server.setReply({200, full});
    HttpPost fits(server.address() + "/", {}, "", limits);
    EXPECT_EQ(fits.perform(), full);

    server.setReply({200, full + "x"});
    HttpPost over(server.address() + "/", {}, "", limits);
    EXPECT_NE(failureOf(over).find("larger than 65536 bytes"), std::string::npos);
}

TEST(HttpPost, NoServerAServerThatNeverAnswersAndOneThatHangsUpAreFailures) {
    const std::string refused =
        "http://127.0.0.1:" + std::to_string(LoopbackHttpServer::closedPort()) + "/";
    HttpPost toNobody(refused, {}, "", shortLimits());
    // Nothing listens on that port, so the connection itself is turned down and no time limit is
    // involved.
    EXPECT_NE(failureOf(toNobody).find("failed: "), std::string::npos);

    LoopbackHttpServer silent({200, "", LoopbackHttpServer::Behaviour::Silent});
    HttpPost waiting(silent.address() + "/", {}, "", shortLimits());
    // The connection succeeds here, so it is the total limit of 700 ms that ends the wait.
    const std::string timedOut = failureOf(waiting);
    // The first letter is left out so that both "Timed out" and "timed out" match.
    EXPECT_NE(timedOut.find("imed out"), std::string::npos) << timedOut;

    LoopbackHttpServer hangup({200, "", LoopbackHttpServer::Behaviour::Hangup});
    HttpPost cut(hangup.address() + "/", {}, "", shortLimits());
    EXPECT_NE(failureOf(cut), "");
}

TEST(HttpPost, OnlyHttpAddressesAndWellFormedFieldsAreSent) {
    LoopbackHttpServer server({200, "ok"});
    const std::string port = std::to_string(server.port());
    for (const std::string& url :
         std::vector<std::string>{"file:///etc/passwd", "ftp://127.0.0.1:" + port + "/",
                                  "not an address", "gopher://127.0.0.1:" + port + "/"}) {
        HttpPost post(url, {}, "");
        EXPECT_NE(failureOf(post), "") << url;
    }
    // A line break in a name or value would begin a header line of its own, and an empty name
    // makes no field at all. Each must fail before anything is sent, which the empty request list
    // at the end confirms.
    for (const HttpField& field :
         {HttpField{"X-A", "1\r\nX-Injected: 2"}, HttpField{"X-B\nX-C", "1"}, HttpField{"", "1"}}) {
        HttpPost post(server.address() + "/", {field}, "");
        EXPECT_NE(failureOf(post).find("malformed header field"), std::string::npos);
    }
    EXPECT_TRUE(server.requests().empty());
}

TEST(HttpPost, CancelEndsAWaitingExchangeAtOnce) {
    LoopbackHttpServer silent({200, "", LoopbackHttpServer::Behaviour::Silent});
    // Limits far beyond the test's own time-out: only the cancel can end it.
    HttpLimits patient;
    patient.total = std::chrono::hours(1);
    HttpPost post(silent.address() + "/", {}, "", patient);
    std::string failure;
    std::thread exchange([&] { failure = failureOf(post); });
    // Waiting until the server has the request makes sure that the cancel meets an exchange
    // already under way and not one yet to start.
    ASSERT_TRUE(silent.waitForRequests(1, 10s));
    post.cancel();
    // The other thread writes the message, so it may be read only after the join.
    exchange.join();
    EXPECT_NE(failure.find("cancelled"), std::string::npos) << failure;

    // A cancelled post sends nothing more.
    LoopbackHttpServer server({200, "ok"});
    HttpPost later(server.address() + "/", {}, "");
    // The cancel comes before perform and must be remembered until then.
    later.cancel();
    EXPECT_NE(failureOf(later).find("cancelled"), std::string::npos);
    EXPECT_TRUE(server.requests().empty());
}

}  // namespace
}  // namespace lumenfell::platform
