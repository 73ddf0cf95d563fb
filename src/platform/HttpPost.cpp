/*
 * Sends one HTTP POST through libcurl and hands back the answer's body. perform() checks the
 * header fields, sets up an easy handle and drives it by a multi handle, whose wait another thread
 * can wake. cancel() raises an atomic flag and then wakes that wait through multi_, which
 * wakeMutex_ guards. The checks after the transfer run in a fixed order, which decides the cause
 * that the util::IoError names.
 */
#include "platform/HttpPost.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

#include "util/Errors.h"
#include "util/Text.h"

namespace lumenfell::platform {

namespace {

// How often a waiting transfer looks at its cancel flag when nothing wakes it.
constexpr int kPollMillis = 1000;

// Threads that arrive during the first call wait for it to end. If it throws, the once_flag stays
// unset and the next perform() tries again.
void initialiseOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            throw util::IoError("The HTTP client could not start");
        }
    });
}

struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

struct Answer {
    std::string body;
    std::size_t limit = 0;
    bool tooLarge = false;
};

// libcurl calls this for each piece of the body as it arrives, so the limit is checked against the
// sum so far.
std::size_t collect(char* data, std::size_t size, std::size_t count, void* user) {
    auto& answer = *static_cast<Answer*>(user);
    const std::size_t bytes = size * count;
    // Subtracting cannot wrap, because body never grows past limit. With a limit of 65536 and
    // 65000 bytes held, a piece of 536 still fits and one of 537 stops the transfer.
    if (bytes > answer.limit - answer.body.size()) {
        answer.tooLarge = true;
        // Any count but the one handed in stops the transfer.
        return 0;
    }
    answer.body.append(data, bytes);
    return bytes;
}

// A line end inside a field would close its header line and start another one.
bool holdsLineEnd(const std::string& text) {
    return text.find_first_of("\r\n") != std::string::npos;
}

// curl_easy_setopt is variadic and converts nothing, so callers must pass exactly the type an
// option expects, hence the casts to long and curl_off_t.
template <typename T>
void set(CURL* easy, CURLoption option, T value) {
    if (curl_easy_setopt(easy, option, value) != CURLE_OK) {
        throw util::IoError("The HTTP client refused an option");
    }
}

}  // namespace

HttpPost::HttpPost(std::string url, std::vector<HttpField> fields, std::string body,
                   HttpLimits limits)
    : url_(std::move(url)), fields_(std::move(fields)), body_(std::move(body)), limits_(limits) {}

HttpPost::~HttpPost() = default;

void HttpPost::cancel() {
    // Raised before the lock is taken: a perform() that has not stored its handle yet finds the
    // flag in its loop. Nothing lowers it again, so later calls fail too.
    cancelled_ = true;
    // Held during the wake-up, so that perform() cannot clean up the handle meanwhile.
    const std::lock_guard lock(wakeMutex_);
    if (multi_ != nullptr) {
        curl_multi_wakeup(static_cast<CURLM*>(multi_));
    }
}

