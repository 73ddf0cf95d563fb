#pragma once

namespace lumenfell::platform {

// A game pad made in software, for runs with no one at the controls: the pads opened by
// the next Controllers::create include it, and it reads like a connected joystick. Its
// axes and buttons are numbered as Controller numbers them; what is set is seen from
// the next poll.
class VirtualPad {
public:
    // Throws util::DisplayError when the pad layer cannot make one.
    VirtualPad(int axes, int buttons);
    ~VirtualPad();
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    // -1 to 1, held outside that range; an axis or button the pad lacks is ignored.
    void setAxis(int index, float value);
    void setButton(int index, bool down);

private:
    int axes_;
    int device_ = -1;
    void* joystick_ = nullptr;
};

}  // namespace lumenfell::platform
