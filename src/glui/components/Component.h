#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "render/texture/Texture.h"
#include "render/util/Color.h"

namespace lumenfell::glui {

class ComponentListener;
class Container;

// A widget of the retained-mode toolkit: a box of whole pixels drawn in its own space
// (origin at its top-left corner, y down), with an optional skin, background and
// border, mouse and key hooks, and listeners told when it is activated. Containers
// refer to their children; whoever builds the tree owns the components and keeps them
// alive while they are in it. Subclasses supply renderImpl and updateImpl.
class Component {
public:
    Component() = default;
    Component(int width, int height);
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // A name the owner may attach and read back.
    virtual void setActionName(const std::string& name);
    virtual const std::optional<std::string>& getActionName() const;
    // An image over the whole box, blended by its alpha when `transparent`.
    virtual void setSkin(render::Texture* texture, bool transparent);
    // Turns the border on (for good) in that colour.
    virtual void setBorder(const render::Color& colour);
    virtual void setBackground(const render::Color& colour);
    // Subclasses take the container's default font here and size themselves.
    virtual void setParent(Container* container);
    virtual int getWidth() const;
    virtual int getHeight() const;
    // (x, y): the top-left corner in window pixels, for the children's scissor boxes;
    // drawing itself uses the translated matrix.
    virtual void render(int x, int y, int delta);
    virtual void setVisible(bool visible);
    virtual bool isVisible() const;
    virtual void renderImpl(int x, int y, int delta) = 0;
    // When visible, updateImpl; delta in milliseconds.
    virtual void update(int delta);
    virtual void updateImpl(int delta) = 0;
    virtual void setHasKeyFocus(bool focus);
    virtual bool hasKeyFocus() const;
    // The component that takes key focus when this one passes it on.
    virtual void setNextKeyFocus(Component* next);
    // (x, y) in this component's space; enter, exit, press and release follow.
    virtual void considerMouseEvents(int x, int y);
    virtual void mouseEntered() {}
    virtual void mouseExited() {}
    // Buttons 0 left, 1 right, 2 middle.
    virtual void mousePressed(int /*button*/) {}
    virtual void mouseReleased(int /*button*/) {}
    virtual void keyPressed(char16_t /*character*/, int /*key*/) {}
    virtual void keyReleased(char16_t /*character*/, int /*key*/) {}
    virtual void addListener(ComponentListener& listener);
    virtual void removeListener(ComponentListener& listener);
    virtual void setPadding(int x, int y);
    virtual int getXPadding() const;
    virtual int getYPadding() const;

    bool isMouseOver() const { return mouseOver; }
    Container* getParent() const { return parent; }
    Component* getNextKeyFocus() const { return nextFocus; }
    bool holdsKeyFocus() const { return holdsFocus; }

protected:
    virtual void setDimensions(int width, int height);
    // Tells every listener, in the order added; listeners may add or remove listeners.
    virtual void notifyComponentActivated();

    int width = 0;
    int height = 0;
    Container* parent = nullptr;
    bool border = false;
    render::Color borderColor = render::Color::white;
    std::optional<render::Color> background;
    bool keyFocus = false;
    bool mouseOver = false;
    std::array<bool, 3> pressed{};  // buttons 0, 1, 2 seen pressed inside
    render::Texture* skin = nullptr;
    bool skinTransparent = false;
    std::vector<ComponentListener*> listeners;
    int xPad = 0;
    int yPad = 0;
    bool holdsFocus = false;
    Component* nextFocus = nullptr;
    bool visible = true;
    std::optional<std::string> actionName;

private:
    // The box grown by the padding, further on the right and below than on the left
    // and above.
    void paddedQuad() const;
};

}  // namespace lumenfell::glui
