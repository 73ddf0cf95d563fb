#include "marbolix/Marbolix.h"

int main() {
    lumenfell::marbolix::Marbolix::main();
}
