// What the end-to-end scripts cannot do quickly with the usual X tools: read a value out
// of the game's settings file, ask a window to close the way a window manager does, count
// the pixels of a screenshot that fall in a colour range, and measure how loud a stretch
// of the sound that OpenAL Soft's wave writer recorded is, or how much of it is a tone;
// and store a value in the settings file, as a fixture of progress.
#include <X11/Xlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <numbers>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "marbolix/Prefs.h"

namespace {

int usage() {
    std::cerr
        << "usage: e2e_probe setting <folder> <key>\n"
           "       e2e_probe put <folder> <key> int|long|float|string <value>\n"
           "       e2e_probe tone <sound.wav> <from seconds> <to seconds> <low Hz> <high Hz>\n"
           "       e2e_probe close <window id>\n"
           "       e2e_probe count <picture.xwd> <x> <y> <w> <h> <r0:r1> <g0:g1> <b0:b1> "
           "[not]\n"
           "       e2e_probe seconds <sound.wav>\n"
           "       e2e_probe level <sound.wav> <from seconds> <to seconds>\n";
    return 2;
}

struct Range {
    int low = 0;
    int high = 255;
};

bool parseRange(const std::string& text, Range& range) {
    return std::sscanf(text.c_str(), "%d:%d", &range.low, &range.high) == 2;
}

// A screenshot as xwd writes it: a big-endian header, the window's name, the colour map,
// then the pixels as the server keeps them (true colour here).
class XwdPicture {
public:
    explicit XwdPicture(const char* path) {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (bytes.size() < 100) {
            return;
        }
        const std::uint32_t headerSize = field(0);
        width = static_cast<int>(field(4));
        height = static_cast<int>(field(5));
        lsbFirst = field(7) == 0;
        bitsPerPixel = static_cast<int>(field(11));
        bytesPerLine = field(12);
        masks[0] = field(14);
        masks[1] = field(15);
        masks[2] = field(16);
        const std::uint32_t colours = field(19);
        pixelsAt = static_cast<std::size_t>(headerSize) + static_cast<std::size_t>(colours) * 12;
        valid = field(1) == 7 && field(2) == 2 && (bitsPerPixel == 16 || bitsPerPixel == 32) &&
                pixelsAt + static_cast<std::size_t>(bytesPerLine) * height <= bytes.size();
    }

    bool valid = false;
    int width = 0;
    int height = 0;

    // Red, green and blue of the pixel, each 0 to 255.
    void rgb(int x, int y, int out[3]) const {
        const std::size_t at =
            pixelsAt + static_cast<std::size_t>(y) * bytesPerLine + x * (bitsPerPixel / 8);
        std::uint32_t value = 0;
        const int size = bitsPerPixel / 8;
        for (int i = 0; i < size; ++i) {
            const std::uint32_t byte = bytes[at + (lsbFirst ? size - 1 - i : i)];
            value = (value << 8U) | byte;
        }
        for (int c = 0; c < 3; ++c) {
            const std::uint32_t mask = masks[c];
            if (mask == 0) {
                out[c] = 0;
                continue;
            }
            const int shift = __builtin_ctz(mask);
            const std::uint32_t top = mask >> shift;
            out[c] = static_cast<int>(((value & mask) >> shift) * 255U / top);
        }
    }

private:
    std::uint32_t field(int index) const {
        const std::size_t at = static_cast<std::size_t>(index) * 4;
        return (std::uint32_t{bytes[at]} << 24U) | (std::uint32_t{bytes[at + 1]} << 16U) |
               (std::uint32_t{bytes[at + 2]} << 8U) | std::uint32_t{bytes[at + 3]};
    }

