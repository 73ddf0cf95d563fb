/*
 * Answers HTTP requests from a background thread, so that tests can check what a client sends and
 * how it copes with replies. The constructor binds and listens before it starts the thread;
 * serve() then accepts connections one by one, and handle() reads, parses, records and answers
 * each. The test's thread and the server's share the reply and the recorded requests under one
 * mutex, and a condition variable announces each new request. A byte in the stop pipe ends both
 * the wait for connections and a read in progress, which lets the destructor join the thread.
 */
#include "support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>

namespace lumenfell::test {

namespace {

// A request larger than this is cut off: none of the game's comes near it.
constexpr std::size_t kMaxRequest = 1 << 20;
// How long a connection may take to send its request.
constexpr int kReadMillis = 5000;

std::runtime_error systemError(const std::string& what) {
    return std::runtime_error(what + ": " + std::strerror(errno));
}

int bindLoopback(int& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        throw systemError("socket");
    }
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port, which getsockname reports below.
    address.sin_port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        throw systemError("bind");
    }
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return fd;
}

std::string lower(std::string text) {
    // tolower needs an unsigned char's value; a negative char would be undefined behaviour.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return "";
    }
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

std::string reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        default:
            return "Status";
    }
}

// Loops because send may take only part of the bytes. MSG_NOSIGNAL turns a client that has gone
// into an error return instead of a SIGPIPE that could end the test process; the rest is then
// dropped.
void sendAll(int fd, const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) {
            return;
        }
        sent += static_cast<std::size_t>(n);
    }
}

// Reads until `done` says the bytes are whole, the peer closes, or the time runs out.
template <typename Done>
bool readUntil(int fd, int stop, std::string& bytes, Done done) {
    // The bytes at hand are tested before each wait, so a body that arrived together with the head
    // needs no further read. The time limit starts anew for each wait, and a stop signal ends the
    // read as a failure.
    while (!done(bytes)) {
        pollfd watched[2] = {{fd, POLLIN, 0}, {stop, POLLIN, 0}};
        if (::poll(watched, 2, kReadMillis) <= 0 || (watched[1].revents & POLLIN) != 0) {
            return false;
        }
        char chunk[4096];
        const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
        if (n <= 0 || bytes.size() > kMaxRequest) {
            return false;
        }
        bytes.append(chunk, static_cast<std::size_t>(n));
    }
    return true;
}

// Expects the head with the CRLF of its last line but without the blank line. For "GET /
// HTTP/1.1\r\nA: b\r\n" the start line ends at 14, the field line is the 4 characters from 16, and
// the CRLF at 20 ends the loop because the size is 22. A start line without two spaces or a field
// line without a colon rejects the request.
std::optional<LoopbackHttpServer::Request> parseHead(const std::string& head) {
    LoopbackHttpServer::Request request;
    std::size_t at = head.find("\r\n");
    const std::string start = head.substr(0, at);
    const auto space1 = start.find(' ');
    const auto space2 = start.find(' ', space1 + 1);
    if (space1 == std::string::npos || space2 == std::string::npos) {
        return std::nullopt;
    }
    request.method = start.substr(0, space1);
    request.target = start.substr(space1 + 1, space2 - space1 - 1);
    while (at != std::string::npos && at + 2 < head.size()) {
        const std::size_t next = head.find("\r\n", at + 2);
        const std::string line = head.substr(at + 2, next - at - 2);
        at = next;
        const auto colon = line.find(':');
        if (colon == std::string::npos) {
            return std::nullopt;
        }
        request.fields.emplace_back(line.substr(0, colon), trim(line.substr(colon + 1)));
    }
    return request;
}

}  // namespace

std::string LoopbackHttpServer::Request::field(const std::string& name) const {
    for (const auto& [key, value] : fields) {
        if (lower(key) == lower(name)) {
            return value;
        }
    }
    return "";
}

LoopbackHttpServer::LoopbackHttpServer() : LoopbackHttpServer(Reply{}) {}

