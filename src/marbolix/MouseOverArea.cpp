/*
 * Tests the pointer against a box and keeps the strength of its highlight. considerMouse is the
 * step to run each frame: it converts the pointer to screen space, notes whether it is inside,
 * then calls on or off to ramp the value by the elapsed time. The note covers the pointer alone,
 * so isMouseSelected tells hovering from a selection set through setCursorSelect.
 */
#include "marbolix/MouseOverArea.h"

#include <GL/gl.h>

#include <algorithm>

#include "marbolix/ScreenRectangle.h"
#include "platform/Mouse.h"
#include "render/texture/Texture.h"
#include "render/window/LWJGLWindow.h"

namespace lumenfell::marbolix {

namespace {

constexpr float kCeiling = 0.25F;
// At this rate the value climbs from 0 to 0.25 in about 56 ms; a 20 ms frame adds 0.09.
constexpr float kRampPerMillisecond = 0.0045F;
constexpr long long kScreenSide = 600;

}  // namespace

MouseOverArea::MouseOverArea(render::LWJGLWindow& window, float x, float y, float w, float h)
    : box(x, y, w, h), window(&window) {}

void MouseOverArea::setCursorSelect(bool selected) {
    cursorSelect = selected;
}

bool MouseOverArea::isMouseSelected() const {
    return mouseSelected;
}

MouseOverArea::ScreenPoint MouseOverArea::mouseInScreen(const render::LWJGLWindow& window) {
    // The inverse of enterOrtho(600, 600): the same integer halves, and y turned down.
    const long long mx = platform::Mouse::getX();
    const long long my = platform::Mouse::getY();
    // In a 1024 by 768 window the margins are 212 and 84, so pixel (512, 384) becomes (300, 300).
    // Points outside the centred square come out below 0 or above 600.
    const long long sx = mx - (window.getWidth() - kScreenSide) / 2;
    const long long sy = kScreenSide - (my - (window.getHeight() - kScreenSide) / 2);
    return {static_cast<float>(sx), static_cast<float>(sy)};
}

bool MouseOverArea::considerMouse(int delta) {
    const ScreenPoint mouse = mouseInScreen(*window);
    mouseSelected = box.inside(mouse.x, mouse.y);
    if (mouseSelected || cursorSelect) {
        on(delta);
        return true;
    }
    off(delta);
    return false;
}

void MouseOverArea::clear() {
    value = 0.0F;
}

void MouseOverArea::on(int delta) {
    value = std::min(kCeiling, value + kRampPerMillisecond * static_cast<float>(delta));
}

void MouseOverArea::off(int delta) {
    value = std::max(0.0F, value - kRampPerMillisecond * static_cast<float>(delta));
}

float MouseOverArea::getValue() const {
    return value;
}

void MouseOverArea::render() {
    glEnable(GL_BLEND);
    render::Texture::bindNone();
    glColor4f(1.0F, 0.0F, 0.0F, 0.3F);
    renderRectangle(box.getX(), box.getY(), box.getWidth(), box.getHeight());
    glDisable(GL_BLEND);
}

void MouseOverArea::renderRectangle(float x, float y, float w, float h) const {
    drawScreenRectangle(x, y, w, h);
}

}  // namespace lumenfell::marbolix
