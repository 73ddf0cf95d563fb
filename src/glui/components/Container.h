#pragma once

#include <vector>

#include "glui/components/Component.h"
#include "glui/components/RelativeLayout.h"

namespace lumenfell::glui {

class Font;
class Screen;

// A component that holds children, each placed by an anchor and offsets, in the order
// added. It refers to its children: the owner keeps them alive while they are in it.
// A child is clipped to its own box grown by its padding (a pixel more, two below),
// cut at this container's right and bottom edges.
class Container : public Component {
public:
    // One child entry. Two entries are equal when they hold the same component.
    struct ComponentRecord {
        Component* component;
        const RelativeLayout* layout;
        int x;
        int y;
        Container* owner;

        bool operator==(const ComponentRecord& other) const { return component == other.component; }
    };

    Container(Screen& screen, int width, int height);

    virtual Screen& getScreen() const;
    // Appends an entry, then gives the component this container as its parent.
    virtual void add(Component& component, const RelativeLayout& layout, int x, int y);
    // Removes the first entry of the component; its parent stays as it was.
    virtual void remove(Component& component);
    // The font the text widgets take when they are added: the screen's.
    virtual Font& getDefaultFont() const;

    void considerMouseEvents(int x, int y) override;
    void renderImpl(int x, int y, int delta) override;
    void updateImpl(int delta) override;

    const std::vector<ComponentRecord>& getComponents() const { return components; }

protected:
    std::vector<ComponentRecord> components;
    Screen* screen;
};

}  // namespace lumenfell::glui
