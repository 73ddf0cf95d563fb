/*
 * Feeds the decoder Ogg Vorbis streams built in memory and checks the samples, the format, the log
 * lines and the failure messages. Good streams come from encodeOgg. Broken ones are made by
 * patching bytes at known places and, where the damage must get past the page checksum, resealing
 * the page afterwards. Decoding either gives an OggData or throws OggDecodeError, and the helpers
 * below turn these into a value or a message to compare. Tests that make the decoder log capture
 * stderr, to check it or to keep the output quiet.
 */
#include "sound/OggDecoder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>
#include <sstream>

#include "sound/SoundFixtures.h"

namespace lumenfell::sound {
namespace {

using test::encodeOgg;
using test::PageSpan;
using test::sine;
using testing::HasSubstr;

// Samples are interleaved, two bytes each: frame 3 of channel 1 in stereo starts at byte (3 * 2 +
// 1) * 2 = 14. The bytes are copied because the buffer is typed as bytes, not as shorts. The
// caller must stay inside the data, since nothing here checks the range.
std::int16_t sampleAt(const OggData& ogg, long frame, int channel) {
    std::int16_t value = 0;
    std::memcpy(&value, ogg.data.data() + (frame * ogg.channels + channel) * 2, 2);
    return value;
}

OggData decodeBytes(const std::string& bytes) {
    std::istringstream in(bytes);
    return OggDecoder().decode(in);
}

// The message decode fails with, or "" when it succeeds.
std::string failureOf(std::istream& in) {
    // Only the decoder's own failure is turned into text. Another exception passes through and
    // fails the test, which is wanted.
    try {
        OggDecoder().decode(in);
    } catch (const OggDecodeError& failure) {
        return failure.what();
    }
    return "";
}

// For callers who have no use for the stream. The overload above leaves it with the caller, who
// can then ask how far it was read.
std::string failureOf(const std::string& bytes) {
    std::istringstream in(bytes);
    return failureOf(in);
}

TEST(OggDecoder, FloatSamplesBecome16BitByTruncationAndClamping) {
    // Samples are scaled by 32767, cut towards zero and then clamped: 0.5 gives 16383.5 and so
    // 16383, and 0.99999 gives 32766.67 and so 32766. Because of the scale, -1.0 gives -32767, and
    // -32768 is reached only by values beyond -1 such as -1.5. NaN has no place in the range and
    // becomes 0.
    const struct {
        float in;
        std::int16_t out;
    } cases[] = {
        {1.0f, 32767},
        {-1.0f, -32767},
        {1.5f, 32767},
        {-1.5f, -32768},
        {0.99999f, 32766},
        {-0.00002f, 0},
        {0.5f, 16383},
        {-0.5f, -16383},
        {0.0f, 0},
        {std::numeric_limits<float>::infinity(), 32767},
        {-std::numeric_limits<float>::infinity(), -32768},
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {1e30f, 32767},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OggDecoder::toSample(c.in), c.out) << c.in;
    }
}

TEST(OggDecoder, ConversionInterleavesChannelsInTheMachinesByteOrder) {
    // 4660.5 / 32767 scales to just above 0x1234 and truncates to it.
    const float left[] = {4660.5f / 32767.0f, 1.0f};
    const float right[] = {-1.5f, 0.0f};
    const float* const pcm[] = {left, right};
    std::array<std::byte, 8> out{};
    // Two channels of two frames fill 2 * 2 * 2 = 8 bytes, in the order left 0, right 0, left 1,
    // right 1: 0x1234, -32768, 32767 and 0.
    OggDecoder::convert(pcm, 2, 2, out);

    const auto byte = [&](std::size_t i) { return std::to_integer<int>(out[i]); };
    if constexpr (std::endian::native == std::endian::little) {
        EXPECT_EQ(byte(0), 0x34);
        EXPECT_EQ(byte(1), 0x12);
        EXPECT_EQ(byte(2), 0x00);  // -32768: low byte first
        EXPECT_EQ(byte(3), 0x80);
        EXPECT_EQ(byte(4), 0xff);  // 32767
        EXPECT_EQ(byte(5), 0x7f);
    } else {
        EXPECT_EQ(byte(0), 0x12);
        EXPECT_EQ(byte(1), 0x34);
    }
    EXPECT_EQ(byte(6), 0);
    EXPECT_EQ(byte(7), 0);

    // One byte short of the eight needed. The size is checked, so nothing is written past the end.
    std::array<std::byte, 7> tooSmall{};
    EXPECT_THROW(OggDecoder::convert(pcm, 2, 2, tooSmall), std::length_error);
}

TEST(OggDecoder, DecodesMonoAndStereoAtEachRateToTheSamplesEncoded) {
    const struct {
        int channels;
        int rate;
    } formats[] = {{1, 11025}, {1, 16000}, {1, 22050}, {1, 44100}, {2, 11025}, {2, 44100}};
    for (const auto& format : formats) {
        SCOPED_TRACE(std::to_string(format.channels) + " channels at " +
                     std::to_string(format.rate));
        // Half a second and an odd remainder, so the length does not fall on a round block size:
        // 11025 Hz gives 5512 + 77 = 5589 frames.
        const long frames = format.rate / 2 + 77;
        // The right channel is the left one inverted, so a swap or a stride error shows.
        const auto source = [&](int channel, long frame) {
            const float s = sine(440.0, format.rate, frame, 0.5f);
            return channel == 0 ? s : -s;
        };
        testing::internal::CaptureStderr();
        const OggData ogg = decodeBytes(encodeOgg(format.channels, format.rate, frames, source));
        const std::string log = testing::internal::GetCapturedStderr();

        EXPECT_EQ(ogg.channels, format.channels);
        EXPECT_EQ(ogg.rate, format.rate);
        // The length must match to the frame, although Vorbis works in blocks: 5589 mono frames
        // are 11178 bytes, with no padding left at the end.
        ASSERT_EQ(ogg.data.size(), static_cast<std::size_t>(frames * 2 * format.channels));
        // Vorbis is lossy, so single samples may be off and only the mean error is bounded.
        // Silence in place of the tone would give a mean of about 0.32, far above the limit.
        double error = 0.0;
        for (long f = 0; f < frames; ++f) {
            for (int c = 0; c < format.channels; ++c) {
                error += std::abs(sampleAt(ogg, f, c) / 32767.0 - source(c, f));
            }
        }
        EXPECT_LT(error / static_cast<double>(frames * format.channels), 0.02);
        EXPECT_THAT(log, HasSubstr(": Bitstream is " + std::to_string(format.channels) +
                                   " channel, " + std::to_string(format.rate) + "Hz\n"));
        EXPECT_THAT(log, HasSubstr(": Encoded by: Xiph.Org libVorbis"));
        EXPECT_THAT(log, testing::Not(HasSubstr("fixture"))) << "user comments are not logged";
    }
}

TEST(OggDecoder, ChainedStreamsFollowOneAnotherAndTheLastGivesTheFormat) {
    const auto tone = [](int, long frame) { return sine(300.0, 11025, frame, 0.3f); };
    const std::string first = encodeOgg(1, 11025, 3000, tone, 1);
    const std::string second = encodeOgg(2, 16000, 2000, tone, 2);
    testing::internal::CaptureStderr();
    const OggData ogg = decodeBytes(first + second);
    const std::string log = testing::internal::GetCapturedStderr();

    EXPECT_EQ(ogg.channels, 2);
    EXPECT_EQ(ogg.rate, 16000);
    // Each stream keeps its own sample layout in the joined data: 3000 mono frames take 6000 bytes
    // and 2000 stereo frames 8000, 14000 in all. The channels and rate reported fit only the last
    // stream.
    EXPECT_EQ(ogg.data.size(), 3000U * 2 + 2000U * 4);
    EXPECT_THAT(log, HasSubstr("Bitstream is 1 channel, 11025Hz"));
    EXPECT_THAT(log, HasSubstr("Bitstream is 2 channel, 16000Hz"));
}

// Short input that holds no page counts as an empty sound, with zero channels and rate. Only when
// a whole read has been filled without finding a page does decoding fail, as with the 5000 bytes
// in the next test.
TEST(OggDecoder, InputWithoutAnyPageIsEmptyWhenShorterThanOneRead) {
    for (const std::string& input :
         {std::string(), std::string("not an ogg file"), std::string(4095, 'x')}) {
        const OggData ogg = decodeBytes(input);
        EXPECT_TRUE(ogg.data.empty());
        EXPECT_EQ(ogg.channels, 0);
        EXPECT_EQ(ogg.rate, 0);
    }
}

// Four seconds: several audio pages.
std::string stereoEffect(long frames = 4 * 44100) {
    // The two channels carry different tones, so the sound is truly stereo.
    return encodeOgg(2, 44100, frames,
                     [](int c, long f) { return sine(c == 0 ? 440.0 : 660.0, 44100, f, 0.4f); });
}

TEST(OggDecoder, MalformedStreamsFailWithTheirMessages) {
    const std::string good = stereoEffect();
    const auto pages = test::splitPages(good);
    // The first page holds the identification header and the header packets go on in the second,
    // so a cut or a patch there hits the headers, not the audio.
    ASSERT_GE(pages.size(), 3U);
    const PageSpan& first = pages[0];
    const PageSpan& second = pages[1];

    std::string wrongVersion = good;
    // Byte 4 of an Ogg page header is the version, which is 0 in a valid page. Without the reseal
    // the page would fail its checksum and be passed over, and the version would never be looked
    // at.
    wrongVersion[first.offset + 4] = 1;
    test::resealPage(wrongVersion, first);

    std::string sequenceGap = good;
    // The sequence number starts at byte 18, low byte first. The jump tells libogg that pages were
    // lost between the headers.
    sequenceGap[second.offset + 18] = 5;  // page sequence 1 becomes 5
    test::resealPage(sequenceGap, second);

    // In a page's segment table a length of 255 means that the packet goes on, so 255 bytes with
    // nothing after them never make a whole packet.
    const std::string noPacket = test::oggPage({std::string(255, 'v')}, 7, 0, true, true);
    // The leading byte 1 is the right type for an identification header, but the word "vorbis"
    // does not follow it. The hex escape ends before the h, which is not a hex digit.
    const std::string notVorbis = test::oggPage({"\x01hello world"}, 7, 0, true);

    const auto tone = [](int, long f) { return sine(500.0, 22050, f, 0.3f); };
    // The callback edits the header packet itself, so no page has to be resealed afterwards.
    const std::string badComment =
        encodeOgg(1, 22050, 4000, tone, 9, [](std::string& comment, std::string&) {
            comment[0] = 7;  // no such header type
        });
    // The setup header's first codebook loses its sync pattern: libvorbis refuses
    // it, and the decoder must not go on to set up synthesis from it.
    const std::string badSetup = encodeOgg(
        1, 22050, 4000, tone, 9, [](std::string&, std::string& setup) { setup[8] = 'X'; });
    // Half a setup header still begins correctly, so the fault shows only when libvorbis runs out
    // of data while parsing it.
    const std::string truncatedSetup =
        encodeOgg(1, 22050, 4000, tone, 9,
                  [](std::string&, std::string& setup) { setup.resize(setup.size() / 2); });

    // The rows go roughly in the order of the decoder's steps: finding a page, reading the first
    // page, its packet, the Vorbis check, then the two remaining headers. Each message thus tells
    // which step gave up.
    const struct {
        const char* name;
        std::string input;
        const char* message;
    } cases[] = {
        {"a full read with no page", std::string(5000, 'x'),
         "Input does not appear to be an Ogg bitstream."},
        {"an Ogg page of an unknown version", wrongVersion,
         "Error reading first page of Ogg bitstream data."},
        {"a first page without a whole packet", noPacket, "Error reading initial header packet."},
        {"a first packet that is not Vorbis", notVorbis,
         "This Ogg bitstream does not contain Vorbis audio data."},
        {"a gap before the second header", sequenceGap, "Corrupt secondary header.  Exiting."},
        {"a comment header libvorbis refuses", badComment, "Corrupt secondary header.  Exiting."},
        {"a setup header libvorbis refuses", badSetup, "Corrupt secondary header.  Exiting."},
        {"a setup header cut short", truncatedSetup, "Corrupt secondary header.  Exiting."},
        {"the end inside the header pages", good.substr(0, first.length + second.length / 2),
         "End of file before finding all Vorbis headers!"},
        {"only the first page", good.substr(0, first.length),
         "End of file before finding all Vorbis headers!"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(failureOf(c.input), c.message) << c.name;
    }
}

// The identification header carries the rate as 32 unsigned bits; above the int
// range it would reach OpenAL negative.
TEST(OggDecoder, RatesAboveTheIntRangeAreRefused) {
    std::string effect =
        encodeOgg(1, 22050, 2000, [](int, long f) { return sine(400.0, 22050, f, 0.3f); });
    const PageSpan first = test::splitPages(effect).at(0);
    // The page header and its one-segment table, then type, "vorbis", version, channels.
    const std::size_t rateAt = first.offset + 28 + 1 + 6 + 4 + 1;
    // Makes sure that the offsets above fit the page the encoder wrote. Were the segment table
    // longer, the patch would land on other fields.
    ASSERT_EQ(effect.compare(first.offset + 29, 6, "vorbis"), 0);
    const auto withRate = [&](std::uint32_t rate) {
        std::string patched = effect;
        // Vorbis stores the rate with the low byte first, so 0x80000000 is written as 00 00 00 80.
        for (std::size_t i = 0; i < 4; ++i) {
            patched[rateAt + i] = static_cast<char>((rate >> (8 * i)) & 0xff);
        }
        // The patch breaks the page checksum. It has to be renewed or the page would be dropped
        // before its rate is read.
        test::resealPage(patched, first);
        return patched;
    };
    testing::internal::CaptureStderr();
    EXPECT_EQ(failureOf(withRate(0x80000000U)), "Sample rate out of range: 2147483648Hz");
    EXPECT_EQ(failureOf(withRate(0xFFFFFFFFU)), "Sample rate out of range: 4294967295Hz");
    // The largest rate that fits an int is accepted, so the limit lies exactly between this value
    // and 0x80000000.
    EXPECT_EQ(decodeBytes(withRate(0x7FFFFFFFU)).rate, 2147483647);
    testing::internal::GetCapturedStderr();
}

// Two minutes of silence: 16 KB in, 23 MB out.
TEST(OggDecoder, DecodingStopsAtTheSizeLimitBeforeTheStreamIsUsedUp) {
    // 120 * 48000 frames of 4 bytes are 23040000 bytes, well over the limit of 8388608, although
    // the encoded input is under 32 KB. The size of the input therefore says little about the
    // memory needed.
    const std::string silence = encodeOgg(2, 48000, 120L * 48000, [](int, long) { return 0.0f; });
    ASSERT_LT(silence.size(), 32U * 1024);
    // Kept here so that its position can be read after the failure.
    std::istringstream in(silence);
    testing::internal::CaptureStderr();
    EXPECT_EQ(failureOf(in), "Decoded sound longer than 8388608 bytes");
    testing::internal::GetCapturedStderr();
    // tellg gives -1 on a stream that has failed, for example by reading past its end. A positive
    // position below the full size shows that the decoder stopped by itself.
    const std::streamoff stoppedAt = in.tellg();
    EXPECT_GT(stoppedAt, 0);
    EXPECT_LT(stoppedAt, static_cast<std::streamoff>(silence.size())) << "stopped part way";

    // Just under the limit still decodes whole.
    const long frames = static_cast<long>(OggDecoder::kMaxDataBytes / 4) - 48000;
    testing::internal::CaptureStderr();
    const OggData longest =
        decodeBytes(encodeOgg(2, 48000, frames, [](int, long) { return 0.0f; }));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(longest.data.size(), static_cast<std::size_t>(frames) * 4);
}

TEST(OggDecoder, ReadFailuresNameWhereTheyHappenedAndCarryTheCause) {
    const std::string effect = stereoEffect();
    // The last failure point lies three reads in, so the input has to be longer than that for the
    // failure to happen at all.
    ASSERT_GT(effect.size(), 3 * OggDecoder::kReadSize);
    // The position of the failure picks the step it hits: the very first read, the reading of the
    // headers, or the audio loop. Each step has its own message.
    const struct {
        std::size_t failAt;
        const char* message;
    } cases[] = {
        {0, "Failure reading in vorbis"},
        {OggDecoder::kReadSize, "Failed to read Vorbis: "},
        {3 * OggDecoder::kReadSize, "Failure during vorbis decoding"},
    };
    for (const auto& c : cases) {
        test::FailingStream in(effect, c.failAt);
        try {
            OggDecoder().decode(in);
            ADD_FAILURE() << "decoded although the read failed at " << c.failAt;
        } catch (const OggDecodeError& failure) {
            EXPECT_STREQ(failure.what(), c.message);
            // The read error travels nested inside the decoding failure. With no cause attached,
            // rethrow_if_nested would do nothing and this check would fail.
            EXPECT_THROW(std::rethrow_if_nested(failure), util::IoError);
        }
    }

    // A stream that cannot be read at all (a missing effect) fails at the first read.
    std::istringstream unreadable;
    // With badbit set the stream delivers nothing. This must not be taken for an empty input,
    // which decodes without a failure.
    unreadable.setstate(std::ios::badbit);
    EXPECT_EQ(failureOf(unreadable), "Failure reading in vorbis");
}

TEST(OggDecoder, AStreamCutInsideItsAudioGivesTheAudioSoFar) {
    const std::string effect = stereoEffect();
    const OggData whole = decodeBytes(effect);
    // The end is missing but the headers are whole, so running out of input here is no failure,
    // unlike a cut inside the headers.
    const OggData cut = decodeBytes(effect.substr(0, effect.size() * 2 / 3));
    EXPECT_EQ(cut.channels, 2);
    // A loose lower bound, because only complete pages can be decoded and the encoded size does
    // not grow evenly with time.
    EXPECT_GT(cut.data.size(), whole.data.size() / 4);
    EXPECT_LT(cut.data.size(), whole.data.size());
    // The first 4000 bytes, 1000 stereo frames, must be the same as without the cut.
    EXPECT_TRUE(std::equal(cut.data.begin(), cut.data.begin() + 4000, whole.data.begin()));
}

TEST(OggDecoder, DamagedAudioPagesAreSkippedAndDecodingGoesOn) {
    const std::string effect = stereoEffect();
    const auto pages = test::splitPages(effect);
    ASSERT_GE(pages.size(), 4U);
    std::string damaged = effect;
    // The fourth page lies beyond the headers, so the damage costs some audio but does not stop
    // the decoder from starting.
    const PageSpan& audio = pages[3];
    // XOR with a value other than zero is sure to change the byte. The page is left unsealed on
    // purpose so that libogg rejects it.
    damaged[audio.offset + audio.length / 2] ^= 0x55;  // the page's CRC no longer holds

    testing::internal::CaptureStderr();
    const OggData ogg = decodeBytes(damaged);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_THAT(log, HasSubstr("Corrupt or missing data in bitstream; continuing..."));
    EXPECT_GT(ogg.data.size(), 0U);
    EXPECT_LT(ogg.data.size(), decodeBytes(effect).data.size());
}

// Bytes flipped, cut or inserted anywhere end in a result or a decoding failure:
// never a crash (the sanitizer build watches), a hang or another failure.
TEST(OggDecoder, RandomDamageEndsInAResultOrADecodingFailure) {
    const std::string effect =
        encodeOgg(1, 22050, 6000, [](int, long f) { return sine(700.0, 22050, f, 0.6f); });
    // The fixed seed lets a failing round be run again.
    std::mt19937 random(5);
    testing::internal::CaptureStderr();
    for (int round = 0; round < 300; ++round) {
        std::string damaged = effect;
        // One to eight changes, which may pile up on one another within a round.
        const int changes = 1 + static_cast<int>(random() % 8);
        for (int i = 0; i < changes; ++i) {
            const std::size_t at = random() % damaged.size();
            switch (random() % 3) {
                case 0:
                    damaged[at] = static_cast<char>(random());
                    break;
                case 1:
                    // Drops everything from the chosen place on. If that is position 0, nothing is
                    // left.
                    damaged.resize(at);
                    break;
                default:
                    // Puts in 1 to 40 copies of one byte and so shifts all that follows, page
                    // headers included.
                    damaged.insert(at, 1 + random() % 40, static_cast<char>(random()));
                    break;
            }
            // The next round of the loop would take a remainder by a size of zero.
            if (damaged.empty()) {
                break;
            }
        }
        // Damage inside a page fails its CRC; these pages are resealed so that the
        // damage reaches libvorbis. A page cut short stays damaged.
        if (round % 2 == 0) {
            for (const auto& page : test::splitPages(damaged)) {
                test::resealPage(damaged, page);
            }
        }
        std::istringstream in(damaged);
        try {
            // Failures of the decoder are expected and swallowed below. An exception of another
            // type gets through and fails the test.
            const OggData ogg = OggDecoder().decode(in);
            // Whatever was salvaged must still consist of whole 16-bit samples.
            EXPECT_EQ(ogg.data.size() % 2, 0U);
        } catch (const OggDecodeError&) {
        }
    }
    testing::internal::GetCapturedStderr();
}

TEST(OggDecoderDeathTest, GetDataLogsTheMessageAndEndsTheGame) {
    // This style starts the test program afresh for each death test instead of only forking, which
    // avoids trouble with threads that are already running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Unlike decode, getData does not throw: it logs the message and ends the process with code 1.
    // The call therefore has to run in a child process.
    EXPECT_EXIT(
        {
            std::istringstream in(std::string(5000, 'x'));
            OggDecoder().getData(in);
        },
        testing::ExitedWithCode(1), ": Input does not appear to be an Ogg bitstream.\n");
    // Here the failure has a cause, and the log must show the nested read error after the
    // decoder's own message.
    EXPECT_EXIT(
        {
            test::FailingStream in(stereoEffect(), OggDecoder::kReadSize);
            OggDecoder().getData(in);
        },
        testing::ExitedWithCode(1), ": Failed to read Vorbis: \n.*IoError: Read error");
}

}  // namespace
}  // namespace lumenfell::sound