    std::vector<unsigned char> bytes;
    bool lsbFirst = true;
    int bitsPerPixel = 0;
    std::uint32_t bytesPerLine = 0;
    std::uint32_t masks[3] = {};
    std::size_t pixelsAt = 0;
};

// How many pixels of the rectangle (clipped to the picture) have every channel inside its
// range, or with `outside`, not.
int countPixels(char** argv, bool outside) {
    const XwdPicture picture(argv[2]);
    if (!picture.valid) {
        std::cerr << "e2e_probe: not a true-colour xwd picture: " << argv[2] << "\n";
        return 1;
    }
    const int x0 = std::atoi(argv[3]);
    const int y0 = std::atoi(argv[4]);
    const int w = std::atoi(argv[5]);
    const int h = std::atoi(argv[6]);
    Range ranges[3];
    for (int c = 0; c < 3; ++c) {
        if (!parseRange(argv[7 + c], ranges[c])) {
            return usage();
        }
    }
    long count = 0;
    for (int y = std::max(0, y0); y < std::min(picture.height, y0 + h); ++y) {
        for (int x = std::max(0, x0); x < std::min(picture.width, x0 + w); ++x) {
            int rgb[3];
            picture.rgb(x, y, rgb);
            bool inside = true;
            for (int c = 0; c < 3; ++c) {
                inside = inside && rgb[c] >= ranges[c].low && rgb[c] <= ranges[c].high;
            }
            count += inside != outside ? 1 : 0;
        }
    }
    std::cout << count << "\n";
    return 0;
}

// A recording of 16-bit PCM, its channels averaged. A recording whose writer was not
// closed has no data size yet: its data then runs to the end of the file.
class WaveRecording {
public:
    explicit WaveRecording(const char* path) {
        std::ifstream in(path, std::ios::binary);
        const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in),
                                               std::istreambuf_iterator<char>()};
        if (bytes.size() < 12 || std::string(bytes.begin(), bytes.begin() + 4) != "RIFF" ||
            std::string(bytes.begin() + 8, bytes.begin() + 12) != "WAVE") {
            return;
        }
        int channels = 0;
        int bits = 0;
        std::size_t at = 12;
        while (at + 8 <= bytes.size()) {
            const std::string id(bytes.begin() + static_cast<long>(at),
                                 bytes.begin() + static_cast<long>(at) + 4);
            const std::size_t size = little(bytes, at + 4, 4);
            const std::size_t body = at + 8;
            if (id == "fmt " && body + 16 <= bytes.size()) {
                channels = static_cast<int>(little(bytes, body + 2, 2));
                rate = static_cast<int>(little(bytes, body + 4, 4));
                bits = static_cast<int>(little(bytes, body + 14, 2));
            } else if (id == "data") {
                const std::size_t end =
                    size == 0 || size > bytes.size() - body ? bytes.size() : body + size;
                if (channels <= 0 || bits != 16) {
                    return;
                }
                const std::size_t frame = static_cast<std::size_t>(channels) * 2;
                for (std::size_t f = body; f + frame <= end; f += frame) {
                    float sum = 0.0F;
                    for (int c = 0; c < channels; ++c) {
                        const auto v = static_cast<std::int16_t>(
                            little(bytes, f + static_cast<std::size_t>(c) * 2, 2));
                        sum += static_cast<float>(v) / 32768.0F;
                    }
                    mono.push_back(sum / static_cast<float>(channels));
                }
                valid = rate > 0;
                return;
            }
            at = body + size + (size % 2);
        }
    }

    bool valid = false;
    int rate = 0;
    std::vector<float> mono;

    double seconds() const { return static_cast<double>(mono.size()) / rate; }

    // The root mean square of the samples from `from` to `to` seconds.
    double level(double from, double to) const {
        const auto [first, last] = stretch(from, to);
        if (first >= last) {
            return 0.0;
        }
        double sum = 0.0;
        for (std::size_t i = first; i < last; ++i) {
            sum += static_cast<double>(mono[i]) * mono[i];
        }
        return std::sqrt(sum / static_cast<double>(last - first));
    }

    // The largest share of a quarter second's energy, over the stretch from `from` to `to`
    // seconds, that lies between the two frequencies: near 1 for a tone of that pitch,
    // near 0 for other sounds. Goertzel filters a bin apart (4 Hz) make the band.
    double toneShare(double from, double to, double low, double high) const {
        const auto [first, last] = stretch(from, to);
        const auto window = static_cast<std::size_t>(rate / 4);
        double best = 0.0;
        for (std::size_t start = first; window > 0 && start + window <= last; start += window / 2) {
            double total = 0.0;
            for (std::size_t i = start; i < start + window; ++i) {
                total += static_cast<double>(mono[i]) * mono[i];
            }
            if (total < 1e-6) {
                continue;
            }
            double band = 0.0;
            const double bin = static_cast<double>(rate) / static_cast<double>(window);
            for (double f = low; f <= high; f += bin) {
                const double k = 2.0 * std::cos(2.0 * std::numbers::pi * f / rate);
                double s1 = 0.0;
                double s2 = 0.0;
                for (std::size_t i = start; i < start + window; ++i) {
                    const double s0 = mono[i] + k * s1 - s2;
                    s2 = s1;
                    s1 = s0;
                }
                // Scaled so that a pure tone on a bin gives its whole energy.
                band += (s1 * s1 + s2 * s2 - k * s1 * s2) * 2.0 / static_cast<double>(window);
            }
            best = std::max(best, band / total);
        }
        return best;
    }

