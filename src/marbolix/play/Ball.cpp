#include "marbolix/play/Ball.h"

#include "marbolix/balls/BigBall.h"
#include "marbolix/balls/EyeBall.h"
#include "marbolix/balls/StandardBall.h"
#include "render/models/obj/ObjLoader.h"
#include "render/texture/TextureLoader.h"
#include "sound/SoundStore.h"

namespace lumenfell::marbolix {

void Ball::init() {
    model = render::ObjLoader::loadObj("res/ball.obj");
    facemodel = render::ObjLoader::loadObj("res/faceball.obj");
    footie = render::ObjLoader::loadObj("res/football.obj");
    pudding = render::ObjLoader::loadObj("res/pudding.obj");
    mace = render::ObjLoader::loadObj("res/mace.obj");

    sound::SoundStore& sounds = sound::SoundStore::get();
    popSound = sounds.getOgg("res/sounds/ballpop.ogg");
    growSound = sounds.getOgg("res/sounds/shrink.ogg");
    hitSound = sounds.getOgg("res/sounds/tip2.ogg");
    leaveSound = sounds.getOgg("res/sounds/leaving.ogg");
    fallSound = sounds.getOgg("res/sounds/falldown.ogg");

    render::TextureLoader& textures = render::TextureLoader::get();
    texture = textures.getTextureLinear("res/ball.tga");
    eye = textures.getTextureLinear("res/eyeball.tga");
    beach = textures.getTextureLinear("res/beachball.tga");
    maceTexture = textures.getTextureLinear("res/metal.tga");
    footieTexture = textures.getTextureLinear("res/football.tga");
    eightBall = textures.getTextureLinear("res/ball8.tga");
    puddingTexture = textures.getTextureLinear("res/balls/pudding.tga");

    renderers[0] = std::make_unique<StandardBall>(mace, maceTexture, "Naval Mine", hitSound, 0.3F,
                                                  0.95F, 0.993F);
    rendererIcons[0] = textures.getTextureLinear("res/balls/mineIcon.tga");
    renderers[1] = std::make_unique<EyeBall>(facemodel, eye, "Gooey Eye Ball", hitSound);
    rendererIcons[1] = textures.getTextureLinear("res/balls/eyeball.tga");
    renderers[2] = std::make_unique<BigBall>(model, beach, "Super Happy Fun Ball", hitSound);
    rendererIcons[2] = textures.getTextureLinear("res/balls/beach.tga");
    renderers[3] = std::make_unique<StandardBall>(model, texture, "Standad Ball", hitSound, 0.4F,
                                                  0.95F, 0.995F);
    rendererIcons[3] = textures.getTextureLinear("res/balls/default.tga");
    renderers[4] = std::make_unique<StandardBall>(footie, footieTexture, "Footie Ball", hitSound,
                                                  0.7F, 0.9F, 0.995F);
    rendererIcons[4] = textures.getTextureLinear("res/balls/footie.tga");
    renderers[5] = std::make_unique<StandardBall>(facemodel, eightBall, "Magic Eight Ball",
                                                  hitSound, 0.3F, 0.9F, 0.995F);
    rendererIcons[5] = textures.getTextureLinear("res/balls/eightball.tga");
    renderers[6] = std::make_unique<StandardBall>(pudding, puddingTexture, "Xmas Pudding", hitSound,
                                                  0.4F, 1.0F, 0.995F);
    rendererIcons[6] = textures.getTextureLinear("res/balls/puddingIcon.tga");
}

}  // namespace lumenfell::marbolix
