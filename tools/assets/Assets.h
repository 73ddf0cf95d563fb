#pragma once

#include <map>
#include <string>
#include <vector>

#include "Image.h"
#include "Mesh.h"

namespace lumenfell::assets {

// Where the generators write, and what they have made so far: textures and models
// are kept so that later steps (ball icons, the contact sheet) can use them.
class Catalogue {
public:
    explicit Catalogue(std::string root) : root_(std::move(root)) {}

    std::string path(const std::string& rel) const { return root_ + "/" + rel; }
    // Writes data/<rel> as a TGA.
    void texture(const std::string& rel, const Image& img, bool alpha);
    void model(const std::string& rel, const Mesh& mesh, const std::string& title);
    void bytes(const std::string& rel, const std::vector<unsigned char>& data);

    // Keeps a sound's samples (first channel) for the sound sheet.
    void keepSound(const std::string& name, const std::vector<float>& samples, float rate) {
        sounds_.push_back({name, samples, rate});
    }
    struct KeptSound {
        std::string name;
        std::vector<float> samples;
        float rate;
    };
    const std::vector<KeptSound>& sounds() const { return sounds_; }

    const Image& image(const std::string& rel) const { return images_.at(rel); }
    const Mesh& mesh(const std::string& rel) const { return meshes_.at(rel); }
    const std::vector<std::string>& textureOrder() const { return order_; }

private:
    std::string root_;
    std::map<std::string, Image> images_;
    std::map<std::string, Mesh> meshes_;
    std::vector<std::string> order_;
    std::vector<KeptSound> sounds_;
};

void makeWorldTextures(Catalogue& cat);  // floors, walls, items, skies, particles
void makeBallTextures(Catalogue& cat);
void makeInterface(Catalogue& cat);  // menu captions, icons, cursor, splash
void makeFonts(Catalogue& cat);
void makeModels(Catalogue& cat);  // also the ball icons, which show the models
void makeSounds(Catalogue& cat);
void makeMusic(Catalogue& cat);
void makeContactSheet(const Catalogue& cat, const std::string& pngPath);
// Every model drawn with its texture, for checking them by eye.
void makeModelSheet(const Catalogue& cat, const std::string& pngPath);
// Each effect as its waveform and spectrum over time.
void makeSoundSheet(const Catalogue& cat, const std::string& pngPath);
// The main menu and a settings page composed from their pictures and fonts.
void makeScreenMocks(const Catalogue& cat, const std::string& dir,
                     const std::vector<unsigned char>& big,
                     const std::vector<unsigned char>& small);

}  // namespace lumenfell::assets
