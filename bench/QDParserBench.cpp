// Throughput of the XML parser on a large level-like drawing, written the way a
// vector editor writes one: a prolog, metadata, then thousands of rectangles, arcs,
// ellipses and lines with ids and long styles, attributes one to a line, CR LF ends.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <span>
#include <string>

#include "qdxml/QDParser.h"
#include "util/MemoryStream.h"

namespace {

using lumenfell::qdxml::Attributes;
using lumenfell::qdxml::DocHandler;
using lumenfell::qdxml::QDParser;

// Neither this style nor kItemStyle contains "fill:#ffff00", so the search in ReaderLikeHandler
// runs through the whole string and finds nothing.
constexpr const char* kFloorStyle =
    "fill:none;fill-opacity:0.75;fill-rule:evenodd;stroke:#000000;stroke-width:1px;"
    "stroke-linecap:butt;stroke-linejoin:miter;stroke-opacity:1";
constexpr const char* kItemStyle =
    "opacity:1;fill-opacity:1;fill-rule:nonzero;stroke:none;stroke-width:1;"
    "stroke-linejoin:round;stroke-miterlimit:4;stroke-dasharray:none;stroke-opacity:1";

// Builds the text in memory from a fixed seed, so both parser benchmarks get the same drawing for
// the same number of shapes.
std::string drawing(int shapes) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> coordinate(0, 1950);
    const auto n = [&] { return std::to_string(coordinate(random)); };
    const char* const itemFills[] = {"#ffff00", "#ffffff", "#ff0000", "#00ff00", "#00ffff"};
    const char* const floorIds[] = {"fall", "fade,300", "left,2,wait,1,right,2", "step,0.5"};

    // The head gives the parser more than plain shapes to get through: a comment, prefixed names,
    // empty elements, nested elements with text, and an id holding an entity.
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\r\n"
        "<!-- Created with a vector editor (http://example.org/) -->\r\n"
        "<svg\r\n   xmlns:dc=\"http://purl.org/dc/elements/1.1/\"\r\n"
        "   xmlns:svg=\"http://www.w3.org/2000/svg\"\r\n"
        "   xmlns:sodipodi=\"http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd\"\r\n"
        "   width=\"2000\"\r\n   height=\"2000\"\r\n   id=\"svg2\"\r\n"
        "   sodipodi:version=\"0.32\">\r\n"
        "  <defs\r\n     id=\"defs4\" />\r\n"
        "  <sodipodi:namedview\r\n     id=\"base\"\r\n     pagecolor=\"#ffffff\"\r\n"
        "     showgrid=\"true\"\r\n     gridspacingx=\"50px\" />\r\n"
        "  <metadata\r\n     id=\"metadata7\">\r\n    <rdf:RDF>\r\n      <cc:Work\r\n"
        "         rdf:about=\"\">\r\n        <dc:format>image/svg+xml</dc:format>\r\n"
        "      </cc:Work>\r\n    </rdf:RDF>\r\n  </metadata>\r\n"
        "  <g\r\n     id=\"layer1\">\r\n"
        "    <rect\r\n       fill=\"#cccccc\"\r\n       id=\"name: A long way &amp; down\"\r\n"
        "       width=\"50\"\r\n       height=\"50\"\r\n       x=\"0\"\r\n       y=\"0\" />\r\n";
    // The four kinds of shape take turns, so 12000 shapes make 3000 of each.
    for (int i = 0; i < shapes; ++i) {
        const std::string id = std::to_string(1000 + i);
        switch (i % 4) {
            case 0:
                out += "    <rect\r\n       style=\"" + std::string(kFloorStyle) +
                       "\"\r\n       id=\"" +
                       (i % 8 == 0 ? std::string(floorIds[(i / 8) % 4]) : "rect" + id) +
                       "\"\r\n       width=\"" + n() + "\"\r\n       height=\"" + n() +
                       "\"\r\n       x=\"" + n() + "\"\r\n       y=\"" + n() +
                       "\"\r\n       fill=\"none\"\r\n       stroke=\"#000000\" />\r\n";
                break;
            case 1:
                // Only the centre, id and fill vary here. The fill moves on one place with each
                // path: i = 1 takes the first colour, 5 the second, and 21 the first again.
                out += "    <path\r\n       sodipodi:type=\"arc\"\r\n       style=\"" +
                       std::string(kItemStyle) + "\"\r\n       id=\"path" + id +
                       "\"\r\n       sodipodi:cx=\"" + n() + "\"\r\n       sodipodi:cy=\"" + n() +
                       "\"\r\n       sodipodi:rx=\"12.5\"\r\n       sodipodi:ry=\"12.5\"" +
                       "\r\n       d=\"M 137.5,75 A 12.5,12.5 0 1 1 112.5,75 A 12.5,12.5 0 1 1 " +
                       "137.5,75 z\"\r\n       fill=\"" + itemFills[(i / 4) % 5] + "\" />\r\n";
                break;
            case 2:
                // The last number of the id wraps at 1000, so ids repeat in a long drawing: i = 2
                // and i = 1002 both end in ",2".
                out += "    <ellipse\r\n       fill=\"#00ffff\"\r\n       id=\"fan,left,2000," +
                       std::to_string(i % 1000) + "\"\r\n       cx=\"" + n() +
                       "\"\r\n       cy=\"" + n() + "\"\r\n       rx=\"20\"\r\n       ry=\"20\"" +
                       "\r\n       style=\"" + kItemStyle + "\" />\r\n";
                break;
            default:
                // Lines carry no fill, style or x attribute, so of the lookups in
                // ReaderLikeHandler only the one for the id can succeed.
                out += "    <line\r\n       x1=\"" + n() + "\"\r\n       y1=\"" + n() +
                       "\"\r\n       x2=\"" + n() + "\"\r\n       y2=\"" + n() +
                       "\"\r\n       stroke-width=\"20\"\r\n       stroke-opacity=\"0.5\"" +
                       "\r\n       id=\"line" + id + "\" />\r\n";
                break;
        }
    }
    out += "  </g>\r\n</svg>\r\n";
    return out;
}

