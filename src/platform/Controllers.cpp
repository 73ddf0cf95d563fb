/*
 * Presents SDL's game controllers and plain joysticks through one numbered interface.
 * Controllers::create opens the devices and wraps them in SdlController objects, which list their
 * axes and buttons once and then keep a snapshot of the values. Getters read that snapshot, so
 * they change only when poll or internal::controllersPoll takes a new one. Roles such as the left
 * stick are looked up as axis numbers, so both ways of asking share the same values and dead
 * zones. The pads live in one static State until Controllers::destroy closes them.
 */
#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/Controller.h"
#include "platform/InputInternal.h"
#include "util/Errors.h"

namespace lumenfell::platform {

namespace {

// A standard pad's sticks are listed forwards-and-back before sideways (left stick, then
// right stick, then the triggers), so that axis 1 leans sideways and axis 0 forwards, the
// axes the settings start with.
constexpr SDL_GameControllerAxis kPadAxisOrder[] = {
    SDL_CONTROLLER_AXIS_LEFTY,  SDL_CONTROLLER_AXIS_LEFTX,       SDL_CONTROLLER_AXIS_RIGHTY,
    SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_CONTROLLER_AXIS_TRIGGERRIGHT,
};

// The direction pad is the pad's hat, not buttons.
bool isDirectionButton(int button) {
    return button == SDL_CONTROLLER_BUTTON_DPAD_UP || button == SDL_CONTROLLER_BUTTON_DPAD_DOWN ||
           button == SDL_CONTROLLER_BUTTON_DPAD_LEFT || button == SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
}

// The 16-bit range reaches one step further below zero than above it, so the two sides have their
// own divisor: -32768 gives exactly -1 and 32767 exactly 1.
float axisValue(Sint16 raw) {
    return raw < 0 ? static_cast<float>(raw) / 32768.0F : static_cast<float>(raw) / 32767.0F;
}

// The order matches the raw axis numbers 0 to 5 of a plain joystick, which describeJoystick uses
// directly as roles. kRoleCount sizes the table.
enum Role { kRoleX, kRoleY, kRoleZ, kRoleRX, kRoleRY, kRoleRZ, kRoleCount };

// Owns one open device. pad_ is null for a joystick without a known layout, and that choice
// decides which SDL calls are used throughout.
class SdlController final : public Controller {
public:
    SdlController(int index, SDL_Joystick* joystick, SDL_GameController* pad)
        : index_(index), joystick_(joystick), pad_(pad) {
        const char* name = pad_ != nullptr ? SDL_GameControllerName(pad_) : nullptr;
        if (name == nullptr) {
            name = SDL_JoystickName(joystick_);
        }
        name_ = name != nullptr ? name : "Unknown Controller";
        // -1 marks a role the device lacks. validAxis rejects it, so such a role reads 0 and
        // setting its dead zone does nothing.
        roles_.fill(-1);
        if (pad_ != nullptr) {
            describePad();
        } else {
            describeJoystick();
        }
        // Sized after the describe step, which fills axes_ and buttons_, and before the first
        // snapshot, which writes into these lists by index.
        values_.assign(axes_.size(), 0.0F);
        deadZones_.assign(axes_.size(), Controllers::DEFAULT_DEAD_ZONE);
        pressed_.assign(buttons_.size(), false);
        snapshot();
    }

    ~SdlController() override {
        // A pad's joystick_ was obtained from the pad and belongs to it, so just the pad is
        // closed.
        if (pad_ != nullptr) {
            SDL_GameControllerClose(pad_);
        } else {
            SDL_JoystickClose(joystick_);
        }
    }

    SdlController(const SdlController&) = delete;
    SdlController& operator=(const SdlController&) = delete;

