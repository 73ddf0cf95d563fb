#pragma once

namespace lumenfell::glui {

class Component;

// Told when a component is activated: a button clicked, Enter in a text field.
class ComponentListener {
public:
    virtual ~ComponentListener() = default;
    virtual void componentActivated(Component& component) = 0;
};

}  // namespace lumenfell::glui
