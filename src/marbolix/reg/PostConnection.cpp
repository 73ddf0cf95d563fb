/*
 * Sends a form body over HTTP on a worker thread and passes the answer to a listener line by line.
 * addAttribute builds the body, post() starts the thread, and postImpl performs the exchange and
 * reports the result. The thread reads the body without a lock, so the fields must be complete
 * before post(). `running` refuses overlapping posts, while `abandoned` and the mutex-guarded
 * `request` let the destructor stop an exchange.
 */
#include "marbolix/reg/PostConnection.h"

#include <system_error>

#include "marbolix/reg/PostListener.h"
#include "util/Errors.h"
#include "util/Log.h"

namespace lumenfell::marbolix {

PostConnection::PostConnection(std::string url, PostListener& listener)
    : url(std::move(url)), listener(listener) {}

PostConnection::~PostConnection() {
    // Set before the lock is taken: a thread that has registered its request gets it cancelled
    // here, and one that has not yet registered sees the flag under the same lock and returns
    // without sending.
    abandoned = true;
    {
        const std::lock_guard lock(requestMutex);
        if (request != nullptr) {
            request->cancel();
        }
    }
    if (thread.joinable()) {
        thread.join();
    }
}

const std::vector<platform::HttpField>& PostConnection::requestFields() {
    static const std::vector<platform::HttpField> fields = {
        {"Cache-Control", "no-cache"},
        {"Pragma", "no-cache"},
        {"Content-Type", "application/x-www-form-urlencoded"},
    };
    return fields;
}

std::string PostConnection::encode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Works byte by byte and unsigned, so the shift below cannot give a negative index. "a
        // b&c" becomes "a+b%26c", and the two UTF-8 bytes C3 A9 become "%C3%A9".
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                           (byte >= '0' && byte <= '9') || byte == '*' || byte == '-' ||
                           byte == '.' || byte == '_';
        if (plain) {
            out += c;
        } else if (byte == ' ') {
            out += '+';
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        }
    }
    return out;
}

void PostConnection::addAttribute(std::string_view name, std::string_view value) {
    attributes += encode(name);
    attributes += '=';
    attributes += encode(value);
    attributes += '&';
}

// "a\r\n\r\nb" gives "a", "" and "b": empty lines are kept and CR LF counts once. A final line end
// adds no extra line, and an empty answer gives none.
std::vector<std::string> PostConnection::splitLines(std::string_view answer) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < answer.size()) {
        const std::size_t end = answer.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(answer.substr(start));
            break;
        }
        lines.emplace_back(answer.substr(start, end - start));
        start = end + 1;
        if (answer[end] == '\r' && start < answer.size() && answer[start] == '\n') {
            ++start;
        }
    }
    return lines;
}

bool PostConnection::post() {
    if (running) {
        return false;
    }
    // A finished thread stays joinable until joined, and assigning over a joinable std::thread
    // ends the program.
    if (thread.joinable()) {
        thread.join();
    }
    // Set before the thread starts, or a quick exchange could clear the flag first and leave it
    // stuck at true.
    running = true;
    try {
        thread = std::thread([this] {
            postImpl();
            running = false;
        });
    } catch (const std::system_error& failure) {
        running = false;
        util::Log::log(failure);
        // With no thread to report from, the listener is told on the caller's thread, and post()
        // still returns true.
        listener.failed();
    }
    return true;
}

void PostConnection::postImpl() {
    bool failure = false;
    try {
        platform::HttpPost http(url, requestFields(), attributes + "\r\n", limits);
        // Lets the destructor cancel the transfer; forgotten before `http` goes.
        struct Registration {
            PostConnection& owner;
            ~Registration() {
                const std::lock_guard lock(owner.requestMutex);
                owner.request = nullptr;
            }
        };
        {
            const std::lock_guard lock(requestMutex);
            if (abandoned) {
                return;
            }
            request = &http;
        }
        // Declared after `http`, so it is destroyed first on return or throw, and outside the
        // locked block, because its destructor takes the same mutex.
        const Registration registration{*this};

        const std::vector<std::string> lines = splitLines(http.perform());
        for (const std::string& line : lines) {
            if (abandoned) {
                return;
            }
            listener.reportLine(line);
        }
        if (lines.empty()) {
            throw util::IoError("Empty answer from " + url);
        }
        // The lines have already been reported, so on a refusal the listener hears its text first
        // and failed() afterwards.
        if (lines.front().starts_with("failed")) {
            throw util::IoError(url + " refused the post: " + lines.front());
        }
    } catch (const std::exception& cause) {
        if (abandoned) {
            return;
        }
        util::Log::log(cause);
        failure = true;
    } catch (...) {
        if (abandoned) {
            return;
        }
        util::Log::log("Post to " + url + " failed: unknown failure");
        failure = true;
    }
    if (failure && !abandoned) {
        // An exception leaving the worker thread would end the program, so one thrown by the
        // listener is logged instead.
        try {
            listener.failed();
        } catch (const std::exception& cause) {
            util::Log::log(cause);
        }
    }
}

}  // namespace lumenfell::marbolix
