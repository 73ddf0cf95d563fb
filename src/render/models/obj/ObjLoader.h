#pragma once

#include <string_view>

#include "render/models/obj/ObjModel.h"

namespace lumenfell::render {

// Reads OBJ model resources once and keeps them, by name, for the program's life:
// the pointers it returns stay valid until the program ends.
class ObjLoader {
public:
    ObjLoader() = delete;

    // The cached model of that resource, or a newly read and compiled one. A missing
    // resource throws IoError "Unable to find: " and the name; a malformed file throws
    // IoError or std::runtime_error naming the resource, with the parser's failure
    // nested. A failed load caches nothing.
    static ObjModel* loadObj(std::string_view ref);
};

}  // namespace lumenfell::render
