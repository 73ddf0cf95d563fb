// Writes the model fuzzers' starting files, made by the tests' own writers:
// ModelFuzzSeeds MD2FOLDER MD3FOLDER.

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
    return 0;
}
