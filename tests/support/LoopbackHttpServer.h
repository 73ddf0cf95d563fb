#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace lumenfell::test {

// A small HTTP server on 127.0.0.1, on a port the system picks, for as long as the object
// lives. It takes one connection at a time, records each request whole and answers with
// what the test set, then closes the connection.
class LoopbackHttpServer {
public:
    struct Request {
        std::string method;
        std::string target;
        // Header fields as sent, in order, names as written.
        std::vector<std::pair<std::string, std::string>> fields;
        std::string body;

        // The value of the first field of that name (any case), or empty.
        std::string field(const std::string& name) const;
    };

    enum class Behaviour {
        Answer,  // the status and body below
        Silent,  // reads the request and never answers (the connection stays open)
        Hangup,  // reads the request and closes the connection without a word
    };

    struct Reply {
        int status = 200;
        std::string body;
        Behaviour behaviour = Behaviour::Answer;
    };

    // Answers 200 with an empty body until told otherwise.
    LoopbackHttpServer();
    explicit LoopbackHttpServer(Reply reply);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:<port>".
    std::string address() const;

    // What the following requests get.
    void setReply(Reply reply);
    std::vector<Request> requests() const;
    // Waits until that many requests have come in; false when the time runs out first.
    bool waitForRequests(std::size_t count, std::chrono::milliseconds limit) const;

    // A loopback port that nothing listens on as the call returns.
    static int closedPort();

private:
    void serve();
    void handle(int connection);

    int listener_ = -1;
    int stopPipe_[2] = {-1, -1};
    int port_ = 0;
    mutable std::mutex mutex_;
    mutable std::condition_variable arrived_;
    Reply reply_;
    std::vector<Request> requests_;
    std::vector<int> silent_;
    std::thread thread_;
};

}  // namespace lumenfell::test
