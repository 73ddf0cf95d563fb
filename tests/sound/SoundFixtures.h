#pragma once

// Sound fixtures that the tests make themselves: Ogg Vorbis streams encoded with
// libvorbisenc, Ogg page surgery for damaged streams, tiny tracker modules and a
// stream that fails part way.

#include <ogg/ogg.h>
#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <istream>
#include <numbers>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <vector>

namespace lumenfell::test {

// One sample of channel `channel` at frame `frame`, from -1 to 1.
using SampleFunction = std::function<float(int channel, long frame)>;

inline float sine(double hertz, int rate, long frame, float amplitude) {
    return amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * hertz * frame / rate));
}

inline void appendPage(std::string& out, const ogg_page& page) {
    out.append(reinterpret_cast<const char*>(page.header),
               static_cast<std::size_t>(page.header_len));
    out.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
}

// Changes the comment and setup header packets before they are written.
using HeaderDamage = std::function<void(std::string& comment, std::string& setup)>;

// Encodes `frames` frames as one logical Ogg Vorbis stream.
inline std::string encodeOgg(int channels, int rate, long frames, const SampleFunction& sample,
                             int serial = 1234, const HeaderDamage& damage = {}) {
    constexpr float kQuality = 0.4f;
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, rate, kQuality) != 0) {
        throw std::runtime_error("vorbis_encode_init_vbr refused the format");
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "TITLE", "fixture");
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, serial);

    std::string out;
    ogg_packet header, commentHeader, setupHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &setupHeader);
    std::string commentBytes(reinterpret_cast<const char*>(commentHeader.packet),
                             static_cast<std::size_t>(commentHeader.bytes));
    std::string setupBytes(reinterpret_cast<const char*>(setupHeader.packet),
                           static_cast<std::size_t>(setupHeader.bytes));
    if (damage) {
        damage(commentBytes, setupBytes);
    }
    commentHeader.packet = reinterpret_cast<unsigned char*>(commentBytes.data());
    commentHeader.bytes = static_cast<long>(commentBytes.size());
    setupHeader.packet = reinterpret_cast<unsigned char*>(setupBytes.data());
    setupHeader.bytes = static_cast<long>(setupBytes.size());
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &setupHeader);
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0) {
        appendPage(out, page);
    }

    long done = 0;
    bool finished = false;
    while (!finished) {
        const long chunk = std::min<long>(1024, frames - done);
        if (chunk > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(chunk));
            for (int c = 0; c < channels; ++c) {
                for (long j = 0; j < chunk; ++j) {
                    buffer[c][j] = sample(c, done + j);
                }
            }
            vorbis_analysis_wrote(&dsp, static_cast<int>(chunk));
            done += chunk;
        } else {
            vorbis_analysis_wrote(&dsp, 0);
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    appendPage(out, page);
                    if (ogg_page_eos(&page) != 0) {
                        finished = true;
                    }
                }
            }
        }
    }
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

// Where each Ogg page of a stream starts, and its length.
struct PageSpan {
    std::size_t offset;
    std::size_t length;
};

// The whole pages from the start of the stream, up to the first that is not one: no
// capture pattern, or a segment table or body cut short by the end of the stream. What
// follows is left out, so a page cut short is never read past the end nor resealed.
inline std::vector<PageSpan> splitPages(const std::string& ogg) {
    constexpr std::size_t kHeader = 27;
    std::vector<PageSpan> pages;
    std::size_t at = 0;
    while (ogg.size() - at >= kHeader && ogg.compare(at, 4, "OggS") == 0) {
        const auto segments = static_cast<unsigned char>(ogg[at + 26]);
        if (ogg.size() - at - kHeader < segments) {
            break;
        }
        std::size_t body = 0;
        for (std::size_t s = 0; s < segments; ++s) {
            body += static_cast<unsigned char>(ogg[at + kHeader + s]);
        }
        const std::size_t length = kHeader + segments + body;
        if (ogg.size() - at < length) {
            break;
        }
        pages.push_back({at, length});
        at += length;
    }
    return pages;
}

