#pragma once

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <typeinfo>

#include "marbolix/geom/AABox.h"
#include "marbolix/geom/Capsule.h"
#include "marbolix/geom/Circle.h"
#include "marbolix/level/Map.h"
#include "marbolix/level/MapElement.h"
#include "marbolix/level/MapLoader.h"
#include "util/ResourceLoader.h"

namespace lumenfell::marbolix::test {

// The fixture drawing of that name from tests/marbolix/level/drawings/.
inline std::string drawing(const std::string& name) {
    const char* source = std::getenv("MARBOLIX_SOURCE_DIR");
    const std::string path =
        std::string(source != nullptr ? source : ".") + "/tests/marbolix/level/drawings/" + name;
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Reads a drawing given as text, as the level store reads an embedded one.
inline std::unique_ptr<Map> readDrawing(const std::string& svg, int x = 2, int y = 5) {
    const std::string ref = "maps/test-drawing.svg";
    util::ResourceLoader::addResource(ref, svg);
    std::unique_ptr<Map> level = MapLoader::loadMap(ref, x, y);
    util::ResourceLoader::removeResource(ref);
    return level;
}

inline std::string number(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    return text;
}

// An element as "<class> <shape>", the shape in level units: "x,y wxh" for a box,
// "cx,cy r" for a circle, "x1,y1-x2,y2 r" for a capsule.
inline std::string describe(MapElement& element) {
    std::string name = typeid(element).name();
    // Strip the mangling down to the class name.
    const std::size_t digits = name.find_last_of("0123456789");
    name = name.substr(digits + 1, name.size() - digits - 2);
    Shape* shape = element.getShape();
    if (shape == nullptr) {
        return name;
    }
    switch (shape->kind()) {
        case ShapeKind::Box: {
            const auto& b = static_cast<const AABox&>(*shape);
            return name + " " + number(b.getX()) + "," + number(b.getY()) + " " +
                   number(b.getWidth()) + "x" + number(b.getHeight());
        }
        case ShapeKind::Circle: {
            const auto& c = static_cast<const Circle&>(*shape);
            return name + " " + number(c.getX()) + "," + number(c.getY()) + " " +
                   number(c.getRadius());
        }
        case ShapeKind::Capsule: {
            const auto& k = static_cast<const Capsule&>(*shape);
            return name + " " + number(k.getLine().getP1().x) + "," +
                   number(k.getLine().getP1().y) + "-" + number(k.getLine().getP2().x) + "," +
                   number(k.getLine().getP2().y) + " " + number(k.getRadius());
        }
    }
    return name;
}

}  // namespace lumenfell::marbolix::test
