#pragma once

#include <string>
#include <typeinfo>

namespace lumenfell::platform {

// The type's name as the source spells it ("lumenfell::util::IoError"), where the
// compiler's run-time library can tell it; else the name the type carries.
std::string readableTypeName(const std::type_info& type);

}  // namespace lumenfell::platform