std::string HttpPost::perform() {
    initialiseOnce();
    const std::string where = "POST to " + url_;
    if (cancelled_) {
        throw util::IoError(where + " cancelled");
    }
    const std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
    if (!easy) {
        throw util::IoError(where + ": the HTTP client could not start");
    }

    // The fields in the caller's order; an empty "Expect:", "Accept:" and "Content-Type:"
    // take out what the client would add of its own.
    std::unique_ptr<curl_slist, ListDeleter> header;
    const auto append = [&](const std::string& line) {
        curl_slist* longer = curl_slist_append(header.get(), line.c_str());
        // On failure the old list is untouched and header still frees it.
        if (longer == nullptr) {
            throw util::IoError(where + ": out of memory");
        }
        // The longer list contains the old nodes, so header must let go of them first; reset()
        // alone would free what it is about to hold.
        static_cast<void>(header.release());
        header.reset(longer);
    };
    bool typed = false;
    for (const HttpField& field : fields_) {
        typed = typed || util::lowerAscii(field.name) == "content-type";
        if (field.name.empty() || holdsLineEnd(field.name) || holdsLineEnd(field.value) ||
            field.name.find(':') != std::string::npos) {
            throw util::IoError(where + ": malformed header field \"" + field.name + "\"");
        }
        append(field.name + ": " + field.value);
    }
    append("Expect:");
    append("Accept:");
    if (!typed) {
        append("Content-Type:");
    }

    Answer answer;
    answer.limit = limits_.maxAnswerBytes;
    char error[CURL_ERROR_SIZE] = {};
    // libcurl keeps pointers to the body, the header list, the error buffer and the answer, so
    // these must stay in place until the transfer is over.
    CURL* e = easy.get();
    set(e, CURLOPT_ERRORBUFFER, error);
    set(e, CURLOPT_URL, url_.c_str());
    set(e, CURLOPT_PROTOCOLS_STR, "http,https");
    set(e, CURLOPT_FOLLOWLOCATION, 0L);
    // Signals for time-outs do not mix with threads.
    set(e, CURLOPT_NOSIGNAL, 1L);
    set(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits_.connect.count()));
    set(e, CURLOPT_TIMEOUT_MS, static_cast<long>(limits_.total.count()));
    set(e, CURLOPT_POST, 1L);
    set(e, CURLOPT_POSTFIELDS, body_.data());
    set(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body_.size()));
    set(e, CURLOPT_HTTPHEADER, header.get());
    set(e, CURLOPT_WRITEFUNCTION, &collect);
    set(e, CURLOPT_WRITEDATA, &answer);

    CURLM* multi = curl_multi_init();
    if (multi == nullptr) {
        throw util::IoError(where + ": the HTTP client could not start");
    }
    {
        const std::lock_guard lock(wakeMutex_);
        multi_ = multi;
    }
    CURLcode result = CURLE_OK;
    // Tells a transfer that ended by itself from a loop left because of cancel().
    bool done = false;
    if (curl_multi_add_handle(multi, e) == CURLM_OK) {
        int running = 1;
        while (!cancelled_) {
            if (curl_multi_perform(multi, &running) != CURLM_OK) {
                result = CURLE_FAILED_INIT;
                done = true;
                break;
            }
            if (running == 0) {
                int left = 0;
                while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
                    if (message->msg == CURLMSG_DONE) {
                        result = message->data.result;
                    }
                }
                done = true;
                break;
            }
            // Returns on socket activity, on a wake-up or after kPollMillis. A wake-up sent just
            // before the call is remembered and ends it at once.
            curl_multi_poll(multi, nullptr, 0, kPollMillis, nullptr);
        }
        curl_multi_remove_handle(multi, e);
    } else {
        result = CURLE_FAILED_INIT;
        done = true;
    }
    {
        // Taken back before the cleanup, so that cancel() never wakes a freed handle.
        const std::lock_guard lock(wakeMutex_);
        multi_ = nullptr;
    }
    curl_multi_cleanup(multi);

    if (!done || cancelled_) {
        throw util::IoError(where + " cancelled");
    }
    // Comes before the result check, since the stopped transfer also reports a write error, which
    // would hide the real cause.
    if (answer.tooLarge) {
        throw util::IoError(where + ": the answer is larger than " +
                            std::to_string(limits_.maxAnswerBytes) + " bytes");
    }
    if (result != CURLE_OK) {
        const std::string reason = error[0] != '\0' ? error : curl_easy_strerror(result);
        throw util::IoError(where + " failed: " + reason);
    }
    long status = 0;
    curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &status);
    // Redirects are not followed, so a status such as 302 passes here and its body is returned.
    if (status >= 400) {
        throw util::IoError("Server returned HTTP response code: " + std::to_string(status) +
                            " for URL: " + url_);
    }
    return std::move(answer.body);
}

}  // namespace lumenfell::platform