    // Copies SDL's present state without asking SDL to refresh it; the caller sees to that. Axis
    // values are kept without the dead zone, so a changed zone applies to the next read without
    // another poll.
    void snapshot() {
        for (std::size_t i = 0; i < axes_.size(); ++i) {
            const Sint16 raw = pad_ != nullptr
                                   ? SDL_GameControllerGetAxis(
                                         pad_, static_cast<SDL_GameControllerAxis>(axes_[i].source))
                                   : SDL_JoystickGetAxis(joystick_, axes_[i].source);
            values_[i] = axisValue(raw);
        }
        for (std::size_t i = 0; i < buttons_.size(); ++i) {
            pressed_[i] =
                pad_ != nullptr
                    ? SDL_GameControllerGetButton(
                          pad_, static_cast<SDL_GameControllerButton>(buttons_[i].source)) != 0
                    : SDL_JoystickGetButton(joystick_, buttons_[i].source) != 0;
        }
        povX_ = 0.0F;
        povY_ = 0.0F;
        if (pad_ != nullptr) {
            // Opposite directions cancel: left and right held together give 0.
            povX_ = static_cast<float>(padButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) -
                                       padButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT));
            povY_ = static_cast<float>(padButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN) -
                                       padButton(SDL_CONTROLLER_BUTTON_DPAD_UP));
        } else if (SDL_JoystickNumHats(joystick_) > 0) {
            // Just the first hat is read. Its bits combine for diagonals, so right and up together
            // give 1 and -1.
            const Uint8 hat = SDL_JoystickGetHat(joystick_, 0);
            povX_ = static_cast<float>(((hat & SDL_HAT_RIGHT) != 0 ? 1 : 0) -
                                       ((hat & SDL_HAT_LEFT) != 0 ? 1 : 0));
            povY_ = static_cast<float>(((hat & SDL_HAT_DOWN) != 0 ? 1 : 0) -
                                       ((hat & SDL_HAT_UP) != 0 ? 1 : 0));
        }
    }

    std::string getName() const override { return name_; }
    int getIndex() const override { return index_; }
    int getButtonCount() const override { return static_cast<int>(buttons_.size()); }
    std::string getButtonName(int index) const override {
        return validButton(index) ? buttons_[static_cast<std::size_t>(index)].name : "button n/a";
    }
    bool isButtonPressed(int index) const override {
        return validButton(index) && pressed_[static_cast<std::size_t>(index)];
    }
    void poll() override {
        // Refreshes SDL's state for the open devices, but this call retakes only this pad's
        // snapshot.
        SDL_JoystickUpdate();
        snapshot();
    }
    float getPovX() const override { return povX_; }
    float getPovY() const override { return povY_; }
    float getDeadZone(int index) const override {
        return validAxis(index) ? deadZones_[static_cast<std::size_t>(index)] : 0.0F;
    }
    void setDeadZone(int index, float zone) override {
        if (validAxis(index)) {
            deadZones_[static_cast<std::size_t>(index)] = zone;
        }
    }
    int getAxisCount() const override { return static_cast<int>(axes_.size()); }
    std::string getAxisName(int index) const override {
        return validAxis(index) ? axes_[static_cast<std::size_t>(index)].name : "axis n/a";
    }
    float getAxisValue(int index) const override {
        if (!validAxis(index)) {
            return 0.0F;
        }
        const auto i = static_cast<std::size_t>(index);
        // The test is strict and nothing is rescaled: with a zone of 0.05, a value of 0.03 reads 0
        // while 0.06 stays 0.06.
        return std::fabs(values_[i]) < deadZones_[i] ? 0.0F : values_[i];
    }

    float getXAxisValue() const override { return getAxisValue(roles_[kRoleX]); }
    float getXAxisDeadZone() const override { return getDeadZone(roles_[kRoleX]); }
    void setXAxisDeadZone(float zone) override { setDeadZone(roles_[kRoleX], zone); }
    float getYAxisValue() const override { return getAxisValue(roles_[kRoleY]); }
    float getYAxisDeadZone() const override { return getDeadZone(roles_[kRoleY]); }
    void setYAxisDeadZone(float zone) override { setDeadZone(roles_[kRoleY], zone); }
    float getZAxisValue() const override { return getAxisValue(roles_[kRoleZ]); }
    float getZAxisDeadZone() const override { return getDeadZone(roles_[kRoleZ]); }
    void setZAxisDeadZone(float zone) override { setDeadZone(roles_[kRoleZ], zone); }
    float getRXAxisValue() const override { return getAxisValue(roles_[kRoleRX]); }
    float getRXAxisDeadZone() const override { return getDeadZone(roles_[kRoleRX]); }
    void setRXAxisDeadZone(float zone) override { setDeadZone(roles_[kRoleRX], zone); }
    float getRYAxisValue() const override { return getAxisValue(roles_[kRoleRY]); }
    float getRYAxisDeadZone() const override { return getDeadZone(roles_[kRoleRY]); }
    void setRYAxisDeadZone(float zone) override { setDeadZone(roles_[kRoleRY], zone); }
    float getRZAxisValue() const override { return getAxisValue(roles_[kRoleRZ]); }
    float getRZAxisDeadZone() const override { return getDeadZone(roles_[kRoleRZ]); }
    void setRZAxisDeadZone(float zone) override { setDeadZone(roles_[kRoleRZ], zone); }

