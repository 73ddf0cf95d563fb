/*
 * Adds to ScreenForm what the settings screens share: a title, a back choice, check boxes and
 * value bars. loadPictures should come before drawing, as the picture pointers are null until then
 * and null draws a plain rectangle.
 */
#include "marbolix/screens/SettingsPage.h"

#include <utility>

#include "marbolix/SharedUI.h"
#include "render/util/Color.h"

namespace lumenfell::marbolix {

namespace {

constexpr float kBackCaptionX = 174.0F;
constexpr float kTitleY = -15.0F;
constexpr float kBoxX = 350.0F;
// The box answers from x 370 to 440, inside its picture, which runs from 350 to 478.
constexpr float kBoxAreaX = 370.0F;
constexpr float kBarFrameX = 55.0F;
// Where a value bar's fill starts below its frame's top, and how long a full one is.
constexpr float kFillX = 150.0F;
constexpr float kFillDrop = 20.0F;
constexpr float kFillLength = 300.0F;
constexpr float kFillHeight = 27.0F;

}  // namespace

SettingsPage::SettingsPage(render::LWJGLWindow& window, std::string groupName)
    : ScreenForm(window, std::move(groupName), 0.5F) {}

void SettingsPage::loadPictures() {
    title = loadPicture("res/settings.tga");
    check = loadPicture("res/check.tga");
    uncheck = loadPicture("res/uncheck.tga");
    bar = loadPicture("res/bar.tga");
}

MenuChoice& SettingsPage::addBack() {
    return addBackChoice(kBack, kBackCaptionX);
}

MenuChoice& SettingsPage::addCheckBox(int code, float drawnY, float areaY) {
    // No caption is stored, because drawCheckBox picks the ticked or unticked picture on each
    // draw.
    return addChoice(code, nullptr, {kBoxX, drawnY, 128.0F, 64.0F},
                     {kBoxAreaX, areaY, 70.0F, 50.0F});
}

void SettingsPage::drawTitle(float x) const {
    drawPicture(title, {x, kTitleY, 256.0F, 128.0F});
}

void SettingsPage::drawCheckBox(const MenuChoice& box, bool on) const {
    drawChoiceAs(box, on ? check : uncheck);
}

void SettingsPage::drawValueBar(float frameY, float value) const {
    drawPicture(bar, {kBarFrameX, frameY, 512.0F, 64.0F});
    // A value of 0.5 fills 300 * 0.5 = 150 units, from x 150 to 300. Nothing is clamped, so a
    // value above 1 runs past the full length.
    drawFilled({kFillX, frameY + kFillDrop, kFillLength * value, kFillHeight},
               render::Color(0.0F, 1.0F, 0.0F, 0.7F));
}

void SettingsPage::drawLine(int y, std::string_view text) const {
    drawCentred(*SharedUI::smallFontO, y, text);
}

}  // namespace lumenfell::marbolix
