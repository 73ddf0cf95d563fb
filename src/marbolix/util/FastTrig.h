#pragma once

namespace lumenfell::marbolix {

// Sine and cosine of an angle in radians, in double precision. The angle is
// first brought near zero keeping its sine, then the library's sine or cosine
// is taken, whichever is the more accurate there.
class FastTrig {
public:
    FastTrig() = delete;

    static double sin(double radians);
    static double cos(double radians);

private:
    // An angle with the same sine: whole turns off, then folded toward a half
    // turn. A positive angle ends in [-pi/2, pi/2]; one whose remainder lies below
    // -pi does not, but keeps its sine all the same.
    static double reduceSinAngle(double radians);
};

}  // namespace lumenfell::marbolix
