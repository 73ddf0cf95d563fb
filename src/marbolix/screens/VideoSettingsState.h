#pragma once

#include <array>
#include <string>

#include "marbolix/screens/SettingsPage.h"
#include "state/GameState.h"

namespace lumenfell::render {
class LWJGLWindow;
class Texture;
}  // namespace lumenfell::render

namespace lumenfell::marbolix {

// The video page: four square window sizes applied at once, full screen, and smoothing,
// which is only stored and takes effect at the next start.
class VideoSettingsState : public state::GameState {
public:
    static constexpr int ID = 22;
    // How long a refusal's message shows, in milliseconds of the page's own time.
    static constexpr int kMessageMillis = 1000;

    explicit VideoSettingsState(render::LWJGLWindow& window);

    void init(state::StateBasedGame& game) override;
    void reinit(state::StateBasedGame& game) override;
    void render(state::StateBasedGame& game, int delta) override;
    void update(state::StateBasedGame& game, int delta) override;
    void enterState(state::StateBasedGame& game) override;
    void leaveState(state::StateBasedGame& game) override;

    // Whether the space-separated extension list names the extension.
    static bool listsExtension(const char* extensions, const std::string& name);

    // For tests.
    bool isSizeBox(int size) const;
    bool isAntiAlias() const { return isAntiAlias_; }
    bool isFullscreen() const { return isFullscreen_; }
    const std::string& getMessage() const { return message; }
    int getMessageMillis() const { return tooBigMessage; }
    const SettingsPage& getPage() const { return page; }

private:
    void selectOption(state::StateBasedGame& game);
    void tryRes(int size);
    void refuse(const char* text);
    void showSizeBoxes(int size);
    static bool desktopHolds(int size);

    SettingsPage page;
    render::Texture* screenSize = nullptr;
    std::array<render::Texture*, 4> sizeCaptions{};
    render::Texture* fullscreen = nullptr;
    render::Texture* antialias = nullptr;
    std::array<bool, 4> sizeBoxes{};
    bool isAntiAlias_ = false;
    bool isFullscreen_ = false;
    int tooBigMessage = 0;
    std::string message;
    bool multisample = false;
};

}  // namespace lumenfell::marbolix