LoopbackHttpServer::LoopbackHttpServer(Reply reply) : reply_(std::move(reply)) {
    listener_ = bindLoopback(port_);
    if (::listen(listener_, 16) != 0 || ::pipe2(stopPipe_, O_CLOEXEC) != 0) {
        // Built before close, which could change errno.
        const auto failure = systemError("listen");
        ::close(listener_);
        throw failure;
    }
    thread_ = std::thread([this] { serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    const char stop = 's';
    // The byte is never read, so the pipe stays readable for both serve() and a pending
    // readUntil(). The descriptors are closed only after the join because the thread uses them.
    static_cast<void>(::write(stopPipe_[1], &stop, 1));
    thread_.join();
    for (const int fd : silent_) {
        ::close(fd);
    }
    ::close(listener_);
    ::close(stopPipe_[0]);
    ::close(stopPipe_[1]);
}

std::string LoopbackHttpServer::address() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

void LoopbackHttpServer::setReply(Reply reply) {
    const std::lock_guard lock(mutex_);
    reply_ = std::move(reply);
}

std::vector<LoopbackHttpServer::Request> LoopbackHttpServer::requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
}

bool LoopbackHttpServer::waitForRequests(std::size_t count, std::chrono::milliseconds limit) const {
    std::unique_lock lock(mutex_);
    // The count runs from construction, so requests that came in before the call count too.
    return arrived_.wait_for(lock, limit, [&] { return requests_.size() >= count; });
}

int LoopbackHttpServer::closedPort() {
    int port = 0;
    ::close(bindLoopback(port));
    return port;
}

void LoopbackHttpServer::serve() {
    for (;;) {
        pollfd watched[2] = {{listener_, POLLIN, 0}, {stopPipe_[0], POLLIN, 0}};
        if (::poll(watched, 2, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            return;
        }
        if ((watched[1].revents & POLLIN) != 0) {
            return;
        }
        const int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection >= 0) {
            handle(connection);
        }
    }
}

void LoopbackHttpServer::handle(int connection) {
    std::string bytes;
    const auto headEnd = [](const std::string& b) { return b.find("\r\n\r\n"); };
    if (!readUntil(connection, stopPipe_[0], bytes,
                   [&](const std::string& b) { return headEnd(b) != std::string::npos; })) {
        ::close(connection);
        return;
    }
    // Skips the 4 characters that end the head. The part passed to parseHead() stops 2 short of
    // that, which keeps the last line's own CRLF.
    const std::size_t bodyStart = headEnd(bytes) + 4;
    auto request = parseHead(bytes.substr(0, bodyStart - 2));
    if (!request) {
        ::close(connection);
        return;
    }
    const std::string length = request->field("Content-Length");
    char* end = nullptr;
    // Without a Content-Length the text is empty, which strtoul reads as 0, so no body is
    // expected. Trailing text such as "12x" leaves end on the x and drops the connection.
    const std::size_t want = std::strtoul(length.c_str(), &end, 10);
    if (end == nullptr || *end != '\0' || want > kMaxRequest) {
        ::close(connection);
        return;
    }
    if (!readUntil(connection, stopPipe_[0], bytes,
                   [&](const std::string& b) { return b.size() - bodyStart >= want; })) {
        ::close(connection);
        return;
    }
    request->body = bytes.substr(bodyStart, want);

    // The request is recorded before the answer goes out, so a client that has its reply finds its
    // request in requests(). Copying the reply frees the lock while sending and keeps setReply()
    // from altering an answer under way.
    Reply reply;
    {
        const std::lock_guard lock(mutex_);
        requests_.push_back(*request);
        reply = reply_;
    }
    arrived_.notify_all();
    switch (reply.behaviour) {
        case Behaviour::Silent: {
            const std::lock_guard lock(mutex_);
            // Left open so that the client keeps waiting; the destructor closes it.
            silent_.push_back(connection);
            return;
        }
        case Behaviour::Hangup:
            break;
        case Behaviour::Answer:
            sendAll(connection, "HTTP/1.1 " + std::to_string(reply.status) + " " +
                                    reason(reply.status) +
                                    "\r\nContent-Type: text/plain\r\nContent-Length: " +
                                    std::to_string(reply.body.size()) +
                                    "\r\nConnection: close\r\n\r\n" + reply.body);
            break;
    }
    ::shutdown(connection, SHUT_WR);
    ::close(connection);
}

}  // namespace lumenfell::test