// Reports nothing: the parser's own cost.
class NullHandler : public DocHandler {
public:
    void startElement(const std::string&, Attributes attributes) override {
        // Marks the attributes as used, so the compiler cannot drop the work of handing them over.
        benchmark::DoNotOptimize(attributes);
    }
    void endElement(const std::string&) override {}
    void startDocument() override {}
    void endDocument() override {}
    void text(const std::string&) override {}
};

// Asks of every shape what the level reader asks: the tag, then the fill (directly or in
// the style), the id and a coordinate.
class ReaderLikeHandler : public NullHandler {
public:
    void startElement(const std::string& name, Attributes attributes) override {
        // Other tags, such as svg, g and metadata, leave before any attribute is looked up.
        if (name != "rect" && name != "ellipse" && name != "path" && name != "line") {
            return;
        }
        const auto fill = attributes.find("fill");
        const auto style = attributes.find("style");
        // Each comparison adds 0 or 1, and the test against end() must come first because it
        // guards the dereference.
        matches += fill != attributes.end() && fill->second == "none";
        matches +=
            style != attributes.end() && style->second.find("fill:#ffff00") != std::string::npos;
        // A rect from the loop in drawing() adds 3 in all: 1 for its fill of "none", 0 for its
        // style, then 1 each for id and x. A path adds 2, for id and sodipodi:cx.
        matches += attributes.count("id") + attributes.count("x") + attributes.count("sodipodi:cx");
    }
    std::int64_t matches = 0;
};

// The handler is a template parameter so that both benchmarks share one loop; the gap between
// their times is the cost of the lookups.
template <typename Handler>
void parseDrawing(benchmark::State& state) {
    const std::string text = drawing(static_cast<int>(state.range(0)));
    // A view into text, which therefore has to outlive the loop and stay unchanged.
    const std::span bytes(reinterpret_cast<const std::byte*>(text.data()), text.size());
    for (auto _ : state) {
        // A parse reads its stream to the end, so each iteration opens a new one over the same
        // bytes. The handler is new as well, so matches covers a single parse.
        lumenfell::util::MemoryInputStream in(bytes);
        Handler handler;
        QDParser::parse(handler, in);
        benchmark::ClobberMemory();
    }
    // The drawing is the same each time, so the total is its size times the iterations run.
    const double processed = static_cast<double>(text.size()) * state.iterations();
    state.SetBytesProcessed(static_cast<std::int64_t>(processed));
    // This rate counts in millions of bytes, while the library prints the bytes per second set
    // above in multiples of 1024, so the two figures differ slightly.
    state.counters["MB/s"] = benchmark::Counter(processed / 1e6, benchmark::Counter::kIsRate);
    state.counters["document_MB"] = static_cast<double>(text.size()) / 1e6;
}

void BM_ParseLevelDrawing(benchmark::State& state) {
    parseDrawing<ReaderLikeHandler>(state);
}
// The argument reaches parseDrawing as range(0), the number of shapes. Keep it equal in both
// benchmarks, or their times no longer compare.
BENCHMARK(BM_ParseLevelDrawing)->Arg(12000)->Unit(benchmark::kMillisecond);

void BM_ParseLevelDrawingNullHandler(benchmark::State& state) {
    parseDrawing<NullHandler>(state);
}
BENCHMARK(BM_ParseLevelDrawingNullHandler)->Arg(12000)->Unit(benchmark::kMillisecond);

}  // namespace
