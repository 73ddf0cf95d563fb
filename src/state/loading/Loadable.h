#pragma once

#include <string>

namespace lumenfell::state {

// A resource whose real load waits for the loading screen.
class Loadable {
public:
    virtual ~Loadable() = default;

    // Loads it now; throws IoError when it cannot.
    virtual void load() = 0;
    // Names what is loaded (the resource path).
    virtual std::string getMessage() const = 0;
};

}  // namespace lumenfell::state
