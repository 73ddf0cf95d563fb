/*
 * Parses OBJ text in one pass over its lines. The constructor reads the stream into a string, cuts
 * it at line ends and hands each line with its number to readLine, which appends to the vertex,
 * normal, texture coordinate or face list. Faces look their corners up in the lists as they stand
 * at that moment, so an element must come before the first face that uses it. Each Face holds its
 * own tuples, so it does not depend on the lists growing later.
 */
#include "render/models/obj/ObjData.h"

#include <array>
#include <cmath>
#include <iterator>
#include <stdexcept>
#include <string>

#include "util/Errors.h"
#include "util/FloatText.h"
#include "util/Log.h"

namespace lumenfell::render {

namespace {

// The fields of `text` between runs of `separator`; runs give no empty field.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> fields;
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (text[pos] == separator) {
            ++pos;
            continue;
        }
        const std::size_t end = std::min(text.find(separator, pos), text.size());
        fields.push_back(text.substr(pos, end - pos));
        pos = end;
    }
    return fields;
}

std::string at(int number) {
    return "line " + std::to_string(number) + ": ";
}

// Field 1 to `count` after the keyword as finite floats.
template <std::size_t N>
std::array<float, N> readNumbers(std::string_view line, int number, const char* kind) {
    const std::vector<std::string_view> fields = split(line, ' ');
    // The keyword is field 0, so three numbers need four fields. Further fields are ignored: "v 1
    // 2 3 1" reads as 1, 2, 3.
    if (fields.size() < N + 1) {
        throw std::runtime_error(at(number) + "a " + kind + " needs " + std::to_string(N) +
                                 " numbers: " + std::string(line));
    }
    std::array<float, N> values{};
    for (std::size_t i = 0; i < N; ++i) {
        const std::optional<float> value = util::parseFloat(fields[i + 1]);
        if (!value || !std::isfinite(*value)) {
            throw util::IoError(at(number) + "not a number: " + std::string(fields[i + 1]));
        }
        values[i] = *value;
    }
    return values;
}

// The element an index names, counted from 1 over what has been read so far.
template <typename T>
const T& resolve(std::string_view field, const std::vector<T>& read, int number, const char* kind) {
    const std::optional<long long> index = util::parseInteger(field);
    if (!index) {
        throw util::IoError(at(number) + "not an index: " + std::string(field));
    }
    // With 8 elements read, index 8 gives read[7], while 0, 9 and the negative indices that OBJ
    // counts back from the end all throw.
    if (*index < 1 || *index > static_cast<long long>(read.size())) {
        throw std::runtime_error(at(number) + std::string(kind) + " index " +
                                 std::to_string(*index) + " is out of range, " +
                                 std::to_string(read.size()) + " read so far");
    }
    return read[static_cast<std::size_t>(*index - 1)];
}

}  // namespace

ObjData::ObjData(std::istream& in) {
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        throw util::IoError("Unable to read the model");
    }
    // A line ends at LF, CR or CR LF.
    std::size_t pos = 0;
    int number = 0;
    while (pos < text.size()) {
        const std::size_t end = std::min(text.find_first_of("\r\n", pos), text.size());
        readLine(std::string_view(text).substr(pos, end - pos), ++number);
        pos = end;
        if (pos < text.size() && text[pos] == '\r') {
            ++pos;
        }
        if (pos < text.size() && text[pos] == '\n') {
            ++pos;
        }
    }
    util::Log::log("Read " + std::to_string(verts_.size()) + " verticies");
    util::Log::log("Read " + std::to_string(faces_.size()) + " faces");
}

void ObjData::readLine(std::string_view line, int number) {
    // "vn" and "vt" must be tested before "v", which is a prefix of both and would take their
    // lines as vertices.
    if (line.starts_with("vn")) {
        const auto n = readNumbers<3>(line, number, "normal");
        normals_.emplace_back(n[0], n[1], n[2]);
    } else if (line.starts_with("vt")) {
        const auto t = readNumbers<2>(line, number, "texture coordinate");
        texCoords_.emplace_back(t[0], t[1]);
    } else if (line.starts_with("v")) {
        const auto v = readNumbers<3>(line, number, "vertex");
        verts_.emplace_back(v[0], v[1], v[2]);
    } else if (line.starts_with("f")) {
        const std::vector<std::string_view> fields = split(line, ' ');
        // The keyword and three corners; a quad has five fields and is refused.
        if (fields.size() != 4) {
            throw std::runtime_error("Only triangles are supported: " + std::string(line));
        }
        Face face(3);
        for (std::size_t corner = 1; corner < fields.size(); ++corner) {
            const std::vector<std::string_view> parts = split(fields[corner], '/');
            // split drops empty parts, so a corner without a texture coordinate, such as 1//3,
            // gives two parts and is refused here instead of having its 3 taken for the texture
            // coordinate.
            if (parts.size() < 3) {
                throw std::runtime_error(at(number) + "the corner " + std::string(fields[corner]) +
                                         " needs a vertex, a texture coordinate and a normal");
            }
            face.addPoint(resolve(parts[0], verts_, number, "vertex"),
                          resolve(parts[1], texCoords_, number, "texture coordinate"),
                          resolve(parts[2], normals_, number, "normal"));
        }
        faces_.push_back(std::move(face));
    }
}

int ObjData::getFaceCount() const {
    return static_cast<int>(faces_.size());
}

const Face& ObjData::getFace(int i) const {
    if (i < 0 || i >= getFaceCount()) {
        throw std::runtime_error("No face " + std::to_string(i) + " of " +
                                 std::to_string(faces_.size()));
    }
    return faces_[static_cast<std::size_t>(i)];
}

}  // namespace lumenfell::render
