#pragma once

#include <ctime>

namespace lumenfell::platform {

// The calendar time of `when` in the user's time zone (TZ, else the system's), with the
// zone's name for "%Z". Safe to call from any thread.
std::tm localTime(std::time_t when);

}  // namespace lumenfell::platform
