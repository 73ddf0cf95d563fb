/*
 * Wraps localtime_r, which fills the caller's buffer instead of shared storage.
 */
#include "platform/Calendar.h"

#include <time.h>

namespace lumenfell::platform {

std::tm localTime(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    return local;
}

}  // namespace lumenfell::platform
