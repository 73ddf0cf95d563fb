/*
 * Turns the stored best times into form fields for a score server and works out that server's
 * URLs. The stored address passes through normaliseAddress, and submitUrl and viewUrl append their
 * path to the result or stay empty when there is no usable address. addFields walks the grid of
 * levels and adds a check value and a version for each level with a time, then the player's name.
 */
#include "marbolix/reg/ScorePost.h"

#include <cctype>

#include "marbolix/Configuration.h"
#include "marbolix/level/Map.h"
#include "marbolix/level/MapStore.h"
#include "marbolix/reg/PostConnection.h"
#include "util/Text.h"

namespace lumenfell::marbolix {

namespace {

bool isHostCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '.';
}

bool isPort(std::string_view digits) {
    // Capping the length at five digits keeps the sum at 99999 or less, far from overflow, and the
    // range test then refuses 0 and 65536. Leading zeros pass.
    if (digits.empty() || digits.size() > 5) {
        return false;
    }
    int port = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            return false;
        }
        port = port * 10 + (c - '0');
    }
    return port >= 1 && port <= 65535;
}

}  // namespace

std::int64_t ScorePost::checkValue(std::int64_t millis, int x, int y, std::int32_t version) {
    // Unsigned arithmetic wraps where signed would overflow; the cast back is modular.
    const auto t = static_cast<std::uint64_t>(millis);
    const auto m = static_cast<std::uint64_t>(multiplier(x, y));
    const auto a = static_cast<std::uint64_t>(kAddend);
    // A negative version keeps its value modulo 2^64: -1 becomes 2^64 - 1, which negates the
    // product.
    const auto v = static_cast<std::uint64_t>(static_cast<std::int64_t>(version));
    return static_cast<std::int64_t>((t * m + a) * v);
}

// Accepts a scheme, a host and an optional port. Scheme and host come back in lower case, while
// the port keeps its digits as typed.
std::optional<std::string> ScorePost::normaliseAddress(std::string_view text) {
    const std::size_t separator = text.find("://");
    if (separator == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string scheme = util::lowerAscii(text.substr(0, separator));
    if (scheme != "http" && scheme != "https") {
        return std::nullopt;
    }
    std::string_view rest = text.substr(separator + 3);
    if (!rest.empty() && rest.back() == '/') {
        // Only one trailing slash is forgiven. A path, a second slash or a user name fails below,
        // since its characters fit neither host nor port.
        rest.remove_suffix(1);
    }
    std::string_view host;
    std::string_view port;
    if (!rest.empty() && rest.front() == '[') {
        // An IPv6 literal.
        const std::size_t close = rest.find(']');
        // The shortest literal accepted has two characters between the brackets, as in "[::]",
        // where the closing bracket is at index 3. Only the character set is checked, not the
        // grouping.
        if (close == std::string_view::npos || close < 3) {
            return std::nullopt;
        }
        host = rest.substr(0, close + 1);
        for (const char c : host.substr(1, host.size() - 2)) {
            if (std::isxdigit(static_cast<unsigned char>(c)) == 0 && c != ':' && c != '.') {
                return std::nullopt;
            }
        }
        rest.remove_prefix(close + 1);
        if (!rest.empty() && rest.front() != ':') {
            return std::nullopt;
        }
    } else {
        const std::size_t colon = rest.find(':');
        // Without a colon, find gives npos and substr takes the whole rest as the host.
        host = rest.substr(0, colon);
        if (host.empty() || host.front() == '.' || host.front() == '-') {
            return std::nullopt;
        }
        for (const char c : host) {
            if (!isHostCharacter(c)) {
                return std::nullopt;
            }
        }
        rest.remove_prefix(host.size());
    }
    if (!rest.empty()) {
        // Whatever remains starts with a colon. A colon with nothing after it leaves an empty
        // port, which isPort refuses, so an empty port further down means none was given.
        port = rest.substr(1);
        if (!isPort(port)) {
            return std::nullopt;
        }
    }
    std::string address = scheme + "://" + util::lowerAscii(host);
    if (!port.empty()) {
        address += ":";
        address += port;
    }
    return address;
}

std::string ScorePost::serverAddress() {
    const std::string stored = Configuration::prefs().getString(std::string(kServerKey), "");
    // A hand-edited settings file is held to the same rule as the command line.
    return normaliseAddress(stored).value_or("");
}

std::string ScorePost::submitUrl() {
    const std::string address = serverAddress();
    return address.empty() ? address : address + std::string(kSubmitPath);
}

std::string ScorePost::viewUrl() {
    const std::string address = serverAddress();
    return address.empty() ? address : address + std::string(kViewPath);
}

void ScorePost::addFields(PostConnection& post) {
    for (int x = 0; x < kPlaces; ++x) {
        for (int y = 0; y < kRows; ++y) {
            // A bonus level counts only once its stars have made it appear; one the store
            // does not hold has nothing to send.
            const std::string& key = MapStore::getMapName(x, y);
            const Map* level = MapStore::getMap(key);
            if (!MapStore::exists(x, y) || level == nullptr) {
                continue;
            }
            const std::int64_t best = Configuration::getBestTime(key);
            // Zero stands for no stored time, so levels not yet finished add no fields.
            if (best <= 0) {
                continue;
            }
            const std::int32_t version = level->getVersion();
            // For x 2 and y 1 the fields are "b2-1" and "v2-1". The time is sent only inside the
            // check value, with the version it was multiplied by alongside.
            const std::string place = std::to_string(x) + "-" + std::to_string(y);
            post.addAttribute("b" + place, std::to_string(checkValue(best, x, y, version)));
            post.addAttribute("v" + place, std::to_string(version));
        }
    }
    // Added last and even when empty; one constant serves as both settings key and field name.
    post.addAttribute(kNameKey, Configuration::prefs().getString(std::string(kNameKey), ""));
}

}  // namespace lumenfell::marbolix
