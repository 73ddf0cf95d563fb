#pragma once

#include "glui/components/Component.h"

namespace lumenfell::glui {

// A button that is a picture: one texture at rest, one under the mouse, one while
// pressed, drawn with alpha blending. Activated by the release of any mouse button
// over it.
class SkinnedButton : public Component {
public:
    // As big as the texture's image; the texture serves every state until set otherwise.
    explicit SkinnedButton(render::Texture& texture);

    virtual void setMouseDownSkin(render::Texture& texture);
    // The texture shown under the mouse.
    virtual void setMouseOverColor(render::Texture& texture);

    // Makes the texture the resting, hovered and pressed one alike.
    void setSkin(render::Texture* texture, bool transparent) override;
    void mouseEntered() override;
    void mouseExited() override;
    void mousePressed(int button) override;
    void mouseReleased(int button) override;
    void renderImpl(int /*x*/, int /*y*/, int /*delta*/) override {}
    void updateImpl(int delta) override;

    render::Texture* getSkin() const { return skin; }

private:
    render::Texture* mouseOver = nullptr;
    render::Texture* mouseDown = nullptr;
    render::Texture* baseCol = nullptr;
};

}  // namespace lumenfell::glui
