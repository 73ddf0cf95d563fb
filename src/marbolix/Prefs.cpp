/*
 * Keeps settings as key and value texts in memory and mirrors them to a scrambled file. The
 * constructor loads the file; each accepted put changes the text in data_ and rewrites the whole
 * file before it returns. Numbers are stored as text, with a map for each numeric type to spare
 * parsing them again. The gets, the puts, load and save take mutex_ themselves, while putData and
 * saveLocked expect it to be held. Failures to read or write the file are logged rather than
 * thrown on, and the values in memory stay usable.
 */
#include "marbolix/Prefs.h"

#include <limits>
#include <optional>
#include <sstream>
#include <system_error>
#include <utility>

#include "platform/FileSystem.h"
#include "util/DataStreams.h"
#include "util/Errors.h"
#include "util/FloatText.h"
#include "util/Log.h"

namespace lumenfell::marbolix {

namespace {

// Added to every UTF-16 unit of the file's texts, so they are not plain to read.
constexpr char16_t kScramble = 0x2A17;

template <typename T>
std::optional<T> parseWhole(const std::string& text) {
    // The text 3000000000 is a valid number but too large for 32 bits, so getInt gives its default
    // for it.
    const auto parsed = util::parseInteger(text);
    if (!parsed || *parsed < std::numeric_limits<T>::min() ||
        *parsed > std::numeric_limits<T>::max()) {
        return std::nullopt;
    }
    return static_cast<T>(*parsed);
}

// Whether the text fits one of the file's strings once scrambled.
bool fitsTheFile(const std::string& text) {
    // Measured after scrambling because that changes the size: the letter A (0x41) becomes 0x2A58,
    // which takes three bytes in UTF-8 instead of one.
    return util::DataWriter::utfLength(Prefs::encode(util::toUtf16(text))) <=
           util::DataWriter::kMaxUtfLength;
}

// A key as the log shows it: long ones cut short.
std::string shown(const std::string& key) {
    constexpr std::size_t kShown = 60;
    return key.size() <= kShown ? key : key.substr(0, kShown) + "...";
}

}  // namespace

Prefs::Prefs(const std::filesystem::path& folder) : file_(folder / "userdat.dat") {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    load();
}

std::u16string Prefs::encode(std::u16string_view text) {
    std::u16string out(text);
    for (char16_t& unit : out) {
        // The sum wraps at 16 bits and the subtraction in decode wraps back: 0xF000 becomes 0x1A17
        // and returns to 0xF000, so no unit is lost.
        unit = static_cast<char16_t>(unit + kScramble);
    }
    return out;
}

std::u16string Prefs::decode(std::u16string_view text) {
    std::u16string out(text);
    for (char16_t& unit : out) {
        unit = static_cast<char16_t>(unit - kScramble);
    }
    return out;
}

void Prefs::load() {
    const std::lock_guard lock(mutex_);
    longs_.clear();
    floats_.clear();
    integers_.clear();

    std::error_code ignored;
    // The link itself is examined, not its target, and only a definite not_found starts a new
    // file. A dangling link or a status that cannot be read goes on to the reading below, where a
    // failure sets keepFile_.
    if (std::filesystem::symlink_status(file_, ignored).type() ==
        std::filesystem::file_type::not_found) {
        util::Log::log("No configuration - creating empty");
        saveLocked();
        return;
    }
    try {
        const std::string bytes = platform::readFile(file_);
        std::istringstream in(bytes);
        util::DataReader reader(in);
        const std::int32_t count = reader.readInt();
        for (std::int32_t i = 0; i < count; ++i) {
            std::string key = util::toUtf8(decode(reader.readUTF()));
            std::string value = util::toUtf8(decode(reader.readUTF()));
            // The stream form can hold texts that grow past the limit when they are
            // written again (a raw zero byte is written as two).
            if (!fitsTheFile(key) || !fitsTheFile(value)) {
                util::Log::log("Configuration entry dropped, too long to be saved: " + shown(key));
                // Both texts have been read by now, so skipping the entry leaves the stream at the
                // next key.
                continue;
            }
            data_.insert_or_assign(std::move(key), std::move(value));
        }
        const auto read = static_cast<std::size_t>(in.tellg());
        // Leftover bytes mean the count does not match the contents. If the last entry ends at
        // byte 36 of 40, this throws and the file is treated as damaged. A negative count reads no
        // entries, so any data after it ends here too.
        if (read < bytes.size()) {
            throw util::IoError(std::to_string(bytes.size() - read) +
                                " bytes after the last entry of " + file_.string());
        }
    } catch (const std::exception& failure) {
        util::Log::log("Failed to load configuration.");
        util::Log::log(failure);
        // Entries read before the failure stay in data_. The flag makes the next save call
        // moveAside on the file before writing a new one.
        keepFile_ = true;
    }
}

void Prefs::save() {
    const std::lock_guard lock(mutex_);
    saveLocked();
}

void Prefs::saveLocked() {
    try {
        if (keepFile_) {
            if (const auto kept = platform::moveAside(file_, ".damaged")) {
                util::Log::log("Kept the damaged configuration as " + kept->string());
            }
            // Reached only if moveAside did not throw; otherwise the flag stays set, nothing is
            // written and the next save tries again.
            keepFile_ = false;
        }
        util::DataWriter writer;
        writer.writeInt(static_cast<std::int32_t>(data_.size()));
        for (const auto& [key, value] : data_) {
            writer.writeUTF(encode(util::toUtf16(key)));
            writer.writeUTF(encode(util::toUtf16(value)));
        }
        platform::writeFileAtomically(file_, writer.bytes());
    } catch (const std::exception& failure) {
        util::Log::log("Failed to save configuration.");
        util::Log::log(failure);
        // Only the first failure is kept for takeSaveFailure. Taking it does not clear
        // saveFailed_, so later ones are just logged.
        if (!saveFailed_) {
            saveFailed_ = true;
            const auto* file = dynamic_cast<const util::FileError*>(&failure);
            saveFailure_ = file != nullptr ? file->reason() : failure.what();
        }
    }
}

std::optional<std::string> Prefs::takeSaveFailure() {
    const std::lock_guard lock(mutex_);
    return std::exchange(saveFailure_, std::nullopt);
}

bool Prefs::putData(const std::string& key, std::string text) {
    // The caller must hold mutex_. A refused entry leaves the earlier value in place. True means
    // the text was accepted in memory, even if writing the file failed, since saveLocked catches
    // that.
    if (!fitsTheFile(key) || !fitsTheFile(text)) {
        util::Log::log("Configuration entry not saved, too long for the file: " + shown(key));
        return false;
    }
    data_.insert_or_assign(key, std::move(text));
    saveLocked();
    return true;
}

void Prefs::putInt(const std::string& key, std::int32_t value) {
    const std::lock_guard lock(mutex_);
    if (putData(key, std::to_string(value))) {
        integers_.insert_or_assign(key, value);
    }
}

void Prefs::putLong(const std::string& key, std::int64_t value) {
    const std::lock_guard lock(mutex_);
    if (putData(key, std::to_string(value))) {
        longs_.insert_or_assign(key, value);
    }
}

void Prefs::putFloat(const std::string& key, float value) {
    const std::lock_guard lock(mutex_);
    if (putData(key, util::floatToString(value))) {
        floats_.insert_or_assign(key, value);
    }
}

void Prefs::putString(const std::string& key, const std::string& value) {
    const std::lock_guard lock(mutex_);
    putData(key, value);
}

std::string Prefs::getString(const std::string& key, const std::string& def) const {
    const std::lock_guard lock(mutex_);
    const auto found = data_.find(key);
    return found == data_.end() ? def : found->second;
}

// A stored text that does not parse as the type asked for reads as the default.
std::int32_t Prefs::getInt(const std::string& key, std::int32_t def) {
    const std::lock_guard lock(mutex_);
    if (const auto cached = integers_.find(key); cached != integers_.end()) {
        return cached->second;
    }
    const auto found = data_.find(key);
    if (found == data_.end()) {
        return def;
    }
    const auto parsed = parseWhole<std::int32_t>(found->second);
    if (!parsed) {
        return def;
    }
    integers_.insert_or_assign(key, *parsed);
    return *parsed;
}

std::int64_t Prefs::getLong(const std::string& key, std::int64_t def) {
    const std::lock_guard lock(mutex_);
    if (const auto cached = longs_.find(key); cached != longs_.end()) {
        return cached->second;
    }
    const auto found = data_.find(key);
    if (found == data_.end()) {
        return def;
    }
    const auto parsed = parseWhole<std::int64_t>(found->second);
    if (!parsed) {
        return def;
    }
    longs_.insert_or_assign(key, *parsed);
    return *parsed;
}

float Prefs::getFloat(const std::string& key, float def) {
    const std::lock_guard lock(mutex_);
    if (const auto cached = floats_.find(key); cached != floats_.end()) {
        return cached->second;
    }
    const auto found = data_.find(key);
    if (found == data_.end()) {
        return def;
    }
    const auto parsed = util::parseFloat(found->second);
    if (!parsed) {
        // Defaults are returned without being cached, here as in the other numeric gets, so each
        // caller's own default applies until a readable value is stored.
        return def;
    }
    floats_.insert_or_assign(key, *parsed);
    return *parsed;
}

}  // namespace lumenfell::marbolix
