#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lumenfell::marbolix {

class PostConnection;

// What the game and the score server agree on: where the server is, the fields of the
// post of best times and the check value that goes with each time. docs/score-server.md
// tells the whole exchange.
class ScorePost {
public:
    ScorePost() = delete;

    // The string settings holding the server's address and the player's board name.
    static constexpr std::string_view kServerKey = "server";
    static constexpr std::string_view kNameKey = "webname";
    static constexpr std::string_view kSubmitPath = "/submittimes.php";
    static constexpr std::string_view kViewPath = "/besttimes.php";

    // The levels sent: places 0 to 9 in a row, rows 0 to 19.
    static constexpr int kPlaces = 10;
    static constexpr int kRows = 20;

    // The check value's shared secrets: M(x, y) = kBase + kPlaceStep x + kRowStep y.
    static constexpr std::int64_t kBase = 7919;
    static constexpr std::int64_t kPlaceStep = 104'729;
    static constexpr std::int64_t kRowStep = 1'299'709;
    static constexpr std::int64_t kAddend = 15'485'863;

    static constexpr std::int64_t multiplier(int x, int y) {
        return kBase + kPlaceStep * x + kRowStep * y;
    }
    // (t M(x, y) + A) V in 64-bit two's complement, wrapping as the server computes it.
    static std::int64_t checkValue(std::int64_t millis, int x, int y, std::int32_t version);

    // The address as the game stores it, "scheme://host[:port]" with the scheme and host
    // in lower case and no trailing "/"; nothing when `text` is not an http or https
    // address of a host alone (a path, query, fragment or user name is refused).
    static std::optional<std::string> normaliseAddress(std::string_view text);

    // The stored address, or empty when none is set.
    static std::string serverAddress();
    // The address followed by the path; empty when no address is set.
    static std::string submitUrl();
    static std::string viewUrl();

    // Adds a "b" and a "v" field for every level with a best time, in place order, then
    // the board name.
    static void addFields(PostConnection& post);
};

}  // namespace lumenfell::marbolix
