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

namespace lumenfell::marbolix {

namespace {

using qdxml::Attributes;

// An attribute under its name, or else under the editor's "sodipodi:" name.
const std::string* getAttribute(const Attributes& a, const std::string& name) {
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
    if (const std::string* fill = getAttribute(a, "fill"); fill != nullptr && *fill == colour) {
        return true;
    }
    const std::string* style = getAttribute(a, "style");
    return style != nullptr && style->find("fill:" + colour) != std::string::npos;
}

const std::string& required(const Attributes& a, const std::string& name, const std::string& tag) {
    const std::string* value = getAttribute(a, name);
    if (value == nullptr) {
        throw std::invalid_argument("Missing attribute \"" + name + "\" of a " + tag);
    }
    return *value;
}

// A length or coordinate of the drawing, in level units.
float length(const Attributes& a, const std::string& name, const std::string& tag) {
    const std::string& text = required(a, name, tag);
    return elementtext::floatFrom(text, text) / MapLoader::SCALE;
}

// A decimal integer: an optional minus sign and digits, nothing else.
int integer(std::string_view text) {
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
    line.radius = elementtext::floatFrom(width, width) / 2.0F / MapLoader::SCALE;
    return line;
}

std::unique_ptr<MapElement> marbleFloor(const std::optional<std::string>& id, float x, float y,
                                        float w, float h) {
    return std::make_unique<Floor>(id, x, y, w, h, 0.4F, FloorStyle::marble(), id);
}

}  // namespace

std::unique_ptr<Map> MapLoader::loadMap(const std::string& ref, int x, int y) {
    MapLoader loader(ref, x, y);
    return loader.takeMap();
}

MapLoader::MapLoader(const std::string& ref, int x, int y) {
    try {
        map = std::make_unique<Map>(x, y);
        const std::unique_ptr<std::istream> in = util::ResourceLoader::getResourceAsStream(ref);
        qdxml::QDParser::parse(*this, *in);
        map->setBounds(maxX, maxY, minX, minY);
    } catch (const std::exception& failure) {
        util::Log::log("Unable to read level " + ref);
        util::Log::log(failure);
        throw util::IoError(failure.what());
    }
}

MapLoader::~MapLoader() = default;

std::unique_ptr<Map> MapLoader::takeMap() {
    return std::move(map);
}

void MapLoader::consider(float x, float y) {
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

void MapLoader::startElement(const std::string& name, Attributes attributes) {
    tag = &name;
    if (name == "rect") {
        considerFloor(attributes);
        considerWall(attributes);
        considerData(attributes);
        considerMovingBlock(attributes);
    } else if (name == "ellipse" || name == "path") {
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
    }
}

void MapLoader::considerFloor(const Attributes& a) {
    if (!hasFill(a, "none")) {
        return;
    }
    const Rect r = readRect(a);
    const std::string& stroke = required(a, "stroke", *tag);
    if (stroke == "#ff0000") {
        map->addItem(std::make_unique<Roof>(*map, r.x, r.y, r.w, r.h, 0.1F));
    } else if (stroke == "#0000ff") {
        map->addFloor(std::make_unique<Bridge>(r.id, r.x, r.y, r.w, r.h, 0.3F));
    } else if (stroke == "#00ffff") {
        map->addFloor(std::make_unique<Tube>(r.id, *map, r.x, r.y, r.w, r.h, 0.3F));
    } else if (stroke == "#ffff00") {
        map->addFloor(std::make_unique<FallingBridge>(r.id, *map, r.x, r.y, r.w, r.h, 0.3F));
    } else {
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
    consider(r.x, r.y);
    consider(r.x + r.w, r.y + r.h);
    return r;
}

void MapLoader::considerWall(const Attributes& a) {
    if (hasFill(a, "#00ffff")) {
        const Rect r = readRect(a);
        map->addItem(std::make_unique<OneWayTile>(*map, r.x, r.y, r.w, r.h, r.id));
    }
    if (hasFill(a, "#ccffff")) {
        const Rect r = readRect(a);
        map->addItem(std::make_unique<Bumper>(*map, r.x + r.w / 2.0F, r.y + r.h / 2.0F,
                                              r.w > r.h ? 1 : 2, r.id));
    }
    const bool red = hasFill(a, "#ff0000");
    const bool blue = hasFill(a, "#0000ff");
    const bool yellow = hasFill(a, "#ffff00");
    if (!(hasFill(a, "#000000") || red || blue || yellow)) {
        return;
    }
    const Rect r = readRect(a);
    float height = 0.6F;
    Block::Type type = Block::Type::WOOD;
    bool soft = false;
    std::string blockId;
    if (r.id == "soft") {
        soft = true;
        blockId = "soft";
    } else if (r.id) {
        elementtext::Tokens tokens(*r.id);
        height = elementtext::floatFrom(tokens.next(*r.id), *r.id);
        type = tokens.next(*r.id) == "metal" ? Block::Type::METAL : Block::Type::WOOD;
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
    const std::string& id = required(a, "id", *tag);
    if (id.starts_with("name:")) {
        map->setName(std::string(elementtext::from(id, 6)));
    }
    if (id.starts_with("task:")) {
        map->setObjective(std::string(elementtext::from(id, 6)));
    }
    if (id.starts_with("target:")) {
        map->setTargetTime(elementtext::floatFrom(elementtext::from(id, 8), id));
    }
    if (id.starts_with("version:")) {
        map->setVersion(integer(elementtext::from(id, 9)));
    }
}

void MapLoader::considerMovingBlock(const Attributes& a) {
    if (!hasFill(a, "#ff00ff")) {
        return;
    }
    const Rect r = readRect(a);
    const bool updown = r.id == "updown";
    map->addItem(std::make_unique<MovingBlock>(r.x, r.y, r.w, r.h, !updown, updown, 0.97F, 0.4F));
}

void MapLoader::considerCircleFloor(const Attributes& a) {
    if (!hasFill(a, "none")) {
        return;
    }
    const float cx = length(a, "cx", *tag);
    const float cy = length(a, "cy", *tag);
    const float r = length(a, "rx", *tag);
    const std::optional<std::string> id = optionalAttribute(a, "id");
    consider(cx - r, cy - r);
    consider(cx + r, cy + r);
    map->addFloor(std::make_unique<CircleFloor>(id, cx, cy, r, 0.4F, FloorStyle::marble()));
}

void MapLoader::considerBarrier(const Attributes& a) {
    if (!hasFill(a, "#000000")) {
        return;
    }
    const float cx = length(a, "cx", *tag);
    const float cy = length(a, "cy", *tag);
    const float r = length(a, "rx", *tag);
    const std::optional<std::string> id = optionalAttribute(a, "id");
    const float top = id ? elementtext::floatFrom(*id, *id) : 1.0F;
    map->addItem(std::make_unique<Cylinder>(cx, cy, r, 0.0F, top));
}

void MapLoader::considerBall(const Attributes& a) {
    if (!hasFill(a, "#ffffff")) {
        return;
    }
    const float cx = length(a, "cx", *tag);
    const float cy = length(a, "cy", *tag);
    map->addItem(std::make_unique<Ball>(*map, cx, cy));
}

void MapLoader::considerCubit(const Attributes& a) {
    if (!hasFill(a, "#ffff00")) {
        return;
    }
    const float cx = length(a, "cx", *tag);
    const float cy = length(a, "cy", *tag);
    map->addItem(std::make_unique<CubitItem>(*map, cx, cy));
}

void MapLoader::considerSwitch(const Attributes& a) {
    // Red and blue are tested apart, as every test of the table is.
    for (const auto& [colour, type] : {std::pair{"#ff0000", 1}, std::pair{"#0000ff", 2}}) {
        if (hasFill(a, colour)) {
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
    const float cx = length(a, "cx", *tag);
    const float cy = length(a, "cy", *tag);
    map->addItem(std::make_unique<ExitItem>(*map, cx, cy, optionalAttribute(a, "id")));
}

void MapLoader::considerFeature(const Attributes& a) {
    if (!hasFill(a, "#00ffff")) {
        return;
    }
    const float cx = length(a, "cx", *tag);
    const float cy = length(a, "cy", *tag);
    const std::string& id = required(a, "id", *tag);
    // Every beginning is tested: an id may make more than one item.
    if (id.starts_with("teleport")) {
        map->addItem(std::make_unique<Teleport>(*map, id, cx, cy));
    }
    if (id.starts_with("bouncer")) {
        map->addItem(std::make_unique<Bouncer>(*map, cx, cy, id));
    }
    if (id.starts_with("fence")) {
        map->addItem(std::make_unique<Fence>(*map, cx, cy, id));
    }
    if (id.starts_with("shrink")) {
        map->addItem(std::make_unique<ShrinkToken>(*map, cx, cy, id));
    }
    if (id.starts_with("speed")) {
        map->addItem(std::make_unique<SpeedToken>(*map, cx, cy, id));
    }
    if (id.starts_with("waitpad")) {
        map->addItem(std::make_unique<WaitPad>(*map, cx, cy));
    }
    if (id.starts_with("toggle")) {
        map->addItem(std::make_unique<ToggleSwitch>(*map, cx, cy, id));
    }
    if (id.starts_with("gravity")) {
        map->addItem(std::make_unique<GravityProducer>(*map, cx, cy, id));
    }
    if (id.starts_with("fan")) {
        map->addItem(std::make_unique<Fan>(*map, cx, cy, id));
    }
    if (id.starts_with("peg")) {
        map->addItem(std::make_unique<Peg>(*map, cx, cy, id));
    }
    if (id.starts_with("spikes")) {
        map->addItem(std::make_unique<Spikes>(*map, cx, cy, id));
    }
    if (id.starts_with("fuggle")) {
        map->addItem(std::make_unique<Fuggle>(*map, cx, cy, id));
    }
    if (id.starts_with("stud")) {
        map->addItem(std::make_unique<Stud>(*map, cx, cy, id));
    }
    if (id.starts_with("powerpill")) {
        map->addItem(std::make_unique<PowerPill>(*map, cx, cy, id));
    }
}

void MapLoader::considerCapsuleBlock(const Attributes& a) {
    if (optionalAttribute(a, "stroke-opacity") == "0.5") {
        return;
    }
    const DrawnLine line = readLine(a, *tag);
    consider(line.x1, line.y1);
    consider(line.x2, line.y2);
    map->addItem(std::make_unique<CapsuleBlock>(line.x1, line.y1, line.x2, line.y2, line.radius));
}

void MapLoader::considerCapsuleFloor(const Attributes& a) {
    if (optionalAttribute(a, "stroke-opacity") != "0.5") {
        return;
    }
    const DrawnLine line = readLine(a, *tag);
    const std::optional<std::string> id = optionalAttribute(a, "id");
    consider(line.x1, line.y1);
    consider(line.x2, line.y2);
    map->addFloor(std::make_unique<CapsuleFloor>(id, line.x1, line.y1, line.x2, line.y2,
                                                 line.radius, 0.4F, FloorStyle::marble()));
}

}  // namespace lumenfell::marbolix
