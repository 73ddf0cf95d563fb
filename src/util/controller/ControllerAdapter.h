/*
 * Implements the platform::Controller interface with constant answers and empty setters, so
 * callers can query a pad without testing for null. Controls falls back on it when create() finds
 * no usable pad, and for reads made before create().
 */
#pragma once

#include <string>

#include "platform/Controller.h"

namespace lumenfell::util {

// A pad with no buttons and no axes, for when no real one will do.
class ControllerAdapter final : public platform::Controller {
public:
    std::string getName() const override { return "Dummy Controller"; }
    int getIndex() const override { return 0; }
    int getButtonCount() const override { return 0; }
    // With a count of 0 no index is valid, so the index is ignored and the same placeholder comes
    // back.
    std::string getButtonName(int /*index*/) const override { return "button n/a"; }
    bool isButtonPressed(int /*index*/) const override { return false; }
    void poll() override {}
    // Zero is a centred reading: it passes neither the 0.5 nor the -0.5 threshold in Controls, so
    // this pad does not push an axis.
    float getPovX() const override { return 0.0F; }
    float getPovY() const override { return 0.0F; }
    float getDeadZone(int /*index*/) const override { return 0.0F; }
    // The given zone is dropped, so getDeadZone() still returns 0 afterwards; the per-axis setters
    // below behave alike.
    void setDeadZone(int /*index*/, float /*zone*/) override {}
    int getAxisCount() const override { return 0; }
    std::string getAxisName(int /*index*/) const override { return "axis n/a"; }
    float getAxisValue(int /*index*/) const override { return 0.0F; }
    float getXAxisValue() const override { return 0.0F; }
    float getXAxisDeadZone() const override { return 0.0F; }
    void setXAxisDeadZone(float /*zone*/) override {}
    float getYAxisValue() const override { return 0.0F; }
    float getYAxisDeadZone() const override { return 0.0F; }
    void setYAxisDeadZone(float /*zone*/) override {}
    float getZAxisValue() const override { return 0.0F; }
    float getZAxisDeadZone() const override { return 0.0F; }
    void setZAxisDeadZone(float /*zone*/) override {}
    float getRXAxisValue() const override { return 0.0F; }
    float getRXAxisDeadZone() const override { return 0.0F; }
    void setRXAxisDeadZone(float /*zone*/) override {}
    float getRYAxisValue() const override { return 0.0F; }
    float getRYAxisDeadZone() const override { return 0.0F; }
    void setRYAxisDeadZone(float /*zone*/) override {}
    float getRZAxisValue() const override { return 0.0F; }
    float getRZAxisDeadZone() const override { return 0.0F; }
    void setRZAxisDeadZone(float /*zone*/) override {}
};

}  // namespace lumenfell::util
