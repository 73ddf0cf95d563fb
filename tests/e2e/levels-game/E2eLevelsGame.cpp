// The game as its executable runs it, with a small stand-in level added at every place of
// the grid (and every bonus place) that the game does not carry yet, so that end-to-end
// tests can earn the stars that the rewards need. Every carried level is left as it is;
// once all of them exist this adds nothing. The stand-in at (x, y) is "Fixture x-y", a
// floor with the ball at one end and the exit at the other, target 20 s, version 1.
#include <iostream>
#include <string>
#include <vector>

#include "marbolix/CommandLine.h"
#include "marbolix/Marbolix.h"
#include "marbolix/level/MapStore.h"
#include "marbolix/screens/LevelSelectState.h"
#include "util/ResourceLoader.h"

namespace {

using lumenfell::marbolix::LevelSelectState;
using lumenfell::marbolix::MapStore;
using lumenfell::util::ResourceLoader;

std::string standIn(int x, int y) {
    const std::string place = std::to_string(x) + "-" + std::to_string(y);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"300\" height=\"150\">\n"
           "  <rect id=\"name: Fixture " +
           place +
           "\" fill=\"#cccccc\" x=\"0\" y=\"-40\" width=\"10\" height=\"10\"/>\n"
           "  <rect id=\"target: 20\" fill=\"#cccccc\" x=\"20\" y=\"-40\" width=\"10\" "
           "height=\"10\"/>\n"
           "  <rect id=\"version: 1\" fill=\"#cccccc\" x=\"40\" y=\"-40\" width=\"10\" "
           "height=\"10\"/>\n"
           "  <rect fill=\"none\" stroke=\"#000000\" x=\"0\" y=\"0\" width=\"300\" "
           "height=\"100\"/>\n"
           "  <ellipse fill=\"#ffffff\" cx=\"50\" cy=\"50\" rx=\"20\" ry=\"20\"/>\n"
           "  <ellipse fill=\"#00ff00\" cx=\"250\" cy=\"50\" rx=\"20\" ry=\"20\"/>\n"
           "</svg>\n";
}

void addStandIn(int x, int y) {
    const std::string& name = MapStore::getMapName(x, y);
    if (!ResourceLoader::exists(name)) {
        ResourceLoader::addResource(name, standIn(x, y));
    }
}

}  // namespace

int main(int argc, char** argv) {
    for (int y = 0; y < LevelSelectState::ROWS; ++y) {
        for (int x = 0; x < LevelSelectState::rowWidth(y); ++x) {
            addStandIn(x, y);
        }
    }
    for (const auto& [x, y] : {std::pair{3, 0}, {3, 1}, {4, 1}, {4, 2}}) {
        addStandIn(x, y);
    }
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    if (const auto code =
            lumenfell::marbolix::CommandLine::apply(arguments, std::cout, std::cerr)) {
        return *code;
    }
    lumenfell::marbolix::Marbolix::main();
}