private:
    // The number SDL knows an axis or button by. Its place in the list is the number callers use,
    // and the two can differ.
    struct Source {
        int source;
        std::string name;
    };

    // Missing axes are left out and the numbers close up. With the full set the left stick's
    // sideways axis is number 1; on a pad without the forward axis it becomes 0. That is why roles
    // store the number found here.
    void describePad() {
        for (const SDL_GameControllerAxis axis : kPadAxisOrder) {
            if (SDL_GameControllerHasAxis(pad_, axis) == SDL_TRUE) {
                const char* name = SDL_GameControllerGetStringForAxis(axis);
                axes_.push_back({axis, name != nullptr ? name : "axis"});
                const int ours = static_cast<int>(axes_.size()) - 1;
                switch (axis) {
                    case SDL_CONTROLLER_AXIS_LEFTX:
                        roles_[kRoleX] = ours;
                        break;
                    case SDL_CONTROLLER_AXIS_LEFTY:
                        roles_[kRoleY] = ours;
                        break;
                    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
                        roles_[kRoleZ] = ours;
                        break;
                    case SDL_CONTROLLER_AXIS_RIGHTX:
                        roles_[kRoleRX] = ours;
                        break;
                    case SDL_CONTROLLER_AXIS_RIGHTY:
                        roles_[kRoleRY] = ours;
                        break;
                    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
                        roles_[kRoleRZ] = ours;
                        break;
                    default:
                        break;
                }
            }
        }
        for (int button = 0; button < SDL_CONTROLLER_BUTTON_MAX; ++button) {
            const auto which = static_cast<SDL_GameControllerButton>(button);
            // Skipping the direction pad shifts later buttons down, so callers' button numbers
            // need not equal SDL's.
            if (!isDirectionButton(button) &&
                SDL_GameControllerHasButton(pad_, which) == SDL_TRUE) {
                const char* name = SDL_GameControllerGetStringForButton(which);
                buttons_.push_back({button, name != nullptr ? name : "button"});
            }
        }
    }

    // A joystick without a known layout lists its axes as HID does (X, Y, Z, RX, RY, RZ);
    // the first two trade places for the same reason as a standard pad's sticks.
    void describeJoystick() {
        // SDL reports failure with a negative count, which is taken as no axes.
        const int axes = std::max(0, SDL_JoystickNumAxes(joystick_));
        for (int i = 0; i < axes; ++i) {
            const int raw = internal::joystickAxisSource(i, axes);
            axes_.push_back({raw, "axis " + std::to_string(raw)});
            // With four axes, i = 0 gives raw 1, so role Y points at axis 0, and i = 1 gives raw
            // 0, so role X points at axis 1. Axes from raw 6 up have no role and are reached by
            // number.
            if (raw < kRoleCount) {
                roles_[static_cast<std::size_t>(raw)] = i;
            }
        }
        const int buttons = std::max(0, SDL_JoystickNumButtons(joystick_));
        for (int i = 0; i < buttons; ++i) {
            buttons_.push_back({i, "button " + std::to_string(i)});
        }
    }

    int padButton(SDL_GameControllerButton button) const {
        return SDL_GameControllerGetButton(pad_, button) != 0 ? 1 : 0;
    }
    bool validAxis(int index) const {
        return index >= 0 && static_cast<std::size_t>(index) < axes_.size();
    }
    bool validButton(int index) const {
        return index >= 0 && static_cast<std::size_t>(index) < buttons_.size();
    }

    int index_;
    SDL_Joystick* joystick_;
    SDL_GameController* pad_;
    std::string name_;
    std::vector<Source> axes_;
    std::vector<Source> buttons_;
    // Axis number by Role, or -1 where the device has none.
    std::array<int, kRoleCount> roles_{};
    // values_ and deadZones_ run parallel to axes_, and pressed_ to buttons_; the lists keep their
    // length after construction.
    std::vector<float> values_;
    std::vector<float> deadZones_;
    std::vector<bool> pressed_;
    float povX_ = 0.0F;
    float povY_ = 0.0F;
};

