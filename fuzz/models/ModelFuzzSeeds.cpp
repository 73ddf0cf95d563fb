// Writes the model fuzzers' starting files, made by the tests' own writers:
// ModelFuzzSeeds MD2FOLDER MD3FOLDER. Beside a small model of each kind there is one whose
// counts ask for just more points than a model may build, so that the fuzzer tries counts
// on both sides of the limit.

#include <fstream>
#include <iostream>
#include <string>

#include "render/models/md2/MD2Writer.h"
#include "render/models/md3/MD3Writer.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: ModelFuzzSeeds MD2FOLDER MD3FOLDER\n";
        return 1;
    }
    std::ofstream(std::string(argv[1]) + "/square.md2", std::ios::binary)
        << lumenfell::test::squareModel({"run1", "run2", "run3", "stand"}).write();
    std::ofstream(std::string(argv[2]) + "/squares.md3", std::ios::binary)
        << lumenfell::test::twoSurfacesInBothOrders().write();
    std::ofstream(std::string(argv[1]) + "/heavy.md2", std::ios::binary)
        << lumenfell::test::pointHeavyModel(1400, 1000).write();
    lumenfell::test::MD3File heavy;
    heavy.surfaces = {lumenfell::test::pointHeavySurface(1400, 1000)};
    std::ofstream(std::string(argv[2]) + "/heavy.md3", std::ios::binary) << heavy.write();
    return 0;
}
