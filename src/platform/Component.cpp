/*
 * Passes the window's mouse events on to registered listeners. The component observes Mouse for
 * its whole life, and onWindowMouseEvent turns what arrives into a component event for the button
 * or the motion list. Listeners are held as plain pointers, so they must be removed before they
 * are destroyed.
 */
#include "platform/Component.h"

#include <algorithm>

#include "platform/InputInternal.h"

namespace lumenfell::platform {

namespace {

// Compares addresses, so adding a listener twice still delivers an event to it once.
template <typename T>
void addOnce(std::vector<T*>& list, T& item) {
    if (std::find(list.begin(), list.end(), &item) == list.end()) {
        list.push_back(&item);
    }
}

template <typename T>
void removeAll(std::vector<T*>& list, T& item) {
    list.erase(std::remove(list.begin(), list.end(), &item), list.end());
}

}  // namespace

WindowComponent::WindowComponent() {
    Mouse::addObserver(*this);
}

// Mouse was given a reference to this object, so it must be withdrawn before the object goes.
WindowComponent::~WindowComponent() {
    Mouse::removeObserver(*this);
}

int WindowComponent::getHeight() const {
    int width = 0;
    int height = 0;
    internal::windowSize(width, height);
    return height;
}

void WindowComponent::addMouseListener(ComponentMouseListener& listener) {
    addOnce(mouseListeners_, listener);
}

void WindowComponent::removeMouseListener(ComponentMouseListener& listener) {
    removeAll(mouseListeners_, listener);
}

void WindowComponent::addMouseMotionListener(ComponentMouseMotionListener& listener) {
    addOnce(motionListeners_, listener);
}

void WindowComponent::removeMouseMotionListener(ComponentMouseMotionListener& listener) {
    removeAll(motionListeners_, listener);
}

void WindowComponent::onWindowMouseEvent(const WindowMouseEvent& event) {
    // One event object is shared by the listeners in turn: a later one sees consumed set by an
    // earlier one, but delivery does not stop.
    ComponentMouseEvent delivered{event.x, event.y, event.button, false};
    switch (event.kind) {
        case WindowMouseEvent::Kind::Pressed:
            // Walks a copy, so a listener may add or remove listeners during the call. One removed
            // midway still gets this event and must outlive it.
            for (ComponentMouseListener* listener : std::vector(mouseListeners_)) {
                listener->mousePressed(delivered);
            }
            break;
        case WindowMouseEvent::Kind::Released:
            for (ComponentMouseListener* listener : std::vector(mouseListeners_)) {
                listener->mouseReleased(delivered);
            }
            break;
        case WindowMouseEvent::Kind::Moved:
            for (ComponentMouseMotionListener* listener : std::vector(motionListeners_)) {
                if (event.dragging) {
                    listener->mouseDragged(delivered);
                } else {
                    listener->mouseMoved(delivered);
                }
            }
            break;
    }
}

}  // namespace lumenfell::platform
