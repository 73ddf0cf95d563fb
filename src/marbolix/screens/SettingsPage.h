/*
 * A ScreenForm with the pictures and fixed positions of the settings screens built in, so that a
 * page supplies little more than heights, codes and values.
 */
#pragma once

#include <string>
#include <string_view>

#include "marbolix/screens/ScreenForm.h"

namespace lumenfell::render {
class LWJGLWindow;
class Texture;
}  // namespace lumenfell::render

namespace lumenfell::marbolix {

class SettingsPage : public ScreenForm {
public:
    // Starts at 1 because 0 is kNoChoice; a page numbers its own choices from here on.
    static constexpr int kBack = 1;
    static constexpr float kHubTitleX = 174.0F;
    static constexpr float kPageTitleX = 184.0F;

    SettingsPage(render::LWJGLWindow& window, std::string groupName);

    void loadPictures();
    MenuChoice& addBack();
    MenuChoice& addCheckBox(int code, float drawnY, float areaY);

    // Only x varies between pages; the height is fixed.
    void drawTitle(float x) const;
    void drawCheckBox(const MenuChoice& box, bool on) const;
    void drawValueBar(float frameY, float value) const;
    void drawLine(int y, std::string_view text) const;

private:
    render::Texture* title = nullptr;
    render::Texture* check = nullptr;
    render::Texture* uncheck = nullptr;
    render::Texture* bar = nullptr;
};

}  // namespace lumenfell::marbolix
