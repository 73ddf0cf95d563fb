#pragma once

#include <span>

namespace lumenfell::util {

// One file of the data folder, compiled into the program.
struct EmbeddedResource {
    const char* path;
    const unsigned char* begin;
    const unsigned char* end;
};

// Every embedded file; generated at build time from the data folder.
std::span<const EmbeddedResource> embeddedResources();

}  // namespace lumenfell::util