private:
    // The samples from `from` to `to` seconds: the first one and the one past the last.
    std::pair<std::size_t, std::size_t> stretch(double from, double to) const {
        return {static_cast<std::size_t>(std::max(0.0, from) * rate),
                std::min(mono.size(), static_cast<std::size_t>(std::max(0.0, to) * rate))};
    }

    static std::uint32_t little(const std::vector<unsigned char>& bytes, std::size_t at, int size) {
        std::uint32_t value = 0;
        for (int i = size - 1; i >= 0; --i) {
            value = (value << 8U) | bytes.at(at + static_cast<std::size_t>(i));
        }
        return value;
    }
};

// seconds, level or tone, as the usage gives them.
int measureSound(const std::string& command, char** argv) {
    const WaveRecording wave(argv[2]);
    if (!wave.valid) {
        std::cerr << "e2e_probe: not a 16-bit PCM recording: " << argv[2] << "\n";
        return 1;
    }
    if (command == "seconds") {
        std::printf("%.3f\n", wave.seconds());
    } else if (command == "level") {
        std::printf("%.5f\n", wave.level(std::atof(argv[3]), std::atof(argv[4])));
    } else {
        std::printf("%.3f\n", wave.toneShare(std::atof(argv[3]), std::atof(argv[4]),
                                             std::atof(argv[5]), std::atof(argv[6])));
    }
    return 0;
}

// Prints the text stored under the key in the settings file of the folder, or nothing.
int printSetting(const std::filesystem::path& folder, const std::string& key) {
    if (!std::filesystem::exists(folder / "userdat.dat")) {
        return 1;
    }
    lumenfell::marbolix::Prefs prefs(folder);
    std::cout << prefs.getString(key, "") << "\n";
    return 0;
}

// Stores a value under the key in the settings file of the folder, as the game stores it.
int putSetting(const std::filesystem::path& folder, const std::string& key, const std::string& type,
               const std::string& value) {
    lumenfell::marbolix::Prefs prefs(folder);
    if (type == "int") {
        prefs.putInt(key, static_cast<std::int32_t>(std::stol(value)));
    } else if (type == "long") {
        prefs.putLong(key, std::stoll(value));
    } else if (type == "float") {
        prefs.putFloat(key, std::stof(value));
    } else if (type == "string") {
        prefs.putString(key, value);
    } else {
        return usage();
    }
    return 0;
}

// Sends WM_DELETE_WINDOW, as closing the window from its frame would.
int closeWindow(const char* id) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::cerr << "e2e_probe: no X display\n";
        return 1;
    }
    const Window window = std::strtoul(id, nullptr, 0);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    const Status sent = XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
    XCloseDisplay(display);
    return sent != 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "setting" && argc == 4) {
        return printSetting(argv[2], argv[3]);
    }
    if (command == "put" && argc == 6) {
        return putSetting(argv[2], argv[3], argv[4], argv[5]);
    }
    if (command == "tone" && argc == 7) {
        return measureSound(command, argv);
    }
    if (command == "close" && argc == 3) {
        return closeWindow(argv[2]);
    }
    if (command == "count" && (argc == 10 || (argc == 11 && std::string(argv[10]) == "not"))) {
        return countPixels(argv, argc == 11);
    }
    if ((command == "seconds" && argc == 3) || (command == "level" && argc == 5)) {
        return measureSound(command, argv);
    }
    return usage();
}
