/*
 * Builds a body's text from the text of its shape.
 */
#include "marbolix/physics/Body.h"

#include "marbolix/geom/Shape.h"

namespace lumenfell::marbolix {

std::string Body::toString() const {
    return "StcBody: " + getShape().toString();
}

}  // namespace lumenfell::marbolix
