/*
 * Turns an SVG drawing into a level while the drawing is being parsed. loadMap builds a MapLoader,
 * whose constructor runs the parser; the parser calls startElement back, dispatch hands the tag to
 * the tests for its kind, and a test whose colour matches reads the attributes and adds an element
 * to the map. The tests share tag, tagLine and idHolds, which serve to word a failure, and the
 * running bounds, which reach the map once parsing has ended. takeMap then gives the finished map
 * away.
 */
#include "marbolix/level/MapLoader.h"

#include <limits>
#include <stdexcept>
#include <string_view>

#include "marbolix/floors/Block.h"
#include "marbolix/floors/Bridge.h"
#include "marbolix/floors/CapsuleBlock.h"
#include "marbolix/floors/CapsuleFloor.h"
#include "marbolix/floors/CircleFloor.h"
#include "marbolix/floors/Cylinder.h"
#include "marbolix/floors/FallingBridge.h"
#include "marbolix/floors/Floor.h"
#include "marbolix/floors/FloorStyle.h"
#include "marbolix/floors/MovingBlock.h"
#include "marbolix/floors/OneWayTile.h"
#include "marbolix/floors/Roof.h"
#include "marbolix/floors/Tube.h"
#include "marbolix/items/Bouncer.h"
#include "marbolix/items/Bumper.h"
#include "marbolix/items/CubitItem.h"
#include "marbolix/items/ExitItem.h"
#include "marbolix/items/Fan.h"
#include "marbolix/items/Fence.h"
#include "marbolix/items/Fuggle.h"
#include "marbolix/items/GravityProducer.h"
#include "marbolix/items/Peg.h"
#include "marbolix/items/PowerPill.h"
#include "marbolix/items/ShrinkToken.h"
#include "marbolix/items/SpeedToken.h"
#include "marbolix/items/Spikes.h"
#include "marbolix/items/Stud.h"
#include "marbolix/items/Switch.h"
#include "marbolix/items/Teleport.h"
#include "marbolix/items/ToggleSwitch.h"
#include "marbolix/items/WaitPad.h"
#include "marbolix/level/ElementText.h"
#include "marbolix/level/Map.h"
#include "marbolix/play/Ball.h"
#include "qdxml/QDParser.h"
#include "util/Errors.h"
#include "util/Log.h"
#include "util/ResourceLoader.h"
#include "util/Text.h"

