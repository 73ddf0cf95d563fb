/*
 * Swaps the picture on show as mouse events arrive, by pointing the inherited skin at one of three
 * stored textures. The textures are kept as plain pointers and never freed here. A newly set hover
 * or pressed picture appears at the next matching event.
 */
#include "glui/components/SkinnedButton.h"

namespace lumenfell::glui {

SkinnedButton::SkinnedButton(render::Texture& texture)
    : Component(texture.getImageWidth(), texture.getImageHeight()) {
    SkinnedButton::setSkin(&texture, false);
}

void SkinnedButton::setMouseDownSkin(render::Texture& texture) {
    mouseDown = &texture;
}

void SkinnedButton::setMouseOverColor(render::Texture& texture) {
    mouseOver = &texture;
}

void SkinnedButton::setSkin(render::Texture* texture, bool transparent) {
    Component::setSkin(texture, transparent);
    // Hover and pressed textures are replaced too, so call this before setMouseDownSkin and
    // setMouseOverColor.
    mouseOver = texture;
    mouseDown = texture;
    baseCol = texture;
}

void SkinnedButton::mouseEntered() {
    skin = mouseOver;
}

void SkinnedButton::mouseExited() {
    skin = baseCol;
}

void SkinnedButton::mousePressed(int) {
    skin = mouseDown;
}

void SkinnedButton::mouseReleased(int) {
    skin = mouseOver;
    notifyComponentActivated();
}

void SkinnedButton::updateImpl(int) {
    skinTransparent = true;
}

}  // namespace lumenfell::glui
