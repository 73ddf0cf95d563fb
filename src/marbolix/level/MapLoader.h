#pragma once

#include <cstdint>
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
// bounds. Everything else in the drawing is ignored; the first circle of a drawing is
// logged, since an editor writes a moved ellipse as one. One level unit is 50 drawing
// units.
class MapLoader final : public qdxml::DocHandler {
public:
    static constexpr float SCALE = 50.0F;

    // The level of the resource `ref` at place x of row y. Any failure is logged and
    // reaches the caller as util::IoError carrying its message: a parser error with
    // its " near line " position, an element that does not read with its tag, id and
    // line and what its id holds ("<rect id="rect17"> near line 20: ...; a floor's id
    // is ...").
    static std::unique_ptr<Map> loadMap(const std::string& ref, int x, int y);

    // What an element's id must hold, told when it does not read: `element` ("a post")
    // followed by `holds` ("'s id is none or the height of its top").
    struct IdHint {
        const char* element = nullptr;
        const char* holds = "";
    };

    MapLoader(const std::string& ref, int x, int y);
    ~MapLoader() override;

    std::unique_ptr<Map> takeMap();

    void elementLine(std::int64_t line) override { tagLine = line; }
    void startElement(const std::string& name, qdxml::Attributes attributes) override;
    void endElement(const std::string& /*name*/) override {}
    void startDocument() override {}
    void endDocument() override {}
    void text(const std::string& /*text*/) override {}

private:
    void dispatch(const std::string& name, const qdxml::Attributes& attributes);
    // "<rect id="rect17"> near line 20": the element being read, as its drawing shows it.
    std::string where(const qdxml::Attributes& attributes) const;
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
    // What the id of the element being built must hold, for its failure.
    IdHint idHolds;
    // The line the tag being read begins on.
    std::int64_t tagLine = 0;
    // The drawing being read, and whether one of its circles has been logged.
    std::string ref;
    bool circleLogged = false;
};

}  // namespace lumenfell::marbolix
