/*
 * Gives widgets their shared drawing, mouse tracking and activation calls. While the component is
 * hidden, update and render do nothing; otherwise they end in the subclass's updateImpl and
 * renderImpl. Skin, background, border and content are painted in that order, in a space the
 * caller has already translated to the component's corner. considerMouseEvents compares the
 * pointer and buttons with mouseOver and pressed, kept from earlier calls, and turns the
 * differences into hook calls, so it has to be called repeatedly.
 */
#include "glui/components/Component.h"

#include <GL/gl.h>

#include <algorithm>

#include "glui/components/ComponentListener.h"
#include "platform/Mouse.h"

namespace lumenfell::glui {

Component::Component(int width, int height) : width(width), height(height) {}

void Component::setActionName(const std::string& name) {
    actionName = name;
}

const std::optional<std::string>& Component::getActionName() const {
    return actionName;
}

void Component::setSkin(render::Texture* texture, bool transparent) {
    skin = texture;
    skinTransparent = transparent;
}

void Component::setBorder(const render::Color& colour) {
    borderColor = colour;
    border = true;
}

void Component::setBackground(const render::Color& colour) {
    background = colour;
}

void Component::setParent(Container* container) {
    parent = container;
}

int Component::getWidth() const {
    return width;
}

int Component::getHeight() const {
    return height;
}

void Component::render(int x, int y, int delta) {
    if (!visible) {
        return;
    }
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    if (skin != nullptr) {
        render::Color::white.bind();
        skin->bind();
        if (skinTransparent) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        }
        glEnable(GL_TEXTURE_2D);
        // These serve as texture coordinates of the far corner, where 1 is the whole texture, so
        // the image stretches to the box whatever its own size.
        const float s = skin->getWidth();
        const float t = skin->getHeight();
        glBegin(GL_QUADS);
        glTexCoord2f(0.0F, 0.0F);
        glVertex2f(0.0F, 0.0F);
        glTexCoord2f(0.0F, t);
        glVertex2f(0.0F, h);
        glTexCoord2f(s, t);
        glVertex2f(w, h);
        glTexCoord2f(s, 0.0F);
        glVertex2f(w, 0.0F);
        glEnd();
        if (skinTransparent) {
            glDisable(GL_BLEND);
        }
    }
    if (background) {
        background->bind();
        render::Texture::bindNone();
        paddedQuad();
    }
    if (border) {
        borderColor.bind();
        render::Texture::bindNone();
        // Outline mode stays in force for later drawing too, so it has to go back to fill before
        // renderImpl draws the content.
        glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
        paddedQuad();
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    }
    renderImpl(x, y, delta);
}

// With a 100 by 20 box, xPad 5 and yPad 3, the quad runs from (-5, -3) to (108, 26).
void Component::paddedQuad() const {
    const auto left = static_cast<float>(-xPad);
    const auto top = static_cast<float>(-yPad);
    const float right = static_cast<float>(width) + 2.0F * static_cast<float>(xPad) - 2.0F;
    const float bottom = static_cast<float>(height) + 2.0F * static_cast<float>(yPad);
    glBegin(GL_QUADS);
    glVertex2f(left, top);
    glVertex2f(left, bottom);
    glVertex2f(right, bottom);
    glVertex2f(right, top);
    glEnd();
}

void Component::setVisible(bool visible) {
    this->visible = visible;
}

bool Component::isVisible() const {
    return visible;
}

void Component::update(int delta) {
    if (visible) {
        updateImpl(delta);
    }
}

void Component::setDimensions(int width, int height) {
    this->width = width;
    this->height = height;
}

void Component::setHasKeyFocus(bool focus) {
    keyFocus = focus;
}

bool Component::hasKeyFocus() const {
    return keyFocus;
}

void Component::setNextKeyFocus(Component* next) {
    nextFocus = next;
}

void Component::considerMouseEvents(int x, int y) {
    if (!visible) {
        return;
    }
    const bool inside = x >= 0 && x <= width && y >= 0 && y <= height;
    if (!inside) {
        if (mouseOver) {
            // The flag changes before the hook runs, so isMouseOver already gives the new answer
            // inside it.
            mouseOver = false;
            mouseExited();
        }
        // Leaving with a button held cancels the press: no release, no activation.
        pressed.fill(false);
        return;
    }
    if (!mouseOver) {
        mouseOver = true;
        mouseEntered();
    }
    // A held button gives one mousePressed, not one per call, because only a change from the last
    // seen state is reported. As pressed is cleared outside the box, a button already down when
    // the pointer enters counts as a press.
    for (int button = 0; button < static_cast<int>(pressed.size()); ++button) {
        bool& seen = pressed[static_cast<std::size_t>(button)];
        const bool down = platform::Mouse::isButtonDown(button);
        if (down && !seen) {
            seen = true;
            mousePressed(button);
        } else if (!down && seen) {
            seen = false;
            mouseReleased(button);
        }
    }
}

void Component::addListener(ComponentListener& listener) {
    listeners.push_back(&listener);
}

void Component::removeListener(ComponentListener& listener) {
    // Takes out the first match only: a listener added twice is called twice and needs two
    // removals. An unknown one is ignored.
    const auto found = std::find(listeners.begin(), listeners.end(), &listener);
    if (found != listeners.end()) {
        listeners.erase(found);
    }
}

void Component::notifyComponentActivated() {
    // Walks by index and rereads the size, because adding a listener can move the vector's
    // storage. One added during the walk is called in it too.
    for (std::size_t i = 0; i < listeners.size(); ++i) {
        listeners[i]->componentActivated(*this);
    }
}

void Component::setPadding(int x, int y) {
    xPad = x;
    yPad = y;
}

int Component::getXPadding() const {
    return xPad;
}

int Component::getYPadding() const {
    return yPad;
}

}  // namespace lumenfell::glui
