/*
 * Keeps the deferred resources in one process-wide first-in, first-out queue, built on first use;
 * it stores bare pointers and never deletes them.
 */
#include "state/loading/LoadingList.h"

#include <deque>

namespace lumenfell::state {

namespace {

struct Queue {
    std::deque<Loadable*> items;
    int total = 0;
};

Queue& queue() {
    static Queue q;
    return q;
}

}  // namespace

void LoadingList::addLoadable(Loadable* loadable) {
    Queue& q = queue();
    q.items.push_back(loadable);
    // Taking items leaves the total alone: after three additions and two takes it is still 3; one
    // more addition makes it 2.
    q.total = static_cast<int>(q.items.size());
}

Loadable* LoadingList::getNext() {
    Queue& q = queue();
    if (q.items.empty()) {
        return nullptr;
    }
    Loadable* next = q.items.front();
    q.items.pop_front();
    return next;
}

int LoadingList::getTotal() {
    return queue().total;
}

int LoadingList::getLeft() {
    return static_cast<int>(queue().items.size());
}

void LoadingList::clear() {
    queue().items.clear();
    queue().total = 0;
}

}  // namespace lumenfell::state
