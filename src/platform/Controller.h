#pragma once

#include <string>

namespace lumenfell::platform {

// A game pad or joystick as of the last poll. Axis values run from -1 to 1 (negative is
// left or up); an axis or button number that names none reads 0 or not pressed.
class Controller {
public:
    virtual ~Controller() = default;

    virtual std::string getName() const = 0;
    virtual int getIndex() const = 0;
    virtual int getButtonCount() const = 0;
    virtual std::string getButtonName(int index) const = 0;
    virtual bool isButtonPressed(int index) const = 0;
    // Reads the device afresh (a poll does this for every pad).
    virtual void poll() = 0;
    // The direction pad or hat: -1, 0 or 1 on each axis (up is -1).
    virtual float getPovX() const = 0;
    virtual float getPovY() const = 0;
    // Values nearer 0 than the dead zone read 0.
    virtual float getDeadZone(int index) const = 0;
    virtual void setDeadZone(int index, float zone) = 0;
    virtual int getAxisCount() const = 0;
    virtual std::string getAxisName(int index) const = 0;
    virtual float getAxisValue(int index) const = 0;

    // The axes by role: the left stick (X, Y), the triggers (Z left, RZ right) and the
    // right stick (RX, RY); 0 for a role the pad lacks.
    virtual float getXAxisValue() const = 0;
    virtual float getXAxisDeadZone() const = 0;
    virtual void setXAxisDeadZone(float zone) = 0;
    virtual float getYAxisValue() const = 0;
    virtual float getYAxisDeadZone() const = 0;
    virtual void setYAxisDeadZone(float zone) = 0;
    virtual float getZAxisValue() const = 0;
    virtual float getZAxisDeadZone() const = 0;
    virtual void setZAxisDeadZone(float zone) = 0;
    virtual float getRXAxisValue() const = 0;
    virtual float getRXAxisDeadZone() const = 0;
    virtual void setRXAxisDeadZone(float zone) = 0;
    virtual float getRYAxisValue() const = 0;
    virtual float getRYAxisDeadZone() const = 0;
    virtual void setRYAxisDeadZone(float zone) = 0;
    virtual float getRZAxisValue() const = 0;
    virtual float getRZAxisDeadZone() const = 0;
    virtual void setRZAxisDeadZone(float zone) = 0;
};

// The pads connected when create() ran, in the order the system lists them.
class Controllers {
public:
    Controllers() = delete;

    // Starts the pad layer and opens every pad; again after destroy() to look afresh.
    // Throws util::DisplayError when the pad layer cannot start.
    static void create();
    static bool isCreated();
    // Closes every pad; pads handed out before must no longer be used.
    static void destroy();

    static int getControllerCount();
    // The pad at `index`, or nullptr when there is none.
    static Controller* getController(int index);

    // The dead zone each pad's axes start with.
    static constexpr float DEFAULT_DEAD_ZONE = 0.05F;
};

}  // namespace lumenfell::platform
