// The captions that a player sees side by side stand at one letter height: each screen is
// drawn as the game draws it, and the lowercase letters of each caption are measured in
// the frame, so a caption image whose lettering is sized to its own box (or one drawn
// scaled) shows up against its neighbours. The frames are kept as artifacts
// (captions-*.png).
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <iomanip>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "marbolix/Marbolix.h"
#include "marbolix/floors/Floor.h"
#include "marbolix/items/ExitItem.h"
#include "marbolix/play/Ball.h"
#include "marbolix/play/DrawnPlayTest.h"
#include "marbolix/play/InGameState.h"
#include "marbolix/play/PlayDriver.h"
#include "marbolix/play/PlayLevels.h"
#include "marbolix/screens/AudioSettingsState.h"
#include "marbolix/screens/BestTimesState.h"
#include "marbolix/screens/ControlSettingsState.h"
#include "marbolix/screens/MenuState.h"
#include "marbolix/screens/ScreenTestSupport.h"
#include "marbolix/screens/SettingsState.h"
#include "marbolix/screens/VideoSettingsState.h"
#include "platform/Keyboard.h"

namespace lumenfell::marbolix {
namespace {

// The two inks of lettering: the yellow of what can be chosen and the white of plain
// labels. Both are told from their dark outline, their shadow and the black the frames
// are cleared to by brightness; the hue keeps out pictures of the other kind nearby (the
// yellow rims of the check boxes beside the labels, the blue logo above the menu).
enum class Ink { Choice, Label };

struct Caption {
    const char* name;
    // A rectangle of the screen space that holds the caption's lettering and nothing
    // else drawn in its ink.
    int x, y, w, h;
    Ink ink;
    // Only that word, counted from 0, or the whole caption (-1): figures and brackets
    // stand taller than lowercase letters, so of "600 x 600" the lone x is measured and
    // of "fullscreen (F9)" the first word.
    int word = -1;
};

// A frame as read back from the shared context: RGBA, bottom row first, 600 by 600.
class Frame {
public:
    explicit Frame(std::vector<std::uint8_t> pixels) : pixels_(std::move(pixels)) {}

