#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace lumenfell::marbolix {

// The settings and progress file: text values under text keys, read once and
// written back whole after every change, with typed reads and writes on top.
// Every key and value is scrambled in the file. Safe to use from two threads:
// each operation, a put with its save included, runs whole.
//
// The player's progress is never thrown away: a file that exists but cannot be read
// whole is moved aside (to "userdat.dat.damaged", or ".damaged.1" and on when that
// is taken) before the first save replaces it. An entry too long for the file's
// 16-bit lengths is dropped on reading and refused on a put, so it never stops the
// other entries from being saved.
class Prefs {
public:
    // The store of the settings file in `folder` (created when missing); reads it.
    explicit Prefs(const std::filesystem::path& folder);

    void save();
    void load();

    void putInt(const std::string& key, std::int32_t value);
    void putLong(const std::string& key, std::int64_t value);
    void putFloat(const std::string& key, float value);
    void putString(const std::string& key, const std::string& value);

    std::string getString(const std::string& key, const std::string& def) const;
    std::int32_t getInt(const std::string& key, std::int32_t def);
    std::int64_t getLong(const std::string& key, std::int64_t def);
    float getFloat(const std::string& key, float def);

    static std::u16string encode(std::u16string_view text);
    static std::u16string decode(std::u16string_view text);

    const std::filesystem::path& file() const { return file_; }

    // Why the first failed save of this store failed (the system's reason where a file
    // could not be written), given once: the player is told that progress is not being
    // kept a single time, however many saves fail after it.
    std::optional<std::string> takeSaveFailure();

private:
    void saveLocked();
    // False, with nothing changed, when the entry could not be written to the file.
    bool putData(const std::string& key, std::string text);

    mutable std::recursive_mutex mutex_;
    std::map<std::string, std::string> data_;
    std::filesystem::path file_;
    std::map<std::string, std::int64_t> longs_;
    std::map<std::string, float> floats_;
    std::map<std::string, std::int32_t> integers_;
    // The file on disk could not be read whole: keep it before replacing it.
    bool keepFile_ = false;
    bool saveFailed_ = false;
    std::optional<std::string> saveFailure_;
};

}  // namespace lumenfell::marbolix
