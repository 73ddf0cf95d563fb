#include "util/Process.h"

#include <cstdio>
#include <cstdlib>

namespace lumenfell::util {

void exitProcess(int code) {
    std::fflush(nullptr);
    // No static destructors: stores may hold GL and AL objects whose context is gone.
    std::_Exit(code);
}

}  // namespace lumenfell::util
