/*
 * Loads models through a cache keyed by resource name. loadObj looks there first; on a miss it
 * checks that the resource exists, parses it with read, compiles an ObjModel, which needs a
 * current GL context, and stores it last, so a failure on the way leaves the cache unchanged.
 */
#include "render/models/obj/ObjLoader.h"

#include <exception>
#include <map>
#include <memory>
#include <string>

#include "util/Errors.h"
#include "util/ResourceLoader.h"

namespace lumenfell::render {

namespace {

// std::less<> lets find compare a string_view with the keys without building a string.
std::map<std::string, std::unique_ptr<ObjModel>, std::less<>>& cache() {
    static std::map<std::string, std::unique_ptr<ObjModel>, std::less<>> models;
    return models;
}

ObjData read(std::string_view ref) {
    // Opened outside the try, so a failure to open passes on without the prefix.
    const auto stream = util::ResourceLoader::getResource(ref).openStream();
    const std::string prefix = "Unable to load " + std::string(ref) + ": ";
    try {
        return ObjData(*stream);
    } catch (const util::IoError& failure) {
        std::throw_with_nested(util::IoError(prefix + failure.what()));
    } catch (const std::runtime_error& failure) {
        std::throw_with_nested(std::runtime_error(prefix + failure.what()));
    }
}

}  // namespace

ObjModel* ObjLoader::loadObj(std::string_view ref) {
    auto& models = cache();
    if (const auto found = models.find(ref); found != models.end()) {
        return found->second.get();
    }
    // Unlike other resources, a missing model is the caller's to handle.
    if (!util::ResourceLoader::exists(ref)) {
        throw util::IoError("Unable to find: " + std::string(ref));
    }
    auto model = std::make_unique<ObjModel>(read(ref));
    return models.emplace(std::string(ref), std::move(model)).first->second.get();
}

}  // namespace lumenfell::render
