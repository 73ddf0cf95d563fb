/*
 * Owns one map per path in a function-local table; getMap lends plain pointers, which stop being
 * valid once putMap replaces that path or clear runs.
 */
#include "marbolix/MapStore.h"

#include <map>

namespace lumenfell::marbolix {

namespace {

// std::less<> lets getMap search by string_view without building a string.
std::map<std::string, std::unique_ptr<Map>, std::less<>>& templates() {
    static std::map<std::string, std::unique_ptr<Map>, std::less<>> maps;
    return maps;
}

}  // namespace

const Map* MapStore::getMap(std::string_view path) {
    const auto found = templates().find(path);
    return found == templates().end() ? nullptr : found->second.get();
}

void MapStore::putMap(const std::string& path, std::unique_ptr<Map> map) {
    templates().insert_or_assign(path, std::move(map));
}

void MapStore::clear() {
    templates().clear();
}

}  // namespace lumenfell::marbolix
