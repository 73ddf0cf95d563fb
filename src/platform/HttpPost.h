#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

namespace lumenfell::platform {

// How long one exchange may take and how much it may bring back.
struct HttpLimits {
    std::chrono::milliseconds connect{10'000};
    std::chrono::milliseconds total{30'000};
    std::size_t maxAnswerBytes = 64 * 1024;
};

struct HttpField {
    std::string name;
    std::string value;
};

// One HTTP POST of a text body over http or https, made on the calling thread. The
// client adds the host and the body's length to the caller's header fields and nothing
// else; it follows no redirect and keeps no cache.
class HttpPost {
public:
    HttpPost(std::string url, std::vector<HttpField> fields, std::string body,
             HttpLimits limits = {});
    ~HttpPost();
    HttpPost(const HttpPost&) = delete;
    HttpPost& operator=(const HttpPost&) = delete;

    // Sends the request and answers the answer's body. Throws util::IoError naming the
    // cause: a malformed address or header field, no connection, a time-out, an error
    // while sending or reading, an answer larger than the limit, a status of 400 or
    // above, or cancel(). Once per object.
    std::string perform();

    // From any thread: a perform() under way, or the next one, fails at once.
    void cancel();
    bool isCancelled() const { return cancelled_.load(); }

private:
    std::string url_;
    std::vector<HttpField> fields_;
    std::string body_;
    HttpLimits limits_;
    std::atomic<bool> cancelled_{false};
    // The transfer's multi handle, kept so that cancel() can wake its wait.
    std::mutex wakeMutex_;
    void* multi_ = nullptr;
};

}  // namespace lumenfell::platform
