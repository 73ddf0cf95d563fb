#include "marbolix/level/MapLoader.h"

#include <limits>
#include <stdexcept>
#include <string_view>

#include "marbolix/floors/Floor.h"
#include "marbolix/floors/FloorStyle.h"
#include "marbolix/items/CubitItem.h"
#include "marbolix/items/ExitItem.h"
#include "marbolix/items/Fuggle.h"
#include "marbolix/items/Stud.h"
#include "marbolix/items/Teleport.h"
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
    const float x = length(a, "x", *tag);
    const float y = length(a, "y", *tag);
    const float w = length(a, "width", *tag);
    const float h = length(a, "height", *tag);
    const std::string& stroke = required(a, "stroke", *tag);
    const std::optional<std::string> id = optionalAttribute(a, "id");
    consider(x, y);
    consider(x + w, y + h);
    if (stroke == "#ff0000" || stroke == "#0000ff" || stroke == "#00ffff" || stroke == "#ffff00") {
        return;
    }
    map->addFloor(marbleFloor(id, x, y, w, h));
}

void MapLoader::considerWall(const Attributes& /*a*/) {}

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

void MapLoader::considerMovingBlock(const Attributes& /*a*/) {}

void MapLoader::considerCircleFloor(const Attributes& /*a*/) {}

void MapLoader::considerBarrier(const Attributes& /*a*/) {}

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

void MapLoader::considerSwitch(const Attributes& /*a*/) {}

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
    if (id.starts_with("teleport")) {
        map->addItem(std::make_unique<Teleport>(*map, id, cx, cy));
    }
    if (id.starts_with("fuggle")) {
        map->addItem(std::make_unique<Fuggle>(*map, cx, cy, id));
    }
    if (id.starts_with("stud")) {
        map->addItem(std::make_unique<Stud>(*map, cx, cy, id));
    }
}

void MapLoader::considerCapsuleBlock(const Attributes& /*a*/) {}

void MapLoader::considerCapsuleFloor(const Attributes& /*a*/) {}

}  // namespace lumenfell::marbolix
