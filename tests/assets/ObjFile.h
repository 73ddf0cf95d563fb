/*
 * Goes through the text once, line by line, growing the vertex, texture and normal lists as it
 * meets them, so that a face can be checked against what stands above it. The small vector helpers
 * serve the winding and length checks of the tests. Breaches are recorded with EXPECT, which lets
 * reading go on to later lines.
 */
#pragma once

// A reader for the model files that applies the rules of the game's model reader
// and reports every breach as a test failure; shared by the model tests.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "util/ResourceLoader.h"

namespace lumenfell::test::obj {

struct V3 {
    double x = 0, y = 0, z = 0;
};
inline V3 sub(V3 a, V3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline V3 cross(V3 a, V3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double dot(V3 a, V3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

struct Model {
    std::vector<V3> verts, normals;
    std::vector<std::array<double, 2>> tex;
    // One corner of a triangle, with indices as the file gives them, counted from 1; users
    // subtract 1 before indexing the lists.
    struct Corner {
        int v, t, n;
    };
    std::vector<std::array<Corner, 3>> faces;
};

// Empty pieces are dropped, so a face line's closing blank adds no field and "f 1/1/1 2/2/2 3/3/3
// " gives four. For the same reason "1//3" gives two pieces and fails the check for three.
inline std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : s) {
        if (c == sep) {
            if (!cur.empty())
                out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty())
        out.push_back(cur);
    return out;
}

// Reads the file by the rules of the game's reader, failing the test on anything
// that reader would reject.
inline Model parse(std::string_view path) {
    const std::string text(util::ResourceLoader::getResource(path).text());
    Model m;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = text.find('\n', pos);
        EXPECT_NE(end, std::string::npos) << "last line without its end";
        // When no line end is found, the count is still large enough for substr to take the rest
        // of the text, and the next line ends the loop.
        std::string line = text.substr(pos, end - pos);
        pos = end == std::string::npos ? text.size() : end + 1;
        EXPECT_TRUE(!line.empty() && line.back() == '\r') << "lines end in CR LF";
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const auto fields = split(line, ' ');
        auto numbers = [&](std::size_t count) {
            std::vector<double> v;
            EXPECT_GE(fields.size(), count + 1) << line;
            // Field 0 is the keyword, so the numbers start at 1.
            for (std::size_t i = 1; i <= count && i < fields.size(); ++i) {
                std::size_t used = 0;
                v.push_back(std::stod(fields[i], &used));
                // std::stod stops quietly at the first character it cannot use; comparing lengths
                // catches something like "1.5x".
                EXPECT_EQ(used, fields[i].size()) << line;
            }
            return v;
        };
        // These are prefix tests, so "vn" and "vt" must come before "v", which would match them
        // too.
        if (line.rfind("vn", 0) == 0) {
            const auto v = numbers(3);
            m.normals.push_back({v[0], v[1], v[2]});
        } else if (line.rfind("vt", 0) == 0) {
            const auto v = numbers(2);
            m.tex.push_back({v[0], v[1]});
        } else if (line.rfind("v", 0) == 0) {
            const auto v = numbers(3);
            m.verts.push_back({v[0], v[1], v[2]});
        } else if (line.rfind("f", 0) == 0) {
            EXPECT_EQ(line.back(), ' ') << "face lines end in a blank";
            EXPECT_EQ(fields.size(), 4u) << "Only triangles are supported: " << line;
            std::array<Model::Corner, 3> f{};
            for (std::size_t k = 0; k < 3 && k + 1 < fields.size(); ++k) {
                const auto idx = split(fields[k + 1], '/');
                EXPECT_EQ(idx.size(), 3u) << line;
                if (idx.size() != 3)
                    continue;
                f[k] = {std::stoi(idx[0]), std::stoi(idx[1]), std::stoi(idx[2])};
                // Indices count from 1 over the lines of their kind above this one.
                EXPECT_TRUE(f[k].v >= 1 && f[k].v <= int(m.verts.size())) << line;
                EXPECT_TRUE(f[k].t >= 1 && f[k].t <= int(m.tex.size())) << line;
                EXPECT_TRUE(f[k].n >= 1 && f[k].n <= int(m.normals.size())) << line;
            }
            m.faces.push_back(f);
        } else {
            EXPECT_TRUE(line.empty() || line[0] == '#') << "unexpected line: " << line;
        }
    }
    return m;
}

}  // namespace lumenfell::test::obj
