/*
 * Maps named settings onto keys of one Prefs store, which sits behind a mutex and is created by
 * whichever call needs it first. The getters and setters go through prefs(), and two of the
 * getters also write: an unusable ball choice is replaced by the default, and a time from another
 * level version is reset to 0.
 */
#include "marbolix/Configuration.h"

#include <memory>
#include <mutex>

#include "marbolix/level/Map.h"
#include "marbolix/level/MapStore.h"
#include "marbolix/play/Ball.h"
#include "platform/FileSystem.h"

namespace lumenfell::marbolix {

namespace {

std::unique_ptr<Prefs>& store() {
    static std::unique_ptr<Prefs> prefs;
    return prefs;
}

std::mutex& storeMutex() {
    static std::mutex mutex;
    return mutex;
}

}  // namespace

void Configuration::init() {
    prefs();
}

Prefs& Configuration::prefs() {
    const std::lock_guard lock(storeMutex());
    if (!store()) {
        store() = std::make_unique<Prefs>(platform::settingsFolder());
    }
    return *store();
}

// The old store is destroyed here, so a reference obtained earlier from prefs() must not be used
// afterwards.
void Configuration::openAt(const std::filesystem::path& folder) {
    const std::lock_guard lock(storeMutex());
    store() = std::make_unique<Prefs>(folder);
}

float Configuration::getGlobalValue(const std::string& name, float def) {
    return prefs().getFloat("global_" + name, def);
}

void Configuration::setGlobalValue(const std::string& name, float value) {
    prefs().putFloat("global_" + name, value);
}

int Configuration::getBallInUse() {
    const int ball = prefs().getInt("ball", Ball::kDefaultType);
    // A number no ball has reads as a locked ball does, whatever else is stored.
    if (ball >= 0 && ball < Ball::kTypeCount && isBallAvailable(ball)) {
        return ball;
    }
    // Stores the fallback as well, so unlocking the rejected ball later does not bring it back
    // into use by itself.
    prefs().putInt("ball", Ball::kDefaultType);
    return Ball::kDefaultType;
}

void Configuration::setBallInUse(int type) {
    prefs().putInt("ball", type);
}

bool Configuration::isBallAvailable(int type) {
    return type == Ball::kDefaultType || prefs().getInt("ball" + std::to_string(type), 0) != 0;
}

void Configuration::setBallAvailable(int type) {
    prefs().putInt("ball" + std::to_string(type), 1);
}

// A path that names no level has no time and stores nothing.
std::int64_t Configuration::getBestTime(const std::string& levelPath) {
    const Map* level = MapStore::getMap(levelPath);
    if (level == nullptr) {
        return 0;
    }
    // A level with no stored version reads as -1. Resetting through setBestTime also writes the
    // current version, so the next call finds a match and goes straight to the stored time.
    if (prefs().getInt(levelPath + "/version", -1) != level->getVersion()) {
        setBestTime(levelPath, 0);
    }
    return prefs().getLong(levelPath + "/best", 0);
}

void Configuration::setBestTime(const std::string& levelPath, std::int64_t millis) {
    const Map* level = MapStore::getMap(levelPath);
    if (level == nullptr) {
        return;
    }
    prefs().putInt(levelPath + "/version", level->getVersion());
    prefs().putLong(levelPath + "/best", millis);
}

}  // namespace lumenfell::marbolix
