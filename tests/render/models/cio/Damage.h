#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <random>
#include <string>

#include "render/models/cio/ByteWriter.h"
#include "util/Errors.h"
#include "util/ResourceLoader.h"

namespace lumenfell::test {

// A randomly damaged copy of a model file: a few bytes changed, an int set to an extreme,
// the file cut short or grown, or several of these at once.
inline std::string damage(const std::string& file, std::mt19937& random) {
    std::string out = file;
    const auto pick = [&](std::size_t below) {
        return std::uniform_int_distribution<std::size_t>(0, below - 1)(random);
    };
    const int blows = 1 + static_cast<int>(pick(3));
    for (int i = 0; i < blows && !out.empty(); ++i) {
        switch (pick(5)) {
            case 0:  // a random byte
                out[pick(out.size())] = static_cast<char>(pick(256));
                break;
            case 1:  // one bit
                out[pick(out.size())] ^= static_cast<char>(1U << pick(8));
                break;
            case 2: {  // an aligned int, most likely a header field, set to an edge value
                const std::int32_t edges[] = {0,       1,         -1,        2,
                                              64,      108,       0x7FFF,    0xFFFF,
                                              0x10000, INT32_MAX, INT32_MIN, INT32_MAX / 2};
                const std::size_t words = out.size() / 4;
                if (words > 0) {
                    const std::size_t at = 4 * std::min(pick(words), pick(words));
                    putInt(out, at, edges[pick(std::size(edges))]);
                }
                break;
            }
            case 3:  // cut short
                out.resize(pick(out.size()));
                break;
            default:  // grown by junk
                for (std::size_t n = pick(64); n > 0; --n) {
                    out += static_cast<char>(pick(256));
                }
                break;
        }
    }
    return out;
}

// Puts 10 000 damaged copies of a good model file, one after another, at the resource
// `path` and has `load(i)` read copy i and draw what it gives. Each must end in a model or
// the reader's own error, never in another exception; enough of them must go either way
// for the damage to have reached both. Records the two counts, and swallows what the
// reader logs meanwhile.
template <typename Load>
void loadDamagedCopies(const std::string& good, std::uint32_t seed, const std::string& path,
                       Load load) {
    std::mt19937 random(seed);
    int loaded = 0;
    int refused = 0;
    testing::internal::CaptureStderr();
    for (int i = 0; i < 10000; ++i) {
        util::ResourceLoader::addResource(path, damage(good, random));
        try {
            load(i);
            ++loaded;
        } catch (const util::IoError&) {
            ++refused;
        } catch (const std::exception& failure) {
            ADD_FAILURE() << "damaged file " << i << " ended in " << failure.what();
        }
    }
    testing::internal::GetCapturedStderr();
    testing::Test::RecordProperty("loaded", loaded);
    testing::Test::RecordProperty("refused", refused);
    EXPECT_GT(loaded, 500);
    EXPECT_GT(refused, 500);
}

}  // namespace lumenfell::test
