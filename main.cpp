/*
 * Passes the arguments after the program name to CommandLine::apply; a code from it ends the
 * process before Marbolix::main runs.
 */
#include <iostream>
#include <string>
#include <vector>

#include "marbolix/CommandLine.h"
#include "marbolix/Marbolix.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    if (const auto code =
            lumenfell::marbolix::CommandLine::apply(arguments, std::cout, std::cerr)) {
        return *code;
    }
    lumenfell::marbolix::Marbolix::main();
}
