/*
 * A table of the game's resource paths, each with its kind and, for textures, the demands on its
 * size and channels. Small helpers build the common sorts of entry, and entries that fit none of
 * them are written out field by field. One function hands out the whole table, and tests walk it
 * and pick the kinds they deal with. A model added here is therefore read and checked by the model
 * file test with no change there.
 */
#pragma once

#include <string_view>
#include <vector>

namespace lumenfell::test {

// Every resource the game names, with what it must be.
enum class ResourceKind { Texture, Model, Sound, Music, FontWidths, Properties };

// Entries are filled by position, so the order of the fields is part of how the table is written:
// moving one would shift the values in the written-out entries and in the helpers. Fields left off
// the end keep their defaults, which demand nothing.
struct ResourceSpec {
    // A view, not a copy: the text must live as long as the entry. The table passes string
    // literals, which last for the whole program.
    std::string_view path;
    ResourceKind kind;
    // Textures: exact pixel size when the screens depend on it (0 for any size),
    // sides that must be powers of two (mapped whole or repeated), and whether
    // the image needs its alpha channel.
    int width = 0, height = 0;
    // Separate from the exact size, so that either can be asked for alone. The cursor asks for
    // both, 64 by 64 with power-of-two sides, while a mapped texture leaves the size open.
    bool powerOfTwo = false;
    // Pictures have this set by their helper; mapped textures have it only when the caller passes
    // true, as "res/tube.tga" does and "res/crate.tga" does not.
    bool alpha = false;
};

namespace resources {

using K = ResourceKind;

// A texture mapped whole or repeated: power-of-two sides, any size.
inline ResourceSpec mapped(std::string_view path, bool alpha = false) {
    // The two zeros leave the size open, and the first true asks for power-of-two sides. So
    // mapped("res/ring.tga", true) accepts any such size but needs an alpha channel.
    return {path, K::Texture, 0, 0, true, alpha};
}
// A picture drawn at its own pixel size on a menu screen.
inline ResourceSpec picture(std::string_view path, int w, int h) {
    // Asks for the exact size and for alpha, but not for power-of-two sides: many of these
    // pictures have none, such as the 216 by 83 "res/menu-newgame.tga". A picture redrawn at
    // another size needs its numbers here changed as well.
    return {path, K::Texture, w, h, false, true};
}
inline ResourceSpec model(std::string_view path) {
    // Only path and kind are given; the texture fields stay at 0 and false and mean nothing for a
    // model.
    return {path, K::Model};
}
inline ResourceSpec sound(std::string_view path) {
    // Filled like a model entry, with the kind alone setting it apart. Music has a kind of its
    // own, so the one music entry is written out in the table.
    return {path, K::Sound};
}

}  // namespace resources

// Every resource path that the game names.
inline const std::vector<ResourceSpec>& allResources() {
    using namespace resources;
    // Built on the first call and kept until the program ends, so the reference returned stays
    // good and later calls cost nothing. Written-out entries mix demands that no helper offers:
    // the fonts need an exact size, power-of-two sides and alpha together, while the ball icons
    // need alpha at any size. The using directive above brings K and the helpers into this
    // function alone.
    static const std::vector<ResourceSpec> list = {
        // Window, cursor, boot screens and fonts.
        {"res/icon.tga", K::Texture, 0, 0, false, true},
        {"res/cursor.tga", K::Texture, 64, 64, true, true},
        picture("res/lmf-splash.tga", 242, 297),
        {"res/new16.tga", K::Texture, 256, 256, true, true},
        {"res/font-o.tga", K::Texture, 512, 512, true, true},
        {"res/font2-o.tga", K::Texture, 256, 256, true, true},
        {"res/font.dat", K::FontWidths},
        {"res/font2.dat", K::FontWidths},
        {"res/version", K::Properties},
        // Skies.
        mapped("res/backg.tga"),
        mapped("res/backg2.tga"),
        mapped("res/backg3.tga"),
        mapped("res/backg4.tga"),
        mapped("res/backg5.tga"),
        // Floors, walls and blocks.
        mapped("res/floors/marble.tga"),
        mapped("res/crate.tga"),
        mapped("res/metal.tga"),
        mapped("res/redwall.tga"),
        mapped("res/bluewall.tga"),
        mapped("res/yellowwall.tga"),
        mapped("res/wood2.tga"),
        mapped("res/tube.tga", true),
        mapped("res/plasma.tga", true),
        mapped("res/oneway.tga"),
        // Items.
        mapped("res/redpeg.tga"),
        mapped("res/bluepeg.tga"),
        mapped("res/yellowpeg.tga"),
        mapped("res/opener.tga", true),
        mapped("res/redswitch.tga", true),
        mapped("res/redswitch-on.tga", true),
        mapped("res/blueswitch.tga", true),
        mapped("res/blueswitch-on.tga", true),
        mapped("res/particle1.tga", true),
        mapped("res/ring.tga", true),
        mapped("res/bouncer.tga"),
        mapped("res/bumper.tga"),
        mapped("res/fan.tga"),
        mapped("res/teleport.tga"),
        mapped("res/fuggle.tga"),
        mapped("res/efuggle.tga"),
        mapped("res/shrink.tga"),
        mapped("res/fast.tga"),
        // Balls and their icons.
        mapped("res/ball.tga"),
        mapped("res/eyeball.tga"),
        mapped("res/beachball.tga"),
        mapped("res/football.tga"),
        mapped("res/ball8.tga"),
        mapped("res/balls/pudding.tga"),
        {"res/balls/mineIcon.tga", K::Texture, 0, 0, false, true},
        {"res/balls/eyeball.tga", K::Texture, 0, 0, false, true},
        {"res/balls/beach.tga", K::Texture, 0, 0, false, true},
        {"res/balls/default.tga", K::Texture, 0, 0, false, true},
        {"res/balls/footie.tga", K::Texture, 0, 0, false, true},
        {"res/balls/eightball.tga", K::Texture, 0, 0, false, true},
        {"res/balls/puddingIcon.tga", K::Texture, 0, 0, false, true},
        picture("res/balls/levelicon.tga", 60, 60),
        // Main menu.
        picture("res/menu-logo.tga", 512, 256),
        picture("res/menu-newgame.tga", 216, 83),
        picture("res/menu-settings.tga", 192, 84),
        picture("res/menu-besttimes.tga", 512, 128),
        picture("res/menu-quit.tga", 102, 84),
        // Level select.
        picture("res/chooselevel.tga", 512, 128),
        picture("res/backtomenu.tga", 256, 64),
        picture("res/levelbox.tga", 64, 64),
        picture("res/star.tga", 32, 32),
        picture("res/select.tga", 64, 64),
        // Best times.
        picture("res/besttimes.tga", 237, 70),
        picture("res/bt_view.tga", 238, 70),
        picture("res/bt_update.tga", 283, 84),
        // Settings pages.
        picture("res/settings.tga", 256, 128),
        picture("res/check.tga", 128, 64),
        picture("res/uncheck.tga", 128, 64),
        picture("res/displaysetup.tga", 256, 128),
        picture("res/audiosetup.tga", 256, 128),
        picture("res/controlssetup.tga", 256, 128),
        picture("res/music.tga", 107, 59),
        picture("res/soundfx.tga", 150, 70),
        picture("res/minus.tga", 64, 32),
        picture("res/plus.tga", 64, 64),
        picture("res/bar.tga", 512, 64),
        picture("res/msense.tga", 512, 128),
        picture("res/dragtomove.tga", 256, 64),
        picture("res/autocenter.tga", 256, 64),
        picture("res/gamepad.tga", 144, 70),
        picture("res/screensize.tga", 192, 59),
        picture("res/res600.tga", 160, 48),
        picture("res/res700.tga", 162, 49),
        picture("res/res800.tga", 160, 48),
        picture("res/res1000.tga", 183, 48),
        picture("res/fullscreen.tga", 241, 70),
        picture("res/antialias.tga", 203, 105),
        // Pause menu.
        {"res/paused.tga", K::Texture, 0, 0, false, true},
        picture("res/option-continue.tga", 256, 64),
        picture("res/option-restart.tga", 256, 64),
        picture("res/option-quit.tga", 128, 64),
        // Models.
        model("res/ball.obj"),
        model("res/faceball.obj"),
        model("res/football.obj"),
        model("res/pudding.obj"),
        model("res/mace.obj"),
        model("res/cubit.obj"),
        model("res/arrow.obj"),
        model("res/switch.obj"),
        model("res/bouncer.obj"),
        model("res/bumper.obj"),
        model("res/fan_base.obj"),
        model("res/fan_blades.obj"),
        model("res/g_base.obj"),
        model("res/g_centre.obj"),
        model("res/g_cover.obj"),
        model("res/leccy.obj"),
        model("res/spikes.obj"),
        model("res/spikesin.obj"),
        model("res/teleport.obj"),
        model("res/shrink.obj"),
        model("res/fuggle.obj"),
        model("res/fuggle-base.obj"),
        // Sounds and music.
        sound("res/sounds/appear.ogg"),
        sound("res/sounds/ballpop.ogg"),
        sound("res/sounds/collect.ogg"),
        sound("res/sounds/doorslide.ogg"),
        sound("res/sounds/falldown.ogg"),
        sound("res/sounds/floorclick2.ogg"),
        sound("res/sounds/invalid.ogg"),
        sound("res/sounds/leaving.ogg"),
        sound("res/sounds/over.ogg"),
        sound("res/sounds/rebound.ogg"),
        sound("res/sounds/select.ogg"),
        sound("res/sounds/shrink.ogg"),
        sound("res/sounds/snap.ogg"),
        sound("res/sounds/spark.ogg"),
        sound("res/sounds/speedup.ogg"),
        sound("res/sounds/switchclick2.ogg"),
        sound("res/sounds/teleport.ogg"),
        sound("res/sounds/thud.ogg"),
        sound("res/sounds/timegone.ogg"),
        sound("res/sounds/tip2.ogg"),
        {"res/music/leo.mod", K::Music},
    };
    // Callers share this one constant list, so a test can loop over it directly without copying
    // it.
    return list;
}

}  // namespace lumenfell::test