    // Whether (x, y) of the screen space shows the body of a letter in that ink: bright
    // (luma of 90 or more), and no bluer than yellow for a choice, or about as blue as
    // red at least for a label.
    bool inked(int x, int y, Ink ink) const {
        if (x < 0 || y < 0 || x >= 600 || y >= 600) {
            return false;
        }
        const auto [r, g, b] = colour(x, y);
        if (299 * r + 587 * g + 114 * b < 90'000) {
            return false;
        }
        return ink == Ink::Choice ? b <= r : 5 * b >= 4 * r;
    }
    // The colour at (x, y) of the screen space, y down.
    std::array<int, 3> colour(int x, int y) const {
        const std::size_t at = static_cast<std::size_t>(((599 - y) * 600 + x) * 4);
        return {pixels_[at], pixels_[at + 1], pixels_[at + 2]};
    }

private:
    std::vector<std::uint8_t> pixels_;
};

// The inked width of each row of a caption's rectangle, within columns [left, right).
std::vector<float> rowWidths(const Frame& frame, const Caption& c, int left, int right) {
    std::vector<float> width(static_cast<std::size_t>(c.h), 0.0F);
    for (int y = 0; y < c.h; ++y) {
        for (int x = left; x < right; ++x) {
            width[static_cast<std::size_t>(y)] += frame.inked(x, c.y + y, c.ink) ? 1.0F : 0.0F;
        }
    }
    return width;
}

// The height of the band of rows in which lettering is at least a third as wide as in
// its widest row. Ascenders, dots and descenders cover far fewer columns than the
// letters' bodies, whose arches, bowls and bars make the widest rows, so the band runs
// from the x-height line to the baseline. Its ends are placed where the width crosses
// the third between the centres of two rows, finer than a pixel. 0 for no lettering.
float bandHeight(const std::vector<float>& width) {
    const int rows = static_cast<int>(width.size());
    const auto at = [&](int y) {
        return y < 0 || y >= rows ? 0.0F : width[static_cast<std::size_t>(y)];
    };
    const float threshold = *std::max_element(width.begin(), width.end()) / 3.0F;
    if (threshold == 0.0F) {
        return 0.0F;
    }
    int top = 0, end = 0;  // the longest run of rows at or above the threshold
    for (int y = 0; y < rows;) {
        int runEnd = y;
        while (runEnd < rows && at(runEnd) >= threshold) {
            ++runEnd;
        }
        if (runEnd - y > end - top) {
            top = y, end = runEnd;
        }
        y = std::max(runEnd, y + 1);
    }
    const auto crossing = [&](int inside, int outside) {
        return (at(inside) - threshold) / (at(inside) - at(outside));
    };
    return (static_cast<float>(end) - 0.5F + crossing(end - 1, end)) -
           (static_cast<float>(top) + 0.5F - crossing(top, top - 1));
}

// The height of a caption's lowercase letters in screen pixels, or of one word's.
float letterHeight(const Frame& frame, const Caption& c) {
    const float whole = bandHeight(rowWidths(frame, c, c.x, c.x + c.w));
    if (c.word < 0) {
        return whole;
    }
    // Words are runs of inked columns parted by gaps wider than letters leave between
    // them: a space is about half as wide as the letters are tall.
    std::vector<std::pair<int, int>> words;
    int gap = 0;
    for (int x = c.x; x < c.x + c.w; ++x) {
        bool inked = false;
        for (int y = c.y; y < c.y + c.h && !inked; ++y) {
            inked = frame.inked(x, y, c.ink);
        }
        if (!inked) {
            ++gap;
            continue;
        }
        if (words.empty() || static_cast<float>(gap) > 0.4F * whole) {
            words.emplace_back(x, x + 1);
        } else {
            words.back().second = x + 1;
        }
        gap = 0;
    }
    if (static_cast<std::size_t>(c.word) >= words.size()) {
        return 0.0F;
    }
    const auto [left, right] = words[static_cast<std::size_t>(c.word)];
    return bandHeight(rowWidths(frame, c, left, right));
}

// Expects heights within 5 % of one another, and prints them, for the record.
void expectWithinFivePercent(const std::string& group, const std::vector<std::string>& names,
                             const std::vector<float>& heights) {
    std::ostringstream line;
    line << std::fixed << std::setprecision(2) << group << ":";
    for (std::size_t i = 0; i < heights.size(); ++i) {
        line << "  " << names[i] << " " << heights[i];
    }
    const auto [low, high] = std::minmax_element(heights.begin(), heights.end());
    line << "  (spread " << std::setprecision(1) << (*high / *low - 1.0F) * 100.0F << " %)";
    std::cout << line.str() << "\n";
    EXPECT_LE(*high, *low * 1.05F) << line.str();
}

// Measures every caption of a group and expects one letter height of them all; returns
// the heights, in the captions' order.
std::vector<float> expectOneLetterHeight(const std::string& group, const Frame& frame,
                                         const std::vector<Caption>& captions) {
    std::vector<std::string> names;
    std::vector<float> heights;
    for (const Caption& c : captions) {
        const float h = letterHeight(frame, c);
        EXPECT_GT(h, 6.0F) << group << ": no lettering of " << c.name << " where it is drawn";
        names.emplace_back(c.name);
        heights.push_back(h);
    }
    expectWithinFivePercent(group, names, heights);
    return heights;
}

// The menu screens on black, mouse away, so every caption shows idle.
class MenuCaptionsTest : public test::ScreenTest {
protected:
    Frame draw(state::GameState& screen, const std::string& name) {
        pointAway();
        screen.update(game, 100);
        test::GLContext& gl = test::GLContext::get();
        glClearColor(0.0F, 0.0F, 0.0F, 1.0F);
        glClear(GL_COLOR_BUFFER_BIT);
        screen.render(game, 10);
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        gl.saveScreenshot((test::artifactDir() / ("captions-" + name + ".png")).string());
        return Frame(gl.readPixels());
    }
    template <class Screen>
    Frame enterAndDraw(Screen& screen, const std::string& name) {
        screen.init(game);
        screen.enterState(game);
        return draw(screen, name);
    }
};

const Caption kBackToMenu{"back to menu", 174, 540, 256, 60, Ink::Choice};

TEST_F(MenuCaptionsTest, TheMainMenusFourChoices) {
    MenuState menu(window.get());
    test::RecordingSound music;
    menu.init(game);
    menu.setMusic(&music);
    menu.enterState(game);
    // Each image where it shows: best times is drawn at a little over half its size.
    expectOneLetterHeight("main menu", draw(menu, "main-menu"),
                          {{"play game", 200, 195, 216, 83, Ink::Choice},
                           {"settings", 214, 280, 192, 84, Ink::Choice},
                           {"best times", 163, 430, 285, 70, Ink::Choice},
                           {"quit", 254, 500, 102, 84, Ink::Choice}});
}

// The hub's captions overlap one another's images; each one's rows end where the next
// one's image begins.
TEST_F(MenuCaptionsTest, TheSettingsHubsChoicesAndItsWayBack) {
    SettingsState hub(window.get());
    expectOneLetterHeight("settings hub", enterAndDraw(hub, "settings-hub"),
                          {{"display settings", 174, 150, 256, 65, Ink::Choice},
                           {"audio settings", 174, 215, 256, 85, Ink::Choice},
                           {"controls setup", 174, 300, 256, 128, Ink::Choice},
                           kBackToMenu});
}

TEST_F(MenuCaptionsTest, TheBestTimesChoicesAndTheWayBack) {
    BestTimesState screen(window.get());
    test::RecordingSound thud;
    screen.init(game);
    screen.setThud(&thud);
    screen.enterState(game);
    expectOneLetterHeight("best times", draw(screen, "best-times"),
                          {{"view times", 190, 350, 238, 70, Ink::Choice},
                           {"update times", 170, 425, 283, 84, Ink::Choice},
                           {"back to menu", 185, 540, 256, 60, Ink::Choice}});
}

// Each page's labels at one height, and the three pages alike. The check boxes' yellow
// rims beside the labels are not of their ink; on the controls page the rectangle of
// mouse sensitivity ends above the value bar's frame, which is drawn in the labels' white.
TEST_F(MenuCaptionsTest, TheLabelsOfEachSettingsPage) {
    std::vector<std::string> names;
    std::vector<float> heights;
    const auto page = [&](const std::string& group, const Frame& frame,
                          const std::vector<Caption>& labels) {
        const std::vector<float> measured = expectOneLetterHeight(group, frame, labels);
        for (std::size_t i = 0; i < labels.size(); ++i) {
            names.emplace_back(labels[i].name);
            heights.push_back(measured[i]);
        }
    };
    AudioSettingsState audio(window.get());
    page("audio page", enterAndDraw(audio, "audio-settings"),
         {{"music", 160, 130, 107, 59, Ink::Label}, {"sound fx", 160, 290, 150, 60, Ink::Label}});
    ControlSettingsState controls(window.get());
    page("controls page", enterAndDraw(controls, "control-settings"),
         {{"mouse sensitivity", 50, 65, 512, 85, Ink::Label},
          {"drag to move", 140, 230, 256, 60, Ink::Label},
          {"auto centre", 140, 290, 256, 60, Ink::Label},
          {"gamepad", 190, 350, 144, 70, Ink::Label}});
    VideoSettingsState video(window.get());
    page("video page", enterAndDraw(video, "video-settings"),
         {{"screen size", 210, 80, 192, 59, Ink::Label},
          {"600 x 600", 160, 145, 160, 48, Ink::Label, 1},
          {"700 x 700", 160, 205, 162, 49, Ink::Label, 1},
          {"800 x 800", 160, 265, 160, 48, Ink::Label, 1},
          {"1000 x 1000", 160, 325, 183, 48, Ink::Label, 1},
          {"fullscreen", 140, 375, 241, 65, Ink::Label, 0},
          {"smoothing", 150, 440, 203, 100, Ink::Label}});
    expectWithinFivePercent("settings pages", names, heights);
}

// The play screen's pause menu and result banner, over a level that lies out of view.
class PlayCaptionsTest : public test::DrawnPlayTest {
protected:
    // The floor far to the left of the board's middle, which the view is centred on.
    static std::unique_ptr<Map> outOfView(bool onExit) {
        test::PlayLevel level("Out Of View", 10.0F);
        level.floor(0, 0, 4, 4).ball(2, 2);
        if (onExit) {
            level.exit(2, 2);
        }
        return level.build(80, 4);
    }
    Frame draw(const std::string& name) {
        glClearColor(0.0F, 0.0F, 0.0F, 1.0F);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        driver->render(16);
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        gl->saveScreenshot((test::artifactDir() / ("captions-" + name + ".png")).string());
        return Frame(gl->readPixels());
    }
};

// Its rows end where the image of quit begins.
const Caption kRestart{"restart", 182, 350, 256, 55, Ink::Choice};

TEST_F(PlayCaptionsTest, ThePauseMenusThreeOptions) {
    driver->play(outOfView(false), "maps/level-1-2.svg");
    goLive();
    driver->holdKey(platform::Keyboard::KEY_ESCAPE);
    driver->step();
    driver->releaseKey(platform::Keyboard::KEY_ESCAPE);
    ASSERT_EQ(driver->phase(), InGameState::Phase::Paused);
    driver->pointAt(2, 2);
    driver->step(20);
    expectOneLetterHeight("pause menu", draw("pause-menu"),
                          {{"continue", 182, 300, 256, 50, Ink::Choice},
                           kRestart,
                           {"quit", 250, 405, 128, 64, Ink::Choice}});
}

// On the result banner restart hangs from the band's lower edge line (y 350 and 351):
// its lettering, outline and shadow all start below it.
TEST_F(PlayCaptionsTest, TheResultBannersRestartStaysOffTheBandsEdge) {
    driver->play(outOfView(true), "maps/level-1-2.svg");
    goLive();
    driver->frame(12000);
    ASSERT_GT(
        driver->stepUntil([&] { return driver->phase() == InGameState::Phase::Complete; }, 400), 0);
    driver->pointAt(2, 2);
    driver->step(70);
    const Frame frame = draw("result-banner");
    EXPECT_GT(letterHeight(frame, kRestart), 6.0F) << "the restart option shows";
    // Missed the target: the band and its edge lines are opaque red.
    const std::array<int, 3> line = frame.colour(20, 351);
    ASSERT_GT(line[0], 240);
    ASSERT_LT(line[1] + line[2], 20);
    int covered = 0;
    for (int y = 350; y < 352; ++y) {
        for (int x = kRestart.x; x < kRestart.x + kRestart.w; ++x) {
            covered += frame.colour(x, y) == line ? 0 : 1;
        }
    }
    EXPECT_EQ(covered, 0) << "pixels of the band's lower edge that restart draws over";
}

}  // namespace
}  // namespace lumenfell::marbolix
