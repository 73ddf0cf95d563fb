#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "marbolix/Map.h"

namespace lumenfell::marbolix {

// The level templates, kept under their resource paths ("maps/level-2-3.svg").
class MapStore {
public:
    MapStore() = delete;

    // The template read from that path, or nullptr when there is none.
    static const Map* getMap(std::string_view path);
    // Keeps a template under its path, replacing any earlier one.
    static void putMap(const std::string& path, std::unique_ptr<Map> map);
    static void clear();
};

}  // namespace lumenfell::marbolix
