#pragma once

#include "state/loading/Loadable.h"

namespace lumenfell::state {

// The queue of deferred resources that the loading screen works through, one a
// frame. Its items are owned by the stores that queued them.
class LoadingList {
public:
    LoadingList() = delete;

    static void addLoadable(Loadable* loadable);
    // Takes the first item off the queue; nullptr when it is empty.
    static Loadable* getNext();
    // The queue's length after the last addition.
    static int getTotal();
    static int getLeft();
    // Empties the queue and its total (tests start from nothing).
    static void clear();
};

}  // namespace lumenfell::state
