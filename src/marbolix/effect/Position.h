#pragma once

namespace lumenfell::marbolix {

// Something a trail of particles follows: its grid cell and whether it is gone.
class Position {
public:
    virtual ~Position() = default;
    virtual int getX() const = 0;
    virtual int getY() const = 0;
    // True once the thing followed has gone; its trail then makes nothing more.
    virtual bool done() const = 0;
};

}  // namespace lumenfell::marbolix
