// Makes every embedded asset of the game under data/res/, and the contact sheet
// of the textures under docs/. Run through scripts/assets; the same run always
// writes the same bytes.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Assets.h"

namespace lumenfell::assets {

// The file is written before the catalogue changes, so if writeTga throws, images_ and order_ stay
// as they were.
void Catalogue::texture(const std::string& rel, const Image& img, bool alpha) {
    writeTga(img, path(rel), alpha);
    // This test must come before the assignment below, which inserts the key. A texture made twice
    // keeps its first place in order_ while its image is replaced.
    if (!images_.count(rel))
        order_.push_back(rel);
    images_[rel] = img;
}

void Catalogue::model(const std::string& rel, const Mesh& mesh, const std::string& title) {
    mesh.write(path(rel), title);
    meshes_[rel] = mesh;
}

// Keeps nothing in memory, unlike texture and model. A failed open also ends in the throw, because
// the stream stays in its failed state through the write.
void Catalogue::bytes(const std::string& rel, const std::vector<unsigned char>& data) {
    std::ofstream f(path(rel), std::ios::binary);
    f.write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
    if (!f)
        throw std::runtime_error("cannot write " + rel);
}

}  // namespace lumenfell::assets

int main(int argc, char** argv) {
    using namespace lumenfell::assets;
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <repository root> [part...]\n", argv[0]);
        return 2;
    }
    const std::string root = argv[1];
    // With no parts named, every part is wanted. With "<root> sounds", argc is 3, so "sounds"
    // matches and "music" does not. An unknown name is ignored without a message.
    auto want = [&](const char* part) {
        if (argc <= 2)
            return true;
        for (int i = 2; i < argc; ++i) {
            if (std::string(argv[i]) == part)
                return true;
        }
        return false;
    };
    try {
        for (const char* dir : {"data/res", "data/res/balls", "data/res/floors", "data/res/sounds",
                                "data/res/music", "docs"}) {
            std::filesystem::create_directories(root + "/" + dir);
        }
        Catalogue cat(root + "/data");
        // These five steps run whatever parts are named; the names only select sounds, music and
        // previews.
        makeWorldTextures(cat);
        makeBallTextures(cat);
        makeInterface(cat);
        makeFonts(cat);
        makeModels(cat);
        if (want("sounds"))
            makeSounds(cat);
        if (want("music"))
            makeMusic(cat);
        makeContactSheet(cat, root + "/docs/textures.png");
        // want alone would be true on a run without parts, so the argc test makes previews
        // strictly opt-in.
        if (argc > 2 && want("previews")) {
            makeModelSheet(cat, root + "/build-assets/models.png");
            if (!cat.sounds().empty())
                makeSoundSheet(cat, root + "/build-assets/sounds.png");
            // Reads the fonts back from disk, so makeFonts must have run. A file that cannot be
            // opened gives an empty vector, not an error.
            auto read = [&](const char* rel) {
                std::ifstream f(cat.path(rel), std::ios::binary);
                return std::vector<unsigned char>(std::istreambuf_iterator<char>(f), {});
            };
            makeScreenMocks(cat, root + "/build-assets", read("res/font.dat"),
                            read("res/font2.dat"));
        }
    } catch (const std::exception& e) {
        // Files written before the exception stay on disk.
        std::fprintf(stderr, "asset generation failed: %s\n", e.what());
        return 1;
    }
    return 0;
}