struct State {
    bool created = false;
    std::vector<std::unique_ptr<SdlController>> pads;
};

State& state() {
    static State s;
    return s;
}

// Starting and stopping use the same set, so SDL's counts for these subsystems stay balanced.
constexpr Uint32 kPadSystems = SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER;

}  // namespace

// A second call while created does nothing, so the pads and their dead zones stay as they are.
// When SDL cannot start, created stays false and a later call may try again.
void Controllers::create() {
    State& s = state();
    if (s.created) {
        return;
    }
    // The game pauses itself when it loses the focus; pads should not go dead behind its
    // back (nor in windows that never get a focus, as on the offscreen driver).
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_InitSubSystem(kPadSystems) != 0) {
        throw util::DisplayError(std::string("Unable to start the game pads: ") + SDL_GetError());
    }
    SDL_JoystickUpdate();
    const int count = SDL_NumJoysticks();
    for (int device = 0; device < count; ++device) {
        SDL_GameController* pad =
            SDL_IsGameController(device) == SDL_TRUE ? SDL_GameControllerOpen(device) : nullptr;
        // A device without a known layout, or one that fails to open as a pad, is tried as a plain
        // joystick.
        SDL_Joystick* joystick =
            pad != nullptr ? SDL_GameControllerGetJoystick(pad) : SDL_JoystickOpen(device);
        if (joystick == nullptr) {
            continue;  // gone since it was counted
        }
        // Counts the pads kept, not SDL's devices, so a skipped device leaves no gap and getIndex
        // matches the number given to getController.
        const int index = static_cast<int>(s.pads.size());
        s.pads.push_back(std::make_unique<SdlController>(index, joystick, pad));
    }
    s.created = true;
}

bool Controllers::isCreated() {
    return state().created;
}

void Controllers::destroy() {
    State& s = state();
    if (!s.created) {
        return;
    }
    // The pads must close while SDL's subsystems still run, because their destructors call into
    // SDL.
    s.pads.clear();
    SDL_QuitSubSystem(kPadSystems);
    s.created = false;
}

int Controllers::getControllerCount() {
    return static_cast<int>(state().pads.size());
}

Controller* Controllers::getController(int index) {
    State& s = state();
    if (index < 0 || static_cast<std::size_t>(index) >= s.pads.size()) {
        return nullptr;
    }
    return s.pads[static_cast<std::size_t>(index)].get();
}

namespace internal {

// Swaps the first two axes: 0 gives 1, 1 gives 0, and 2 stays 2. A device with a single axis keeps
// it at 0, since there is no partner to trade with.
int joystickAxisSource(int axis, int axes) {
    return (axes >= 2 && axis < 2) ? 1 - axis : axis;
}

void controllersPoll() {
    for (const auto& pad : state().pads) {
        // Uses snapshot rather than poll, so SDL is not refreshed again for each pad; SDL's state
        // must be brought up to date beforehand.
        pad->snapshot();
    }
}

}  // namespace internal

}  // namespace lumenfell::platform
