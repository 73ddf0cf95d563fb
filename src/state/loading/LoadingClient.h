#pragma once

#include "state/loading/Loadable.h"
#include "util/Errors.h"

namespace lumenfell::state {

// Told by the loading screen how working through the queue went.
class LoadingClient {
public:
    virtual ~LoadingClient() = default;

    // A queued resource could not be loaded.
    virtual void loadingFailed(Loadable& item, const util::IoError& failure) = 0;
    // The queue has been worked through.
    virtual void loadingCompleted() = 0;
};

}  // namespace lumenfell::state
