/*
 * Checks a store of keys and values that holds its entries in memory and tries to write them all
 * to userdat.dat on each put it accepts. The file is a four-byte count followed by pairs of
 * scrambled texts, each with its length in front. A load leaves a damaged file where it is, and
 * the first put after that load moves it aside. Stores are built and changed inside logged, which
 * catches their messages, and a second Prefs on the same folder then shows what reached the disk,
 * not just memory.
 */
#include "marbolix/Prefs.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <thread>

#include "support/TempDir.h"
#include "util/DataStreams.h"

namespace lumenfell::marbolix {
namespace {

using test::TempDir;

std::string readFile(const std::filesystem::path& path) {
    // A file that cannot be opened reads as an empty string, just like an empty file, so whether a
    // file exists is asked of std::filesystem instead.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    // The temporary stream is flushed and closed at the end of this statement, so a Prefs opened
    // next sees all the bytes. Anything the file held before is cut off.
    std::ofstream(path, std::ios::binary) << bytes;
}

// The file's bytes for these entries, written the way the game writes them.
std::string fileOf(std::initializer_list<std::pair<std::string, std::string>> entries) {
    // The entries go out in the order given, so a test can work out at which byte each one starts
    // and cut the file there.
    util::DataWriter writer;
    writer.writeInt(static_cast<std::int32_t>(entries.size()));
    for (const auto& [key, value] : entries) {
        writer.writeUTF(Prefs::encode(util::toUtf16(key)));
        writer.writeUTF(Prefs::encode(util::toUtf16(value)));
    }
    return writer.bytes();
}

// Captures what the store logs while `body` runs.
template <typename Body>
std::string logged(Body body) {
    ::testing::internal::CaptureStderr();
    // GoogleTest allows one stderr capture at a time, so a body must not call logged itself.
    body();
    return ::testing::internal::GetCapturedStderr();
}

TEST(Prefs, AMissingFileIsCreatedEmpty) {
    const TempDir dir;
    // Neither "a" nor ".marbolix" exists yet, so the store has to make both folders.
    const auto folder = dir.path() / "a" / ".marbolix";
    // The optional lets the store be built inside the captured body and still be used after it.
    std::optional<Prefs> prefs;
    const std::string log = logged([&] { prefs.emplace(folder); });
    EXPECT_NE(log.find("No configuration - creating empty"), std::string::npos);
    // Four zero bytes are a count of zero with no entries after it.
    EXPECT_EQ(readFile(folder / "userdat.dat"), std::string(4, '\0'));
    EXPECT_EQ(prefs->getInt("ball", 3), 3);
    EXPECT_EQ(prefs->getFloat("global_sense", 0.5F), 0.5F);
    EXPECT_EQ(prefs->getString("webname", ""), "");
}

TEST(Prefs, GoldenBytesOfAStoredFloat) {
    const TempDir dir;
    logged([&] {
        Prefs prefs(dir.path());
        prefs.putFloat("global_screensize", 800.0F);
    });
    const std::string bytes = readFile(dir.path() / "userdat.dat");
    // The float is stored as the text "800.0", which is why getString can read it back below.
    EXPECT_EQ(bytes, fileOf({{"global_screensize", "800.0"}}));
    // Scrambled: neither the key nor the value is plain in the file.
    EXPECT_EQ(bytes.find("screensize"), std::string::npos);
    // The three bytes a unit come from the scrambling, as plain ASCII would take one. With 17
    // units in the key and 5 in the value, the size is 4 + 53 + 17 = 74 bytes.
    EXPECT_EQ(bytes.find("800"), std::string::npos);
    // 4 bytes of count, then 2 + 3 bytes a unit for the key and the value.
    EXPECT_EQ(bytes.size(), 4U + 2 + 17 * 3 + 2 + 5 * 3);

    Prefs fresh(dir.path());
    EXPECT_EQ(fresh.getFloat("global_screensize", 600.0F), 800.0F);
    EXPECT_EQ(fresh.getString("global_screensize", ""), "800.0");
}

TEST(Prefs, TypedValuesRoundTripThroughTheFile) {
    const TempDir dir;
    logged([&] {
        Prefs prefs(dir.path());
        prefs.putInt("ball", -7);
        // The value does not fit in 32 bits, so a store that went through an int would lose it.
        prefs.putLong("maps/level-2-3.svg/best", 9876543210LL);
        prefs.putFloat("global_sense", 0.1F);
        // The last character lies outside the 16-bit range and becomes two UTF-16 units, which
        // must be joined again on the way back to UTF-8.
        prefs.putString("webname", "Zo\xC3\xAB \xF0\x9F\x8E\xB1");
    });
    Prefs prefs(dir.path());
    EXPECT_EQ(prefs.getInt("ball", 3), -7);
    EXPECT_EQ(prefs.getLong("maps/level-2-3.svg/best", 0), 9876543210LL);
    // The comparison is exact, so the text written for a float needs enough digits to give the
    // same float back.
    EXPECT_EQ(prefs.getFloat("global_sense", 0.5F), 0.1F);
    EXPECT_EQ(prefs.getString("webname", ""), "Zo\xC3\xAB \xF0\x9F\x8E\xB1");
    EXPECT_EQ(prefs.getString("ball", ""), "-7");
}

TEST(Prefs, TextsThatDoNotParseReadAsTheDefault) {
    const TempDir dir;
    // The file is written directly because putInt and putFloat could not store such texts.
    writeFile(dir.path() / "userdat.dat",
              fileOf({{"ball", "three"}, {"global_sense", "fast"}, {"big", "99999999999"}}));
    Prefs prefs(dir.path());
    EXPECT_EQ(prefs.getInt("ball", 3), 3);
    EXPECT_EQ(prefs.getFloat("global_sense", 0.5F), 0.5F);
    EXPECT_EQ(prefs.getInt("big", 1), 1) << "out of range for an int";
    // The text stays stored when one type cannot hold it: 99999999999 is above the int limit of
    // 2147483647 but fits a long.
    EXPECT_EQ(prefs.getLong("big", 1), 99999999999LL);
}

TEST(Prefs, UnknownKeysSurviveALoadAndASave) {
    const TempDir dir;
    writeFile(dir.path() / "userdat.dat", fileOf({{"someone/else", "kept \x01 as is"}}));
    logged([&] {
        Prefs prefs(dir.path());
        prefs.putInt("ball", 4);
    });
    Prefs prefs(dir.path());
    EXPECT_EQ(prefs.getString("someone/else", ""), "kept \x01 as is");
    EXPECT_EQ(prefs.getInt("ball", 3), 4);
}

TEST(Prefs, DamagedFilesKeepWhatWasReadAndAreKeptAsideBeforeTheNextPutWritesItWhole) {
    const std::string good = fileOf({{"a", "1"}, {"b", "2"}, {"c", "3"}});
    // Where the third entry starts: count, then two entries of 2+3 and 2+3 bytes.
    const std::size_t third = 4 + 2 * (5 + 5);
    // Swaps the 4-byte count and leaves the entries as they are, so that the count and the content
    // disagree.
    const auto withCount = [&](std::int32_t count) {
        util::DataWriter writer;
        writer.writeInt(count);
        return writer.bytes() + good.substr(4);
    };
    // An entry counts only when its key and value are both read whole; the first one that fails
    // ends the load and the earlier ones stay. Bytes left over after the counted entries are
    // damage too, so a count of 2 before three entries loses "c". A negative count reads as no
    // entries, and is damage only if bytes follow it. The last two cases break the text form
    // itself: 0xC3 needs a continuation byte where 0x41 stands, and this form has no four-byte
    // sequences.
    const struct {
        const char* what;
        std::string bytes;
        std::vector<std::string> survivors;
        bool damaged;
    } cases[] = {
        {"empty file", "", {}, true},
        {"cut inside the count", good.substr(0, 3), {}, true},
        {"cut inside the third key's length", good.substr(0, third + 1), {"a", "b"}, true},
        {"cut inside the third key", good.substr(0, third + 3), {"a", "b"}, true},
        {"cut before the third value", good.substr(0, third + 5), {"a", "b"}, true},
        {"one byte short", good.substr(0, good.size() - 1), {"a", "b"}, true},
        {"negative count alone", withCount(-5).substr(0, 4), {}, false},
        {"negative count before entries", withCount(-5), {}, true},
        {"count short of the entries", withCount(2), {"a", "b"}, true},
        {"huge count", withCount(0x7FFFFFFF), {"a", "b", "c"}, true},
        {"length past the end",
         good.substr(0, third) + std::string("\xFF\xFF\x41", 3),
         {"a", "b"},
         true},
        {"malformed text",
         good.substr(0, third) + std::string("\x00\x02\xC3\x41", 4),
         {"a", "b"},
         true},
        {"a four-byte form",
         good.substr(0, third) + std::string("\x00\x04\xF0\x9F\x98\x80", 6),
         {"a", "b"},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TempDir dir;
        const auto file = dir.path() / "userdat.dat";
        const auto kept = dir.path() / "userdat.dat.damaged";
        writeFile(file, c.bytes);
        std::optional<Prefs> prefs;
        const std::string log = logged([&] { prefs.emplace(dir.path()); });
        EXPECT_EQ(log.find("Failed to load configuration.") != std::string::npos, c.damaged);
        EXPECT_EQ(log.find("No configuration"), std::string::npos);
        for (const char* key : {"a", "b", "c"}) {
            const bool survives =
                std::find(c.survivors.begin(), c.survivors.end(), key) != c.survivors.end();
            // The stored values are "1", "2" and "3", so an empty answer means the entry was not
            // loaded.
            EXPECT_EQ(prefs->getString(key, "") != "", survives) << key;
        }
        EXPECT_EQ(readFile(file), c.bytes) << "not rewritten by a load";

        // A new key forces a save without touching the survivors, which must reach the new file
        // along with it.
        const std::string saveLog = logged([&] { prefs->putString("z", "new"); });
        if (c.damaged) {
            EXPECT_EQ(readFile(kept), c.bytes) << "the damaged file is kept whole";
            EXPECT_NE(saveLog.find("Kept the damaged configuration as " + kept.string()),
                      std::string::npos)
                << saveLog;
        } else {
            EXPECT_FALSE(std::filesystem::exists(kept));
        }
        Prefs reread(dir.path());
        EXPECT_EQ(reread.getString("z", ""), "new");
        for (const std::string& key : c.survivors) {
            EXPECT_NE(reread.getString(key, ""), "") << key;
        }
        // Only the first save after the load moves the file aside.
        logged([&] { prefs->putString("z", "newer"); });
        if (c.damaged) {
            EXPECT_EQ(readFile(kept), c.bytes);
            EXPECT_FALSE(std::filesystem::exists(dir.path() / "userdat.dat.damaged.1"));
        }
    }
}

// Whatever stands under the file's name and cannot be read is not the player's empty
// store: it is kept, under its own kind, before the first save.
TEST(Prefs, AFileThatCannotBeOpenedOrReadIsKeptAsideNotReplaced) {
    const struct {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
        bool needsAnUnprivilegedUser;
    } cases[] = {
        {"a link that loops",
         [](const std::filesystem::path& file) {
             // The link's target is its own name, so opening it fails although something stands
             // there. It must not be taken for a missing file.
             std::filesystem::create_symlink(file.filename(), file);
         },
         false},
        {"a folder in its place",
         [](const std::filesystem::path& file) {
             std::filesystem::create_directory(file);
             // A folder with something inside cannot be deleted by a plain remove, so it has to be
             // moved to free the name.
             writeFile(file / "inside", "kept");
         },
         false},
        {"no permission to read",
         [](const std::filesystem::path& file) {
             writeFile(file, fileOf({{"a", "1"}}));
             std::filesystem::permissions(file, std::filesystem::perms::none);
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsAnUnprivilegedUser && ::geteuid() == 0) {
            continue;  // the superuser reads every file
        }
        const TempDir dir;
        const auto file = dir.path() / "userdat.dat";
        const auto kept = dir.path() / "userdat.dat.damaged";
        c.make(file);
        // symlink_status looks at the link itself; status would follow the loop and fail.
        const auto kind = std::filesystem::symlink_status(file).type();

        std::optional<Prefs> prefs;
        const std::string log = logged([&] { prefs.emplace(dir.path()); });
        EXPECT_NE(log.find("Failed to load configuration."), std::string::npos) << log;
        EXPECT_EQ(log.find("No configuration"), std::string::npos) << log;
        EXPECT_EQ(std::filesystem::symlink_status(file).type(), kind) << "not replaced at once";
        EXPECT_FALSE(std::filesystem::exists(kept));

        const std::string saveLog = logged([&] { prefs->putInt("ball", 4); });
        EXPECT_NE(saveLog.find("Kept the damaged configuration as " + kept.string()),
                  std::string::npos)
            << saveLog;
        EXPECT_EQ(std::filesystem::symlink_status(kept).type(), kind);
        // Only the permission case leaves a regular file. The looping link must be left out, as
        // permissions follows links and would fail on it.
        if (kind == std::filesystem::file_type::regular) {
            std::filesystem::permissions(kept, std::filesystem::perms::owner_all);
        }
        Prefs reread(dir.path());
        EXPECT_EQ(reread.getInt("ball", 3), 4);
    }
}

TEST(Prefs, AnEarlierKeptFileIsNeverReplaced) {
    const TempDir dir;
    const auto file = dir.path() / "userdat.dat";
    // Each round writes over the good file that the round before saved. The first four letters
    // read as a huge count, and the one or two bytes after them are too few for an entry, so each
    // text is damage.
    for (const std::string damage : {"first", "second", "third"}) {
        writeFile(file, damage);
        logged([&] {
            Prefs prefs(dir.path());
            prefs.putInt("ball", 4);
        });
    }
    EXPECT_EQ(readFile(dir.path() / "userdat.dat.damaged"), "first");
    EXPECT_EQ(readFile(dir.path() / "userdat.dat.damaged.1"), "second");
    EXPECT_EQ(readFile(dir.path() / "userdat.dat.damaged.2"), "third");
}

// The stream form reads a raw zero byte as a unit that is written back as two bytes,
// so 32768 of them read but could never be written again.
TEST(Prefs, AnEntryTooLongForTheFileIsDroppedAndTheRestAreSaved) {
    util::DataWriter writer;
    writer.writeInt(2);
    writer.writeUTF(Prefs::encode(u"a"));
    writer.writeUTF(Prefs::encode(u"1"));
    writer.writeUTF(Prefs::encode(u"zeros"));
    // The length and the raw zeros are written by hand, because writeUTF would give each zero two
    // bytes. Saved again, the value would take 2 * 32768 = 65536 bytes, one more than a two-byte
    // length can state.
    writer.writeShort(0x8000);
    const std::string bytes = writer.bytes() + std::string(0x8000, '\0');

    const TempDir dir;
    writeFile(dir.path() / "userdat.dat", bytes);
    std::optional<Prefs> prefs;
    const std::string log = logged([&] { prefs.emplace(dir.path()); });
    EXPECT_NE(log.find("Configuration entry dropped, too long to be saved: zeros"),
              std::string::npos)
        << log;
    EXPECT_EQ(log.find("Failed"), std::string::npos) << "the file itself was read whole";
    EXPECT_EQ(prefs->getString("zeros", "none"), "none");

    // The dropped entry must not come back to spoil this save; the other one, "a", is written with
    // the new key.
    const std::string saveLog = logged([&] { prefs->putInt("ball", 4); });
    EXPECT_EQ(saveLog.find("Failed"), std::string::npos) << saveLog;
    Prefs reread(dir.path());
    EXPECT_EQ(reread.getString("a", ""), "1");
    EXPECT_EQ(reread.getInt("ball", 3), 4);
}

TEST(Prefs, APutTooLongForTheFileIsRefusedAndLaterPutsAreSaved) {
    const TempDir dir;
    std::optional<Prefs> prefs;
    logged([&] { prefs.emplace(dir.path()); });
    logged([&] { prefs->putString("webname", "first"); });

    // At three bytes a unit the value would take 210000 bytes, far above the 65535 that a length
    // can state. The put is refused before memory changes, so the old value stays readable.
    const std::string log = logged([&] { prefs->putString("webname", std::string(70000, 'x')); });
    EXPECT_NE(log.find("Configuration entry not saved, too long for the file: webname"),
              std::string::npos)
        << log;
    EXPECT_EQ(prefs->getString("webname", ""), "first");
    const std::string longKey(70000, 'k');
    logged([&] { prefs->putInt(longKey, 1); });
    // The default 7 comes back, not the 1 that was put: a key that is too long is refused just
    // like a value.
    EXPECT_EQ(prefs->getInt(longKey, 7), 7);

    logged([&] { prefs->putInt("ball", 4); });
    Prefs reread(dir.path());
    EXPECT_EQ(reread.getString("webname", ""), "first");
    EXPECT_EQ(reread.getInt("ball", 3), 4);
}

TEST(Prefs, AFailedSaveKeepsTheOldFileAndTheValueInMemory) {
    const TempDir dir;
    std::optional<Prefs> prefs;
    logged([&] { prefs.emplace(dir.path()); });
    logged([&] { prefs->putString("webname", "first"); });
    const std::string before = readFile(dir.path() / "userdat.dat");

    // The save's temporary file cannot be made where a folder has its name.
    std::filesystem::create_directory(dir.path() / "userdat.dat.new");
    const std::string log = logged([&] { prefs->putString("webname", "second"); });
    EXPECT_NE(log.find("Failed to save configuration."), std::string::npos);
    // Unlike a refused put, a put whose save fails keeps its new value in memory.
    EXPECT_EQ(prefs->getString("webname", ""), "second");
    EXPECT_EQ(readFile(dir.path() / "userdat.dat"), before);

    // The next put tries again.
    std::filesystem::remove(dir.path() / "userdat.dat.new");
    // A put of another key is enough, since a save writes the whole store and so carries "second"
    // to the disk as well.
    logged([&] { prefs->putInt("ball", 4); });
    Prefs reread(dir.path());
    EXPECT_EQ(reread.getString("webname", ""), "second");
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "userdat.dat.new"));
}

TEST(Prefs, OnlyTheFirstFailedSaveIsToldAndOnlyOnce) {
    const TempDir dir;
    std::optional<Prefs> prefs;
    logged([&] { prefs.emplace(dir.path()); });
    logged([&] { prefs->putInt("ball", 1); });
    EXPECT_EQ(prefs->takeSaveFailure(), std::nullopt) << "saves that work tell nothing";

    std::filesystem::create_directory(dir.path() / "userdat.dat.new");
    logged([&] { prefs->putInt("ball", 2); });
    logged([&] { prefs->putString("webname", "later"); });
    // Two saves have failed by now, but one reason is held. Taking it also clears it, so the next
    // call finds nothing.
    const auto told = prefs->takeSaveFailure();
    EXPECT_EQ(told, "Is a directory") << "the system's reason for the first failure";
    EXPECT_EQ(prefs->takeSaveFailure(), std::nullopt);

    // A save that works and a failure after it: the run has been told already.
    std::filesystem::remove(dir.path() / "userdat.dat.new");
    logged([&] { prefs->putInt("ball", 3); });
    std::filesystem::create_directory(dir.path() / "userdat.dat.new");
    logged([&] { prefs->putInt("ball", 4); });
    // A save that works in between does not make the store ready to tell again: once a reason has
    // been taken, later failures are only logged.
    EXPECT_EQ(prefs->takeSaveFailure(), std::nullopt);
}

TEST(Prefs, AStartUpThatCannotMakeTheFileIsAFailedSave) {
    const TempDir dir;
    // A plain file stands where the folder should be, so neither the folder nor userdat.dat can be
    // made. The constructor must not throw, and it reports this the way a failed put does.
    writeFile(dir.path() / ".marbolix", "a file, not a folder");
    std::optional<Prefs> prefs;
    const std::string log = logged([&] { prefs.emplace(dir.path() / ".marbolix"); });
    EXPECT_NE(log.find("Failed to save configuration."), std::string::npos) << log;
    const auto told = prefs->takeSaveFailure();
    EXPECT_EQ(told, "Not a directory");
    EXPECT_EQ(readFile(dir.path() / ".marbolix"), "a file, not a folder");
}

TEST(Prefs, PutsFromTwoThreadsLeaveAFileThatLoadsWhole) {
    const TempDir dir;
    std::optional<Prefs> prefs;
    logged([&] { prefs.emplace(dir.path()); });
    // The prefixes keep the two threads' keys apart, so the store ends with 200 entries. Each put
    // also saves, so both the entries in memory and the writing of the file are contended.
    const auto writer = [&](const std::string& prefix) {
        for (int i = 0; i < 100; ++i) {
            prefs->putInt(prefix + std::to_string(i), i);
        }
    };
    std::thread a(writer, "rank");
    std::thread b(writer, "score");
    // Both threads use prefs by reference, so they must end before the file is read back and
    // before prefs goes away.
    a.join();
    b.join();

    std::optional<Prefs> reread;
    const std::string log = logged([&] { reread.emplace(dir.path()); });
    EXPECT_EQ(log.find("Failed"), std::string::npos) << log;
    for (int i = 0; i < 100; ++i) {
        // The default -1 is never stored, so an entry lost between the threads shows up as a
        // mismatch.
        EXPECT_EQ(reread->getInt("rank" + std::to_string(i), -1), i);
        EXPECT_EQ(reread->getInt("score" + std::to_string(i), -1), i);
    }
}

}  // namespace
}  // namespace lumenfell::marbolix
