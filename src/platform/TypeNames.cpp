/*
 * Runs a type's mangled name through the C++ ABI demangler, falling back to that name on failure.
 */
#include "platform/TypeNames.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace lumenfell::platform {

std::string readableTypeName(const std::type_info& type) {
    const char* mangled = type.name();
    int status = 0;
    // The demangler returns malloc'd memory, so free must release it.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

}  // namespace lumenfell::platform
