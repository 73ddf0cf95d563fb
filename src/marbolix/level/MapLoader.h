#pragma once

#include <memory>
#include <optional>
#include <string>

#include "qdxml/DocHandler.h"

namespace lumenfell::marbolix {

class Map;

// Reads one level drawing (an SVG file among the embedded resources) into a level
// template. The drawing's rectangles, ellipses, paths and lines become board elements
// by their tag, fill (or, unfilled, stroke) colour and id; grey rectangles carry the
// level's name, task, target time and version; the structural shapes give the
// bounds. Everything else in the drawing is ignored. One level unit is 50 drawing
// units.
class MapLoader final : public qdxml::DocHandler {
public:
    static constexpr float SCALE = 50.0F;

    // The level of the resource `ref` at place x of row y. Any failure is logged and
    // reaches the caller as util::IoError carrying its message (a parser error with
    // its " near line " position).
    static std::unique_ptr<Map> loadMap(const std::string& ref, int x, int y);

    MapLoader(const std::string& ref, int x, int y);
    ~MapLoader() override;

    std::unique_ptr<Map> takeMap();

    void startElement(const std::string& name, qdxml::Attributes attributes) override;
    void endElement(const std::string& /*name*/) override {}
    void startDocument() override {}
    void endDocument() override {}
    void text(const std::string& /*text*/) override {}

private:
    void considerFloor(const qdxml::Attributes& a);
    void considerWall(const qdxml::Attributes& a);
    void considerData(const qdxml::Attributes& a);
    void considerMovingBlock(const qdxml::Attributes& a);
    void considerCircleFloor(const qdxml::Attributes& a);
    void considerBarrier(const qdxml::Attributes& a);
    void considerBall(const qdxml::Attributes& a);
    void considerCubit(const qdxml::Attributes& a);
    void considerSwitch(const qdxml::Attributes& a);
    void considerExit(const qdxml::Attributes& a);
    void considerFeature(const qdxml::Attributes& a);
    void considerCapsuleBlock(const qdxml::Attributes& a);
    void considerCapsuleFloor(const qdxml::Attributes& a);
    struct Rect {
        float x;
        float y;
        float w;
        float h;
        std::optional<std::string> id;
    };
    Rect readRect(const qdxml::Attributes& a);
    void consider(float x, float y);

    std::unique_ptr<Map> map;
    float maxX = 0.0F;
    float maxY = 0.0F;
    float minX = 0.0F;
    float minY = 0.0F;
    bool first = true;
    // The tag being read, for messages.
    const std::string* tag = nullptr;
};

}  // namespace lumenfell::marbolix