// Recomputes the CRC of the page at `span` after its bytes were changed.
inline void resealPage(std::string& ogg, const PageSpan& span) {
    auto* const bytes = reinterpret_cast<unsigned char*>(ogg.data() + span.offset);
    const auto segments = static_cast<long>(bytes[26]);
    ogg_page page;
    page.header = bytes;
    page.header_len = 27 + segments;
    page.body = bytes + page.header_len;
    page.body_len = static_cast<long>(span.length) - page.header_len;
    ogg_page_checksum_set(&page);
}

// One Ogg page holding the given packets. The last one may be left open, so that
// it would continue on the next page; its size must then be a multiple of 255.
inline std::string oggPage(const std::vector<std::string>& packets, int serial, int sequence,
                           bool firstPage, bool lastPacketOpen = false) {
    std::string segmentTable;
    std::string body;
    for (std::size_t p = 0; p < packets.size(); ++p) {
        std::size_t left = packets[p].size();
        while (left >= 255) {
            segmentTable += static_cast<char>(255);
            left -= 255;
        }
        if (!(lastPacketOpen && p + 1 == packets.size())) {
            segmentTable += static_cast<char>(left);
        }
        body += packets[p];
    }
    std::string page = "OggS";
    page += '\0';
    page += static_cast<char>(firstPage ? 2 : 0);
    page.append(8, '\0');  // granule position
    for (int i = 0; i < 4; ++i) {
        page += static_cast<char>((serial >> (8 * i)) & 0xff);
    }
    for (int i = 0; i < 4; ++i) {
        page += static_cast<char>((sequence >> (8 * i)) & 0xff);
    }
    page.append(4, '\0');  // CRC, set below
    page += static_cast<char>(segmentTable.size());
    page += segmentTable;
    page += body;
    resealPage(page, {0, page.size()});
    return page;
}

// A stream buffer over bytes that fails (throws from underflow, which the
// istream turns into badbit) once `failAt` bytes have been read.
class FailingStreamBuf : public std::streambuf {
public:
    FailingStreamBuf(std::string bytes, std::size_t failAt)
        : bytes_(std::move(bytes)), failAt_(failAt) {}

protected:
    int_type underflow() override {
        if (at_ >= failAt_) {
            throw std::runtime_error("disk went away");
        }
        if (at_ >= bytes_.size()) {
            return traits_type::eof();
        }
        const std::size_t end = std::min(bytes_.size(), failAt_);
        setg(bytes_.data() + at_, bytes_.data() + at_, bytes_.data() + end);
        at_ = end;
        return traits_type::to_int_type(*gptr());
    }

private:
    std::string bytes_;
    std::size_t failAt_;
    std::size_t at_ = 0;
};

class FailingStream : public std::istream {
public:
    FailingStream(std::string bytes, std::size_t failAt)
        : std::istream(nullptr), buffer_(std::move(bytes), failAt) {
        rdbuf(&buffer_);
    }

private:
    FailingStreamBuf buffer_;
};

// --- tracker modules ---------------------------------------------------------

inline void putBigEndian16(std::string& out, std::size_t at, int value) {
    out[at] = static_cast<char>((value >> 8) & 0xff);
    out[at + 1] = static_cast<char>(value & 0xff);
}

inline void appendLittleEndian(std::string& out, unsigned value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out += static_cast<char>((value >> (8 * i)) & 0xff);
    }
}

// A 4-channel ProTracker module ("M.K.") of one pattern: a looping square-wave
// sample struck on channel 0 at row 0, the pattern broken after `rows` rows.
// At speed 6 and 125 BPM a row lasts 120 ms (5760 frames at 48000 Hz).
inline std::string makeProTrackerModule(int rows = 8, int period = 428) {
    std::string mod(1084, '\0');
    mod.replace(0, 9, "squaretst");
    constexpr std::size_t kSample = 20;
    constexpr int kSampleWords = 16;  // 32 bytes: one cycle
    mod.replace(kSample, 6, "square");
    putBigEndian16(mod, kSample + 22, kSampleWords);
    mod[kSample + 25] = 64;                           // volume
    putBigEndian16(mod, kSample + 28, kSampleWords);  // loops over the whole sample
    for (std::size_t s = 1; s < 31; ++s) {
        putBigEndian16(mod, 20 + s * 30 + 28, 1);
    }
    mod[950] = 1;    // one position
    mod[951] = 127;  // restart byte
    mod[952] = 0;    // pattern 0
    mod.replace(1080, 4, "M.K.");

    std::string pattern(1024, '\0');
    const auto cell = [&](int row, int channel, int sample, int notePeriod, int effect,
                          int parameter) {
        const std::size_t at = static_cast<std::size_t>((row * 4 + channel) * 4);
        pattern[at] = static_cast<char>((sample & 0xf0) | (notePeriod >> 8));
        pattern[at + 1] = static_cast<char>(notePeriod & 0xff);
        pattern[at + 2] = static_cast<char>(((sample & 0x0f) << 4) | effect);
        pattern[at + 3] = static_cast<char>(parameter);
    };
    cell(0, 0, 1, period, 0xf, 6);  // speed 6
    if (rows < 64) {
        cell(rows - 1, 1, 0, 0, 0xd, 0);  // pattern break
    }
    mod += pattern;
    for (int i = 0; i < 2 * kSampleWords; ++i) {
        mod += static_cast<char>(i < kSampleWords ? 100 : -100);
    }
    return mod;
}

