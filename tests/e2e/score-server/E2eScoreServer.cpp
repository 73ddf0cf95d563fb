// The score server of the end-to-end tests: the tests' loopback HTTP server answering
// every post with the given lines. It writes its port to a file once it listens, and each
// request it gets (request line, header fields, a blank line, the body) to a log, until
// it is sent SIGTERM or SIGINT.
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>
#include <string>

#include "support/LoopbackHttpServer.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: e2e_score_server <port file> <request log> [answer line...]\n";
        return 2;
    }
    // Blocked before the server's thread starts, so only sigtimedwait below sees them.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGTERM);
    sigaddset(&stops, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    std::string answer;
    for (int i = 3; i < argc; ++i) {
        answer += argv[i];
        answer += "\n";
    }
    lumenfell::test::LoopbackHttpServer server({200, answer});
    {
        const std::string temporary = std::string(argv[1]) + ".new";
        std::ofstream(temporary) << server.port() << "\n";
        std::rename(temporary.c_str(), argv[1]);
    }

    std::size_t logged = 0;
    const auto writeNew = [&] {
        const auto requests = server.requests();
        if (requests.size() == logged) {
            return;
        }
        std::ofstream log(argv[2], std::ios::app);
        for (; logged < requests.size(); ++logged) {
            const auto& request = requests[logged];
            log << request.method << " " << request.target << "\n";
            for (const auto& [name, value] : request.fields) {
                log << name << ": " << value << "\n";
            }
            log << "\n" << request.body << "\n";
        }
    };
    const timespec tick{0, 100'000'000};
    while (sigtimedwait(&stops, nullptr, &tick) < 0) {
        writeNew();
    }
    writeNew();
    return 0;
}
