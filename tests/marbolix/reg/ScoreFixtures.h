#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "marbolix/Configuration.h"
#include "marbolix/level/Map.h"
#include "marbolix/level/MapStore.h"
#include "marbolix/reg/PostListener.h"
#include "support/TempDir.h"

namespace lumenfell::marbolix::test {

// Only the template of the level at (x, y): what is stored for it stays as it was.
inline void putTemplate(int x, int y, std::int32_t version) {
    const std::string& key = MapStore::getMapName(x, y);
    auto level = std::make_unique<Map>(x, y);
    level->setVersion(version);
    MapStore::putMap(key, std::move(level));
}

// A level template at (x, y) of that version, with a best time (0: none).
inline void putLevel(int x, int y, std::int32_t version, std::int64_t best = 0) {
    putTemplate(x, y, version);
    Configuration::setBestTime(MapStore::getMapName(x, y), best);
}

// An empty level store with its level names, for the life of the object.
class EmptyLevelStore {
public:
    EmptyLevelStore() {
        ::testing::internal::CaptureStderr();
        MapStore::init();
        ::testing::internal::GetCapturedStderr();
        MapStore::clear();
    }
    ~EmptyLevelStore() { MapStore::clear(); }
    EmptyLevelStore(const EmptyLevelStore&) = delete;
    EmptyLevelStore& operator=(const EmptyLevelStore&) = delete;
};

// Settings in a folder of the test's own and an empty level store, for each test.
class ScoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::testing::internal::CaptureStderr();
        Configuration::openAt(dir_.path());
        ::testing::internal::GetCapturedStderr();
    }

    // The settings as the next start reads them.
    Prefs& reopen() {
        Configuration::openAt(dir_.path());
        return Configuration::prefs();
    }

    lumenfell::test::TempDir dir_;
    EmptyLevelStore levels_;
};

// Writes down what a post tells it, in order: "line <text>" or "failed".
class RecordingListener : public PostListener {
public:
    void failed() override {
        const std::lock_guard lock(mutex_);
        heard_.emplace_back("failed");
    }
    void reportLine(const std::string& line) override {
        const std::lock_guard lock(mutex_);
        heard_.push_back("line " + line);
    }
    std::vector<std::string> heard() const {
        const std::lock_guard lock(mutex_);
        return heard_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> heard_;
};

}  // namespace lumenfell::marbolix::test
