/*
 * Moves one selection through a list of areas. update first gathers hovering from the areas, then
 * applies an up or down press, and marks the selected area only while a press, not the mouse, made
 * the last choice. It reads isMouseSelected, which changes only in considerMouse, so the screen
 * has to keep calling that for hovering to be noticed.
 */
#include "marbolix/MouseOverGroup.h"

#include <stdexcept>
#include <utility>

#include "marbolix/MarbolixController.h"
#include "platform/Mouse.h"

namespace lumenfell::marbolix {

namespace {

// Where a key or pad press parks the pointer (window pixels, y up): the top-right
// corner of a 600-pixel window, away from every item.
constexpr int kParkX = 599;
constexpr int kParkY = 0;

}  // namespace

MouseOverGroup::MouseOverGroup(std::string name) : name(std::move(name)) {}

void MouseOverGroup::addArea(MouseOverArea& area) {
    areas.push_back(&area);
}

void MouseOverGroup::reset() {
    // While this is -1 update marks no area. An up press from here gives -2 and wraps to the last
    // area; a down press gives 0.
    selected = -1;
}

void MouseOverGroup::render() {
    for (MouseOverArea* area : areas) {
        area->render();
    }
}

void MouseOverGroup::update() {
    if (!MarbolixController::isEnabled()) {
        return;
    }
    const int size = static_cast<int>(areas.size());
    for (int i = 0; i < size; ++i) {
        areas[static_cast<std::size_t>(i)]->setCursorSelect(false);
        if (areas[static_cast<std::size_t>(i)]->isMouseSelected()) {
            selected = i;
            mouseMode = true;
        }
    }
    if (MarbolixController::upPressed()) {
        platform::Mouse::setCursorPosition(kParkX, kParkY);
        mouseMode = false;
        selected--;
        if (selected < 0) {
            selected = size - 1;
        }
    }
    if (MarbolixController::downPressed()) {
        platform::Mouse::setCursorPosition(kParkX, kParkY);
        mouseMode = false;
        selected++;
        if (selected >= size) {
            selected = 0;
        }
    }
    if (!mouseMode && selected != -1) {
        // In an empty group a down press ends at 0 and throws, while an up press ends at size - 1
        // = -1 and never gets here.
        if (selected < 0 || selected >= size) {
            throw std::out_of_range("Index " + std::to_string(selected) +
                                    " out of bounds for length " + std::to_string(size));
        }
        areas[static_cast<std::size_t>(selected)]->setCursorSelect(true);
    }
}

}  // namespace lumenfell::marbolix
