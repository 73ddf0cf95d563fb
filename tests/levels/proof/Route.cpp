/*
 * Turns the text of a route into the list of steps that RoutePlayer carries out. parseRoute cuts
 * the text into lines, strips comments and hands each line that still has words to a LineReader;
 * readStep takes the words off it in order and fills in one RouteStep. The first mistake throws
 * std::invalid_argument, so a caller gets either a whole route or none. Whether a point, ball or
 * exit exists in the level is left to the player.
 */
#include "levels/proof/Route.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "platform/FileSystem.h"
#include "platform/Keyboard.h"

namespace lumenfell::test::levels {

namespace {

using platform::Keyboard;

// One line split at white space, with a cursor that only moves forward. Each read takes the next
// word, so the order of the calls is the grammar of the line.
class LineReader {
public:
    LineReader(const std::string& route, int line, std::string text)
        : route(route), line(line), text(std::move(text)) {
        // The parameter has been moved from by now, so the member must be read through this.
        std::istringstream in(this->text);
        std::string word;
        while (in >> word) {
            words.push_back(word);
        }
    }

    // Never returning is what lets keyCode end in a call to it without a return value.
    [[noreturn]] void fail(const std::string& what) const {
        throw std::invalid_argument(route + " line " + std::to_string(line) + ": " + what +
                                    " in \"" + text + "\"");
    }

    bool atEnd() const { return next >= words.size(); }
    const std::string& word() {
        if (atEnd()) {
            fail("a word is missing");
        }
        // The reference stays valid for the reader's life, since the words do not change after the
        // constructor.
        return words[next++];
    }
    float number() {
        const std::string& w = word();
        float value = 0.0F;
        const auto [end, error] = std::from_chars(w.data(), w.data() + w.size(), value);
        // from_chars stops at the first character it cannot use, so "1x" is caught by the end
        // check. It also accepts "inf" and "nan", which the finite check refuses.
        if (error != std::errc() || end != w.data() + w.size() || !std::isfinite(value)) {
            fail("\"" + w + "\" is not a number");
        }
        return value;
    }
    int whole() {
        const float value = number();
        // The range is checked before the cast, so the value fits an int. 2.5 is refused because
        // its floor is 2.
        if (value < 0.0F || value > 600000.0F || value != std::floor(value)) {
            fail("a whole number of milliseconds (at most 600000) is wanted");
        }
        return static_cast<int>(value);
    }
    void done() const {
        if (!atEnd()) {
            fail("\"" + words[next] + "\" is one word too many");
        }
    }

    Condition condition() {
        Condition c;
        std::string kind = word();
        // One "not" is taken; a second would be read as the kind and refused.
        if (kind == "not") {
            c.negated = true;
            kind = word();
        }
        if (kind == "floor" || kind == "gap" || kind == "beam" || kind == "creature" ||
            kind == "spikes" || kind == "wind" || kind == "wall") {
            c.kind = kind == "floor"    ? Condition::Kind::Floor
                     : kind == "gap"    ? Condition::Kind::Gap
                     : kind == "beam"   ? Condition::Kind::Beam
                     : kind == "spikes" ? Condition::Kind::Spikes
                     : kind == "wind"   ? Condition::Kind::Wind
                     : kind == "wall"   ? Condition::Kind::Wall
                                        : Condition::Kind::Creature;
            c.x = number();
            c.y = number();
            // Only a creature has an optional word: "creature 1 2" keeps the radius of 1,
            // "creature 1 2 0.5" sets 0.5.
            if (c.kind == Condition::Kind::Creature && !atEnd()) {
                c.radius = number();
                if (c.radius < 0.0F) {
                    fail("a creature's distance is not negative");
                }
            }
        } else if (kind == "complete") {
            c.kind = Condition::Kind::Complete;
        } else {
            fail("\"" + kind +
                 "\" is no condition (floor X Y, gap X Y, beam X Y, creature X Y [R], spikes X Y, "
                 "wind X Y, wall X Y, complete)");
        }
        return c;
    }

