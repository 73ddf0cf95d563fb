#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/HttpPost.h"

namespace lumenfell::marbolix {

class PostListener;

// A web form sent by HTTP POST on a thread of its own; every line of the answer, and any
// failure, goes to the listener. Built, filled and posted once.
class PostConnection {
public:
    // `listener` must outlive the connection.
    PostConnection(std::string url, PostListener& listener);
    // Cancels an exchange under way (its listener hears nothing more) and waits for its
    // thread, so nothing the thread uses goes away under it.
    ~PostConnection();
    PostConnection(const PostConnection&) = delete;
    PostConnection& operator=(const PostConnection&) = delete;

    // Appends name=value& to the body, both form-encoded: a name or value holding "&"
    // or "=" stays one field.
    void addAttribute(std::string_view name, std::string_view value);
    const std::string& getAttributes() const { return attributes; }

    // Starts the exchange on a new thread and returns at once; false (and nothing sent)
    // while this connection's exchange is still under way.
    bool post();
    // True from post() until the exchange's last listener call has returned.
    bool isRunning() const { return running.load(); }
    // The exchange on the calling thread.
    void postImpl();

    // The exchange's time-outs and answer limit (tests shorten them).
    void setLimits(const platform::HttpLimits& value) { limits = value; }

    // The fields of the score server's request, in order.
    static const std::vector<platform::HttpField>& requestFields();
    // One name or value as application/x-www-form-urlencoded writes it.
    static std::string encode(std::string_view text);
    // The answer's lines: LF, CR LF and CR each end one; a last line needs no end.
    static std::vector<std::string> splitLines(std::string_view answer);

private:
    std::string url;
    std::string attributes;
    PostListener& listener;
    platform::HttpLimits limits;

    std::atomic<bool> running{false};
    std::atomic<bool> abandoned{false};
    std::mutex requestMutex;
    platform::HttpPost* request = nullptr;
    std::thread thread;
};

}  // namespace lumenfell::marbolix
