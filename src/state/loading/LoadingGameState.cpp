/*
 * Spreads the queue's loading over updates: each pass loads the item taken by the pass before,
 * then takes the next from LoadingList, which leaves room to draw between two loads.
 */
#include "state/loading/LoadingGameState.h"

#include "state/loading/LoadingList.h"

namespace lumenfell::state {

void LoadingGameState::init(StateBasedGame&) {}

void LoadingGameState::reinit(StateBasedGame&) {}

void LoadingGameState::render(StateBasedGame&, int) {}

void LoadingGameState::update(StateBasedGame&, int) {
    // Before the first take a null item does not yet mean an empty queue, so completion must not
    // be reported.
    if (!firstLoop) {
        if (nextToLoad == nullptr) {
            client.loadingCompleted();
        } else {
            try {
                nextToLoad->load();
            } catch (const util::IoError& failure) {
                client.loadingFailed(*nextToLoad, failure);
            }
        }
    }
    firstLoop = false;
    nextToLoad = LoadingList::getNext();
}

void LoadingGameState::enterState(StateBasedGame&) {}

void LoadingGameState::leaveState(StateBasedGame&) {}

}  // namespace lumenfell::state