    // A reference to the caller's string, which must outlive the reader; parseRoute's name does.
    const std::string& route;
    int line;
    std::string text;
    std::vector<std::string> words;
    std::size_t next = 0;
};

int keyCode(LineReader& in, const std::string& name) {
    if (name == "left") {
        return Keyboard::KEY_LEFT;
    }
    if (name == "right") {
        return Keyboard::KEY_RIGHT;
    }
    if (name == "up") {
        return Keyboard::KEY_UP;
    }
    if (name == "down") {
        return Keyboard::KEY_DOWN;
    }
    in.fail("\"" + name + "\" is no cursor key (left, right, up, down)");
}

RouteStep readStep(LineReader& in) {
    using Kind = RouteStep::Kind;
    RouteStep step;
    step.line = in.line;
    step.text = in.text;
    const std::string command = in.word();
    if (command == "speed") {
        step.kind = Kind::Speed;
        step.speed = in.number();
        if (step.speed <= 0.0F || step.speed > 19.0F) {
            in.fail("a speed above 0 and at most 19 units a second is wanted");
        }
    } else if (command == "go" || command == "through" || command == "knock" ||
               command == "teleport") {
        step.kind = command == "go"        ? Kind::Go
                    : command == "through" ? Kind::Through
                    : command == "knock"   ? Kind::Knock
                                           : Kind::Teleport;
        step.x = in.number();
        step.y = in.number();
    } else if (command == "stop") {
        step.kind = Kind::Stop;
    } else if (command == "wait" || command == "ride") {
        // Looks at the next word without taking it, so in "wait 250" the number is still there for
        // whole(). "wait" alone also goes there and fails for a missing word.
        if (!in.atEnd() && in.words[in.next] == "until") {
            ++in.next;
            step.kind = command == "wait" ? Kind::WaitUntil : Kind::RideUntil;
            step.until = in.condition();
        } else if (command == "wait") {
            step.kind = Kind::Wait;
            step.ms = in.whole();
        } else {
            in.fail("ride is always \"ride until COND\"");
        }
    } else if (command == "keys") {
        step.kind = Kind::Keys;
        while (!in.atEnd()) {
            step.keys.push_back(keyCode(in, in.word()));
        }
    } else if (command == "ball") {
        step.kind = Kind::Ball;
        const float n = in.number();
        // An upper bound for any route; chooseBall checks the number against the balls the level
        // really has.
        if (n < 1.0F || n > 16.0F || n != std::floor(n)) {
            in.fail("a ball is counted from 1");
        }
        step.ball = static_cast<int>(n);
    } else if (command == "brace") {
        step.kind = Kind::Brace;
        if (!in.atEnd()) {
            if (in.word() != "off") {
                in.fail("brace is \"brace\" or \"brace off\"");
            }
            step.on = false;
        }
    } else if (command == "exit") {
        step.kind = Kind::Exit;
        if (!in.atEnd()) {
            step.hasPoint = true;
            step.x = in.number();
            step.y = in.number();
        }
    } else {
        in.fail("\"" + command + "\" is no route command");
    }
    // Every command ends here, so words left over, such as the 3 in "go 1 2 3", are refused in one
    // place.
    in.done();
    return step;
}

}  // namespace

Route parseRoute(std::string_view text, const std::string& name) {
    Route route;
    route.name = name;
    std::istringstream in{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counted before blank lines are skipped, so the number matches the line in an editor.
        ++number;
        if (const std::size_t hash = line.find('#'); hash != std::string::npos) {
            line.erase(hash);
        }
        // Trimmed after the comment is cut, so errors quote "go 1 2.5" without the blanks before
        // the '#' or a carriage return.
        while (!line.empty() &&
               (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) {
            line.pop_back();
        }
        LineReader reader(name, number, line);
        if (reader.atEnd()) {
            continue;
        }
        route.steps.push_back(readStep(reader));
    }
    // Must come before the ending check, as back() on an empty list is undefined.
    if (route.steps.empty()) {
        throw std::invalid_argument(name + ": the route is empty");
    }
    const RouteStep& last = route.steps.back();
    // "wait until not complete" is no ending: it holds while balls are still in play.
    const bool ends = last.kind == RouteStep::Kind::Exit ||
                      (last.kind == RouteStep::Kind::WaitUntil &&
                       last.until.kind == Condition::Kind::Complete && !last.until.negated);
    if (!ends) {
        throw std::invalid_argument(name +
                                    ": the route ends with neither \"exit\" nor \"wait "
                                    "until complete\"");
    }
    return route;
}

Route readRoute(const std::string& path) {
    // The file name without its directories becomes the route's name in every message.
    return parseRoute(platform::readFile(path), std::filesystem::path(path).filename().string());
}

}  // namespace lumenfell::test::levels
