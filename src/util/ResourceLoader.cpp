/*
 * Looks files up by exact path, first in the table embedded in the program and then in a map
 * filled at run time. Every lookup goes through find(): exists() only asks whether it succeeded,
 * while getResource() and getResourceAsStream() use findOrExit(), which does not return on a miss.
 * Results are views into the table or the map, not copies.
 */
#include "util/ResourceLoader.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "util/EmbeddedResources.h"
#include "util/Log.h"
#include "util/MemoryStream.h"
#include "util/Process.h"

namespace lumenfell::util {

namespace {

std::span<const std::byte> asBytes(const unsigned char* begin, const unsigned char* end) {
    return {reinterpret_cast<const std::byte*>(begin), static_cast<std::size_t>(end - begin)};
}

// The embedded table, sorted by path for lookups.
const std::vector<const EmbeddedResource*>& embeddedIndex() {
    static const std::vector<const EmbeddedResource*> index = [] {
        std::vector<const EmbeddedResource*> sorted;
        for (const EmbeddedResource& entry : embeddedResources()) {
            // A std::string_view made from a null path would be undefined, so such entries stay
            // out of the index.
            if (entry.path != nullptr) {
                sorted.push_back(&entry);
            }
        }
        std::sort(sorted.begin(), sorted.end(),
                  [](const EmbeddedResource* a, const EmbeddedResource* b) {
                      return std::string_view(a->path) < std::string_view(b->path);
                  });
        return sorted;
    }();
    return index;
}

std::map<std::string, std::string, std::less<>>& addedResources() {
    static std::map<std::string, std::string, std::less<>> added;
    return added;
}

std::optional<Resource> find(std::string_view path) {
    const auto& index = embeddedIndex();
    const auto it = std::lower_bound(
        index.begin(), index.end(), path,
        [](const EmbeddedResource* entry, std::string_view key) { return entry->path < key; });
    // A miss lands on the next greater path, hence the equality test: with a and c in the index, b
    // finds c.
    if (it != index.end() && (*it)->path == path) {
        return Resource((*it)->path, asBytes((*it)->begin, (*it)->end));
    }
    const auto& added = addedResources();
    if (const auto found = added.find(path); found != added.end()) {
        // The result views the map's own key and string. std::map nodes stay put, so adding other
        // paths leaves it valid; replacing or removing this one does not.
        const std::string& bytes = found->second;
        return Resource(found->first, std::as_bytes(std::span(bytes.data(), bytes.size())));
    }
    return std::nullopt;
}

Resource findOrExit(std::string_view path) {
    if (auto found = find(path)) {
        return *found;
    }
    Log::log("Resource not found: " + std::string(path));
    exitProcess(kExitFatal);
}

}  // namespace

std::unique_ptr<std::istream> Resource::openStream() const {
    return std::make_unique<MemoryInputStream>(bytes_);
}

std::unique_ptr<std::istream> ResourceLoader::getResourceAsStream(std::string_view path) {
    return findOrExit(path).openStream();
}

Resource ResourceLoader::getResource(std::string_view path) {
    return findOrExit(path);
}

bool ResourceLoader::exists(std::string_view path) {
    return find(path).has_value();
}

void ResourceLoader::addResource(std::string_view path, std::string bytes) {
    addedResources().insert_or_assign(std::string(path), std::move(bytes));
}

void ResourceLoader::removeResource(std::string_view path) {
    auto& added = addedResources();
    // The transparent std::less<> lets find() take the view without building a std::string; a path
    // that was not added is left alone.
    if (const auto found = added.find(path); found != added.end()) {
        added.erase(found);
    }
}

}  // namespace lumenfell::util