// A FastTracker 2 module of one empty 16-row pattern and one empty instrument.
inline std::string makeFastTrackerModule() {
    std::string xm = "Extended Module: ";
    xm += std::string("xm fixture").append(10, ' ');
    xm += '\x1a';
    xm += std::string("fixture tracker").append(5, ' ');
    appendLittleEndian(xm, 0x0104, 2);
    appendLittleEndian(xm, 276, 4);  // header size from here
    appendLittleEndian(xm, 1, 2);    // song length
    appendLittleEndian(xm, 0, 2);    // restart
    appendLittleEndian(xm, 4, 2);    // channels
    appendLittleEndian(xm, 1, 2);    // patterns
    appendLittleEndian(xm, 1, 2);    // instruments
    appendLittleEndian(xm, 1, 2);    // linear frequencies
    appendLittleEndian(xm, 6, 2);    // speed
    appendLittleEndian(xm, 125, 2);  // BPM
    xm.append(256, '\0');            // order table
    appendLittleEndian(xm, 9, 4);    // pattern header length
    xm += '\0';                      // packing
    appendLittleEndian(xm, 16, 2);   // rows
    appendLittleEndian(xm, 0, 2);    // no packed data: empty
    appendLittleEndian(xm, 29, 4);   // instrument header size
    xm += std::string("empty").append(17, '\0');
    xm += '\0';
    appendLittleEndian(xm, 0, 2);  // no samples
    return xm;
}

// A ScreamTracker 3 module of one empty pattern and no instruments.
inline std::string makeScreamTrackerModule() {
    std::string s3m = std::string("s3m fixture").append(17, '\0');
    s3m += '\x1a';
    s3m += '\x10';  // type: S3M
    s3m.append(2, '\0');
    appendLittleEndian(s3m, 2, 2);       // orders
    appendLittleEndian(s3m, 0, 2);       // instruments
    appendLittleEndian(s3m, 1, 2);       // patterns
    appendLittleEndian(s3m, 0, 2);       // flags
    appendLittleEndian(s3m, 0x1320, 2);  // tracker version
    appendLittleEndian(s3m, 2, 2);       // unsigned samples
    s3m += "SCRM";
    s3m += '\x40';  // global volume
    s3m += '\x06';  // speed
    s3m += '\x7d';  // tempo 125
    s3m += '\xb0';  // stereo, master volume 48
    s3m += '\x10';  // ultra click removal
    s3m += '\0';    // no default pans
    s3m.append(8, '\0');
    appendLittleEndian(s3m, 0, 2);  // special
    for (int c = 0; c < 32; ++c) {
        s3m += static_cast<char>(c < 4 ? c : 255);
    }
    s3m += '\0';                                   // order 0: pattern 0
    s3m += '\xff';                                 // end of song
    const std::size_t patternAt = s3m.size() + 2;  // after the pattern pointer
    const std::size_t paragraph = (patternAt + 15) / 16;
    appendLittleEndian(s3m, static_cast<unsigned>(paragraph), 2);
    s3m.resize(paragraph * 16, '\0');
    appendLittleEndian(s3m, 2 + 64, 2);  // packed length
    s3m.append(64, '\0');                // 64 empty rows
    return s3m;
}

}  // namespace lumenfell::test