namespace lumenfell::marbolix {

namespace {

using qdxml::Attributes;

// An attribute under its name, or else under the editor's "sodipodi:" name.
const std::string* getAttribute(const Attributes& a, const std::string& name) {
    // The plain name wins when both are present. The pointer leads into `a`, so it is good for as
    // long as that entry is.
    if (const auto found = a.find(name); found != a.end()) {
        return &found->second;
    }
    if (const auto found = a.find("sodipodi:" + name); found != a.end()) {
        return &found->second;
    }
    return nullptr;
}

std::optional<std::string> optionalAttribute(const Attributes& a, const std::string& name) {
    const std::string* value = getAttribute(a, name);
    return value != nullptr ? std::optional<std::string>(*value) : std::nullopt;
}

// Colours compare as written: "#ff0000", never "#FF0000".
bool hasFill(const Attributes& a, const std::string& colour) {
    // A fill attribute of another colour does not end the search: the style is still looked at, so
    // one element can match two colours. The style must hold the exact text, so "fill: none" with
    // a space does not match "none".
    if (const std::string* fill = getAttribute(a, "fill"); fill != nullptr && *fill == colour) {
        return true;
    }
    const std::string* style = getAttribute(a, "style");
    return style != nullptr && style->find("fill:" + colour) != std::string::npos;
}

// Whether the style attribute sets the property `name` ("fill:none;stroke:#000000").
bool styleSets(const Attributes& a, std::string_view name) {
    const std::string* style = getAttribute(a, "style");
    if (style == nullptr) {
        return false;
    }
    std::string_view rest = *style;
    while (!rest.empty()) {
        // The two min calls cover a last property with no ';' after it. In
        // "fill:none;stroke:#000000" the first round cuts at 9 and drops 10 characters; the second
        // takes the remaining 14 and leaves rest empty, which ends the loop.
        const std::size_t end = std::min(rest.find(';'), rest.size());
        std::string_view property = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        const std::size_t start = property.find_first_not_of(" \t");
        if (start == std::string_view::npos) {
            continue;
        }
        property.remove_prefix(start);
        const std::size_t colon = property.find(':');
        std::string_view key = property.substr(0, colon);
        // When the key is all blanks find_last_not_of gives npos, and npos + 1 wraps to 0, so the
        // key becomes empty instead of the call failing.
        key = key.substr(0, key.find_last_not_of(" \t") + 1);
        if (colon != std::string_view::npos && key == name) {
            return true;
        }
    }
    return false;
}

// Returns a reference into `a`, so callers must not keep it longer than the attributes. The
// exception names the attribute and the tag; startElement adds the place in the drawing and what
// the id should hold.
const std::string& required(const Attributes& a, const std::string& name, const std::string& tag) {
    const std::string* value = getAttribute(a, name);
    if (value == nullptr) {
        // Editors like to move presentation attributes into the style.
        const std::string note =
            styleSets(a, name) ? " (the style's \"" + name + "\" is not read)" : "";
        const bool vowel =
            !tag.empty() && std::string_view("aeiou").find(tag[0]) != std::string_view::npos;
        throw std::invalid_argument("Missing attribute \"" + name + "\" of " +
                                    (vowel ? "an " : "a ") + tag + note);
    }
    return *value;
}

// A length or coordinate of the drawing, in level units.
float length(const Attributes& a, const std::string& name, const std::string& tag) {
    // A drawn "125" becomes 125 / 50 = 2.5 level units.
    const std::string& text = required(a, name, tag);
    return elementtext::floatFrom(text, text) / MapLoader::SCALE;
}

// A decimal integer: an optional minus sign and digits, nothing else.
int integer(std::string_view text) {
    // An empty text has start 0 and size 0, a lone "-" has start 1 and size 1, so the one size
    // test turns both away. The digit test refuses "+5", "1.5" and " 5".
    const std::size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
    if (text.size() == start ||
        text.find_first_not_of("0123456789", start) != std::string_view::npos) {
        throw std::invalid_argument("Not a whole number: \"" + std::string(text) + "\"");
    }
    return elementtext::intFrom(text, text);
}

struct DrawnLine {
    float x1;
    float y1;
    float x2;
    float y2;
    float radius;
};

// A line's ends and, from its stroke width, its radius.
DrawnLine readLine(const Attributes& a, const std::string& tag) {
    DrawnLine line{};
    line.x1 = length(a, "x1", tag);
    line.y1 = length(a, "y1", tag);
    line.x2 = length(a, "x2", tag);
    line.y2 = length(a, "y2", tag);
    const std::string& width = required(a, "stroke-width", tag);
    // The stroke is as wide as the line's full thickness, hence the halving: a width of "20" gives
    // 20 / 2 / 50 = 0.2.
    line.radius = elementtext::floatFrom(width, width) / 2.0F / MapLoader::SCALE;
    return line;
}

// What the id of each kind of element holds, told with a failure to read one.
using IdHint = MapLoader::IdHint;
// The hints are built from string literals because IdHint keeps bare pointers. startElement joins
// `element` and `holds` with nothing between them, so each `holds` text brings its own leading
// "'s" or space.
constexpr const char* kNotRead = "'s id is not read";
constexpr const char* kMoveScriptAtMost =
    " takes no id; one given must read as a floor's move script (\"right,4,wait,2\")";
constexpr IdHint kFloorId{
    "a floor",
    "'s id is none, \"fall\", \"fade,<ms>\", \"step,<height>[,<thickness>]\" or a move script "
    "of left, right, up, down or wait, each followed by its number (\"right,4,wait,2\")"};
constexpr IdHint kRoofId{"a roof", kNotRead};
constexpr IdHint kBridgeId{"an energy bridge", kMoveScriptAtMost};
constexpr IdHint kTubeId{"a tube", kMoveScriptAtMost};
constexpr IdHint kDrawbridgeId{"a drawbridge", kMoveScriptAtMost};
constexpr IdHint kRoundFloorId{"a round floor", kMoveScriptAtMost};
constexpr IdHint kCapsuleFloorId{"a capsule floor", kMoveScriptAtMost};
constexpr IdHint kOneWayId{"a one-way tile", "'s id is \"up\", \"down\", \"left\" or \"right\""};
constexpr IdHint kBumperId{"a bumper",
                           "'s id is none or the whole number of ms it stays down (\"2500\")"};
constexpr IdHint kBlockId{"a block",
                          "'s id is none, \"soft\" or \"<height>,<material>\" (\"0.8,wood\", "
                          "\"2.5,metal\"), for an up-down wall "
                          "\"<height>,<material>,updown[,<interval ms>[,<first turn ms>]]\" "
                          "(\"1,metal,updown,1000,100\")"};
constexpr IdHint kDataId{"a level data rectangle",
                         "'s id is \"name: <title>\", \"task: <text>\", \"target: <seconds>\" or "
                         "\"version: <whole number>\""};
constexpr IdHint kSliderId{"a sliding block", "'s id is none or \"updown\""};
constexpr IdHint kPostId{"a post", "'s id is none or the height of its top (\"2.5\")"};
constexpr IdHint kBallId{"a ball", kNotRead};
constexpr IdHint kCubitId{"a cubit", kNotRead};
constexpr IdHint kSwitchId{"a switch", kNotRead};
constexpr IdHint kExitId{"an exit",
                         "'s id is none or the setting it sets, \"hidden1\" to \"hidden4\""};
constexpr IdHint kRailId{"a rail", kNotRead};
constexpr IdHint kFeatureId{
    "a cyan ellipse",
    "'s id begins with the name of its feature: teleport, bouncer, fence, shrink, speed, "
    "waitpad, toggle, gravity, fan, peg, spikes, fuggle, stud or powerpill"};

// The cyan features, each found by the beginning of its id.
struct Feature {
    const char* name;
    IdHint idHolds;
    // A plain function pointer, so a lambda in the table can capture nothing and gets all it needs
    // through the parameters.
    std::unique_ptr<MapElement> (*make)(Map& map, float cx, float cy, const std::string& id);
};

// Fits a class whose constructor takes the map, the centre and the id in this order. Teleport
// wants the id before the centre and WaitPad takes none, so their rows carry lambdas of their own.
template <typename T>
std::unique_ptr<MapElement> withId(Map& map, float cx, float cy, const std::string& id) {
    return std::make_unique<T>(map, cx, cy, id);
}

// Rows are matched by prefix. No name here begins another, so an id picks at most one row; adding
// a name such as "pegs" would make one id match both it and "peg" and build two items.
const Feature kFeatures[] = {
    {"teleport",
     {"a teleport", "'s id is \"teleport,<number>\" (\"teleport,1\"), the number its partner has"},
     [](Map& map, float cx, float cy, const std::string& id) -> std::unique_ptr<MapElement> {
         return std::make_unique<Teleport>(map, id, cx, cy);
     }},
    {"bouncer", {"a bouncer", "'s id is \"bouncer\""}, withId<Bouncer>},
    {"fence",
     {"a fence post",
      "'s id is \"fence,<number>[,<timer offset ms>]\" (\"fence,1\"), its beam running to the post "
      "of the next number"},
     withId<Fence>},
    {"shrink",
     {"a shrink token", "'s id is \"shrink[,<ms>]\" (\"shrink,5000\")"},
     withId<ShrinkToken>},
    {"speed", {"a speed token", "'s id is \"speed[,<ms>]\" (\"speed,5000\")"}, withId<SpeedToken>},
    {"waitpad",
     {"a wait pad", "'s id is \"waitpad\""},
     [](Map& map, float cx, float cy, const std::string&) -> std::unique_ptr<MapElement> {
         return std::make_unique<WaitPad>(map, cx, cy);
     }},
    {"toggle",
     {"a toggle switch",
      "'s id is \"toggle\", with \"red\" and \"on\" when wanted (\"toggle,red,on\")"},
     withId<ToggleSwitch>},
    {"gravity", {"a gravity well", "'s id is \"gravity\""}, withId<GravityProducer>},
    {"fan",
     {"a fan",
      "'s id is \"fan,<left, right, up or down>[,<interval ms>[,<first turn "
      "ms>[,<length>[,<power>]]]]\" (\"fan,left,2000\")"},
     withId<Fan>},
    {"peg",
     {"a peg", "'s id is \"peg\", or \"peg,yellow\", \"peg,red\" or \"peg,blue\""},
     withId<Peg>},
    {"spikes",
     {"a spikes block",
      "'s id is \"spikes[,<angle: 0, 90, 180 or 270>[,<first ms>]]\" (\"spikes,90,500\")"},
     withId<Spikes>},
    {"fuggle",
     {"a fuggle",
      "'s id is \"fuggle\", with \"big\", \"left\" and \"electro\" when wanted (\"fuggle,big\")"},
     withId<Fuggle>},
    {"stud", {"a stud", "'s id is \"stud[,<radius>]\" (\"stud,0.25\")"}, withId<Stud>},
    {"powerpill", {"a power pill", "'s id is \"powerpill\""}, withId<PowerPill>},
};

std::unique_ptr<MapElement> marbleFloor(const std::optional<std::string>& id, float x, float y,
                                        float w, float h) {
    return std::make_unique<Floor>(id, x, y, w, h, 0.4F, FloorStyle::marble(), id);
}

}  // namespace

std::unique_ptr<Map> MapLoader::loadMap(const std::string& ref, int x, int y) {
    MapLoader loader(ref, x, y);
    return loader.takeMap();
}

MapLoader::MapLoader(const std::string& drawing, int x, int y) : ref(drawing) {
    // When anything below throws, the constructor fails and the half-built map is released with
    // the member that owns it, so no caller receives a partial level. Rewrapping as IoError leaves
    // callers one type to catch.
    try {
        map = std::make_unique<Map>(x, y);
        const std::unique_ptr<std::istream> in = util::ResourceLoader::getResourceAsStream(ref);
        qdxml::QDParser::parse(*this, *in);
        // The bounds are known only after the last tag, and setBounds takes the maxima before the
        // minima. A drawing without structural shapes hands over four zeros.
        map->setBounds(maxX, maxY, minX, minY);
    } catch (const std::exception& failure) {
        util::Log::log("Unable to read level " + ref);
        util::Log::log(failure);
        throw util::IoError(failure.what());
    }
}

MapLoader::~MapLoader() = default;

// Moves the map out, so a second call returns null.
std::unique_ptr<Map> MapLoader::takeMap() {
    return std::move(map);
}

void MapLoader::consider(float x, float y) {
    // The first point sets all four limits. Starting from the zeros instead would pull the origin
    // into the bounds: a level drawn from 2 to 6 would seem to begin at 0.
    if (first) {
        maxX = minX = x;
        maxY = minY = y;
        first = false;
        return;
    }
    maxX = std::max(maxX, x);
    minX = std::min(minX, x);
    maxY = std::max(maxY, y);
    minY = std::min(minY, y);
}

// Reads `tag`, which is set by startElement, so it may be called only while an element is being
// handled.
std::string MapLoader::where(const Attributes& attributes) const {
    const std::string* id = getAttribute(attributes, "id");
    return "<" + util::quotedInMessage(*tag) +
           (id != nullptr ? " id=\"" + util::quotedInMessage(*id) + "\"" : "") + "> near line " +
           std::to_string(tagLine);
}

void MapLoader::startElement(const std::string& name, Attributes attributes) {
    // Borrows the caller's string instead of copying it. The pointer is meant for this call alone,
    // and every reader of it runs inside dispatch or where.
    tag = &name;
    // Cleared so that an element failing before a test has set its hint is not reported with the
    // hint of the element before it.
    idHolds = {};
    try {
        dispatch(name, attributes);
    } catch (const std::invalid_argument& failure) {
        // Only invalid_argument, the type used for an attribute that is missing or does not read,
        // gains the place and the hint. Other exceptions pass on to the constructor unchanged.
        throw std::invalid_argument(where(attributes) + ": " + failure.what() +
                                    (idHolds.element != nullptr
                                         ? std::string("; ") + idHolds.element + idHolds.holds
                                         : std::string()));
    }
}

void MapLoader::dispatch(const std::string& name, const Attributes& attributes) {
    if (name == "rect") {
        // The tests do not exclude one another: each looks at the fill for itself, and an element
        // that matches two of them is built twice, in this order.
        considerFloor(attributes);
        considerWall(attributes);
        considerData(attributes);
        considerMovingBlock(attributes);
    } else if (name == "ellipse" || name == "path") {
        // A path is read with the same attributes as an ellipse, which an editor may have stored
        // under "sodipodi:cx" and the like. A path whose fill matches but which lacks them stops
        // the load with a missing attribute.
        considerCircleFloor(attributes);
        considerBarrier(attributes);
        considerBall(attributes);
        considerCubit(attributes);
        considerSwitch(attributes);
        considerExit(attributes);
        considerFeature(attributes);
    } else if (name == "line") {
        considerCapsuleBlock(attributes);
        considerCapsuleFloor(attributes);
    } else if (name == "circle" && !circleLogged) {
        // An editor writes an ellipse it has moved or resized as a circle, which is no
        // shape of a level: say so once, so a lost exit or ball is found.
        circleLogged = true;
        util::Log::log(ref + ": " + where(attributes) + ": circle ignored: draw it as an ellipse");
    }
}

void MapLoader::considerFloor(const Attributes& a) {
    if (!hasFill(a, "none")) {
        return;
    }
    const std::string* drawnStroke = getAttribute(a, "stroke");
    // Both arms views: with "" as one arm the other would be copied into a temporary.
    const std::string_view kind =
        drawnStroke != nullptr ? std::string_view(*drawnStroke) : std::string_view();
    // The hint is chosen before readRect because reading the sizes can already throw. A missing
    // stroke leaves the view empty and takes the plain floor's hint; required then reports it
    // below.
    idHolds = kind == "#ff0000"   ? kRoofId
              : kind == "#0000ff" ? kBridgeId
              : kind == "#00ffff" ? kTubeId
              : kind == "#ffff00" ? kDrawbridgeId
                                  : kFloorId;
    const Rect r = readRect(a);
    const std::string& stroke = required(a, "stroke", *tag);
    if (stroke == "#ff0000") {
        // A roof is added as an item, unlike the other outlined rectangles, and its id is not
        // passed on. Its corners still count towards the bounds.
        map->addItem(std::make_unique<Roof>(*map, r.x, r.y, r.w, r.h, 0.1F));
    } else if (stroke == "#0000ff") {
        map->addFloor(std::make_unique<Bridge>(r.id, r.x, r.y, r.w, r.h, 0.3F));
    } else if (stroke == "#00ffff") {
        map->addFloor(std::make_unique<Tube>(r.id, *map, r.x, r.y, r.w, r.h, 0.3F));
    } else if (stroke == "#ffff00") {
        map->addFloor(std::make_unique<FallingBridge>(r.id, *map, r.x, r.y, r.w, r.h, 0.3F));
    } else {
        // Any stroke colour not tested above, black included, ends here as a marble floor.
        map->addFloor(marbleFloor(r.id, r.x, r.y, r.w, r.h));
    }
}

// A rectangle's corner, size and id, its corners taken into the bounds.
MapLoader::Rect MapLoader::readRect(const Attributes& a) {
    Rect r{};
    r.x = length(a, "x", *tag);
    r.y = length(a, "y", *tag);
    r.w = length(a, "width", *tag);
    r.h = length(a, "height", *tag);
    r.id = optionalAttribute(a, "id");
    // Two opposite corners are enough for the extremes: x 100 and width 200 give 2 and 6. Reading
    // the same rectangle twice, when it matches two colours, changes nothing, since min and max
    // ignore repeats.
    consider(r.x, r.y);
    consider(r.x + r.w, r.y + r.h);
    return r;
}

void MapLoader::considerWall(const Attributes& a) {
    // This test and the next do not return after building, so a rectangle whose fill attribute and
    // style name different colours goes on to the later ones.
    if (hasFill(a, "#00ffff")) {
        idHolds = kOneWayId;
        const Rect r = readRect(a);
        map->addItem(std::make_unique<OneWayTile>(*map, r.x, r.y, r.w, r.h, r.id));
    }
    if (hasFill(a, "#ccffff")) {
        idHolds = kBumperId;
        const Rect r = readRect(a);
        // The bumper is placed by its centre, not its corner. A rectangle wider than it is tall
        // gives 1; any other, a square included, gives 2.
        map->addItem(std::make_unique<Bumper>(*map, r.x + r.w / 2.0F, r.y + r.h / 2.0F,
                                              r.w > r.h ? 1 : 2, r.id));
    }
    const bool red = hasFill(a, "#ff0000");
    const bool blue = hasFill(a, "#0000ff");
    const bool yellow = hasFill(a, "#ffff00");
    if (!(hasFill(a, "#000000") || red || blue || yellow)) {
        return;
    }
    idHolds = kBlockId;
    const Rect r = readRect(a);
    float height = 0.6F;
    Block::Type type = Block::Type::WOOD;
    bool soft = false;
    std::string blockId;
    // A missing id equals no string, so it falls through both branches and the block keeps the
    // defaults: 0.6 high, wood, not soft.
    if (r.id == "soft") {
        soft = true;
        blockId = "soft";
    } else if (r.id) {
        // The tokens must be taken in the order height, material: "2.5,metal" gives 2.5 and METAL.
        // A material other than "metal" counts as wood.
        elementtext::Tokens tokens(*r.id);
        height = elementtext::floatFrom(tokens.next(*r.id), *r.id);
        type = tokens.next(*r.id) == "metal" ? Block::Type::METAL : Block::Type::WOOD;
        // The whole id goes to the block, not just the rest of it, as it may hold further parts
        // such as "updown" and its times.
        blockId = *r.id;
    }
    // A door's colour wins over the id.
    if (red) {
        type = Block::Type::RED;
    } else if (blue) {
        type = Block::Type::BLUE;
    } else if (yellow) {
        type = Block::Type::YELLOW;
    }
    map->addItem(std::make_unique<Block>(*map, r.x, r.y, r.w, r.h, height, type, soft, blockId));
}

void MapLoader::considerData(const Attributes& a) {
    if (!hasFill(a, "#cccccc")) {
        return;
    }
    idHolds = kDataId;
    // The rectangle's place and size are not read, so it may lie anywhere in the drawing without
    // widening the bounds.
    const std::string& id = required(a, "id", *tag);
    if (id.starts_with("name:")) {
        // The offsets in this method are the prefix length plus one for the space after the colon:
        // "name:" has 5 characters, so the title in "name: Title" starts at 6.
        map->setName(std::string(elementtext::from(id, 6)));
    }
    if (id.starts_with("task:")) {
        map->setObjective(std::string(elementtext::from(id, 6)));
    }
    if (id.starts_with("target:")) {
        // For "target: 45" the number starts at 8. The value stays in seconds; MapStore turns it
        // into milliseconds when it compares times.
        map->setTargetTime(elementtext::floatFrom(elementtext::from(id, 8), id));
    }
    if (id.starts_with("version:")) {
        // Goes through integer, so a version such as "1.5" fails the load instead of being cut to
        // 1.
        map->setVersion(integer(elementtext::from(id, 9)));
    }
}

void MapLoader::considerMovingBlock(const Attributes& a) {
    if (!hasFill(a, "#ff00ff")) {
        return;
    }
    idHolds = kSliderId;
    const Rect r = readRect(a);
    // One of the two direction flags passed below is the negation of the other, so exactly one is
    // set. An id other than "updown" is accepted and treated like none.
    const bool updown = r.id == "updown";
    map->addItem(std::make_unique<MovingBlock>(r.x, r.y, r.w, r.h, !updown, updown, 0.97F, 0.4F));
}

void MapLoader::considerCircleFloor(const Attributes& a) {
    if (!hasFill(a, "none")) {
        return;
    }
    idHolds = kRoundFloorId;
    const float cx = length(a, "cx", *tag);
    const float cy = length(a, "cy", *tag);
    // The horizontal radius alone is read, so an ellipse drawn taller or wider still becomes a
    // round floor of radius rx.
    const float r = length(a, "rx", *tag);
    const std::optional<std::string> id = optionalAttribute(a, "id");
    // The corners of the enclosing square stand for the circle: centre 100, 100 and rx 50 give 1,
    // 1 and 3, 3.
    consider(cx - r, cy - r);
    consider(cx + r, cy + r);
    map->addFloor(std::make_unique<CircleFloor>(id, cx, cy, r, 0.4F, FloorStyle::marble()));
}

void MapLoader::considerBarrier(const Attributes& a) {
    if (!hasFill(a, "#000000")) {
        return;
    }
    idHolds = kPostId;
    const float cx = length(a, "cx", *tag);
    const float cy = length(a, "cy", *tag);
    const float r = length(a, "rx", *tag);
    const std::optional<std::string> id = optionalAttribute(a, "id");
    // The whole id is read as one number, so a post that needs no special height must have no id;
    // it then reaches up to 1.0.
    const float top = id ? elementtext::floatFrom(*id, *id) : 1.0F;
    // Posts do not call consider, and neither do the ball, cubits, switches, exits and features
    // below: these may stand outside the floors without stretching the level's bounds.
    map->addItem(std::make_unique<Cylinder>(cx, cy, r, 0.0F, top));
}

void MapLoader::considerBall(const Attributes& a) {
    if (!hasFill(a, "#ffffff")) {
        return;
    }
    idHolds = kBallId;
    const float cx = length(a, "cx", *tag);
    const float cy = length(a, "cy", *tag);
    // The id is not read, so any text an editor gives it is harmless here; the same holds for
    // cubits and switches.
    map->addItem(std::make_unique<Ball>(*map, cx, cy));
}

void MapLoader::considerCubit(const Attributes& a) {
    if (!hasFill(a, "#ffff00")) {
        return;
    }
    idHolds = kCubitId;
    const float cx = length(a, "cx", *tag);
    const float cy = length(a, "cy", *tag);
    map->addItem(std::make_unique<CubitItem>(*map, cx, cy));
}

void MapLoader::considerSwitch(const Attributes& a) {
    // Red and blue are tested apart, as every test of the table is.
    for (const auto& [colour, type] : {std::pair{"#ff0000", 1}, std::pair{"#0000ff", 2}}) {
        if (hasFill(a, colour)) {
            idHolds = kSwitchId;
            const float cx = length(a, "cx", *tag);
            const float cy = length(a, "cy", *tag);
            map->addItem(std::make_unique<Switch>(*map, cx, cy, type));
        }
    }
}

void MapLoader::considerExit(const Attributes& a) {
    if (!hasFill(a, "#00ff00")) {
        return;
    }
    idHolds = kExitId;
    const float cx = length(a, "cx", *tag);
    const float cy = length(a, "cy", *tag);
    // The id is handed on as it is, present or not, and read by ExitItem.
    map->addItem(std::make_unique<ExitItem>(*map, cx, cy, optionalAttribute(a, "id")));
}

void MapLoader::considerFeature(const Attributes& a) {
    if (!hasFill(a, "#00ffff")) {
        return;
    }
    idHolds = kFeatureId;
    const float cx = length(a, "cx", *tag);
    const float cy = length(a, "cy", *tag);
    // The id alone tells the features apart, as they share one fill, so a missing one is an error.
    // An id that begins with no known name adds nothing and raises no error.
    const std::string& id = required(a, "id", *tag);
    // Every beginning is tested: an id may make more than one item.
    for (const Feature& feature : kFeatures) {
        if (id.starts_with(feature.name)) {
            // Narrows the general hint before the item is built, so that an id its constructor
            // refuses is reported with the wording for that feature.
            idHolds = feature.idHolds;
            map->addItem(feature.make(*map, cx, cy, id));
        }
    }
}

void MapLoader::considerCapsuleBlock(const Attributes& a) {
    // The opacity is compared as text, so "0.50" does not count as "0.5". This test and the one in
    // considerCapsuleFloor are opposites: each line becomes either a rail or a capsule floor, and
    // one without the attribute is a rail.
    if (optionalAttribute(a, "stroke-opacity") == "0.5") {
        return;
    }
    idHolds = kRailId;
    const DrawnLine line = readLine(a, *tag);
    // The bounds take the line's two ends as points, without its radius.
    consider(line.x1, line.y1);
    consider(line.x2, line.y2);
    map->addItem(std::make_unique<CapsuleBlock>(line.x1, line.y1, line.x2, line.y2, line.radius));
}

void MapLoader::considerCapsuleFloor(const Attributes& a) {
    if (optionalAttribute(a, "stroke-opacity") != "0.5") {
        return;
    }
    idHolds = kCapsuleFloorId;
    const DrawnLine line = readLine(a, *tag);
    // Unlike a rail, a capsule floor passes its id on.
    const std::optional<std::string> id = optionalAttribute(a, "id");
    consider(line.x1, line.y1);
    consider(line.x2, line.y2);
    map->addFloor(std::make_unique<CapsuleFloor>(id, line.x1, line.y1, line.x2, line.y2,
                                                 line.radius, 0.4F, FloorStyle::marble()));
}

}  // namespace lumenfell::marbolix
