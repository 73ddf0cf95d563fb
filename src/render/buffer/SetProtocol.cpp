/*
 * Keeps the order of calls for the buffer kinds as a small state machine: a stage that moves from
 * building to committed to released, a flag for an open set, and a count of finished sets. The
 * check functions only read this state and throw, while startSet(), endSet(), commit() and
 * release() advance it. A buffer therefore asks here first and touches its own data afterwards.
 */
#include "render/buffer/SetProtocol.h"

#include <limits>
#include <stdexcept>
#include <string>

namespace lumenfell::render {

namespace {

[[noreturn]] void refuse(std::string_view message) {
    throw std::runtime_error(std::string(message));
}

}  // namespace

void SetProtocol::checkNotReleased() const {
    if (stage_ == Stage::Released) {
        refuse("Attempt to use buffer after release()");
    }
}

void SetProtocol::checkStart() const {
    // Release replaces the committed stage, so a buffer released after its commit falls through to
    // the released message.
    if (committed()) {
        refuse(messages_.startAfterCommit);
    }
    checkNotReleased();
    if (open_) {
        refuse(messages_.startWhileOpen);
    }
    // The count doubles as the next set number, and endSet() adds one to it; refusing here keeps
    // that addition from overflowing.
    if (finished_ == std::numeric_limits<int>::max()) {
        refuse("Attempt to start more sets than a buffer can number");
    }
}

int SetProtocol::startSet() {
    checkStart();
    open_ = true;
    // With two sets finished the new one is number 2, and the count becomes 3 only when endSet()
    // closes it.
    return finished_;
}

void SetProtocol::checkPoint(bool needsOpenSet, std::size_t pointCount) const {
    if (committed()) {
        refuse(messages_.pointAfterCommit);
    }
    checkNotReleased();
    if (needsOpenSet && !open_) {
        refuse(messages_.pointOutsideSet);
    }
    // Point numbers are ints.
    if (pointCount >= static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        refuse("Attempt to add more points than a buffer can number");
    }
}

void SetProtocol::checkIndex(int index, long long pointCount) const {
    if (committed()) {
        refuse(messages_.indexAfterCommit);
    }
    checkNotReleased();
    if (!open_) {
        refuse(messages_.indexOutsideSet);
    }
    // With 4 points added, 0 to 3 pass, while -1 and 4 are refused.
    if (index < 0 || index >= pointCount) {
        refuse(std::string(messages_.undefinedIndex) + std::to_string(index));
    }
}

void SetProtocol::endSet() {
    if (committed()) {
        refuse(messages_.endAfterCommit);
    }
    checkNotReleased();
    if (!open_) {
        refuse(messages_.endWithoutStart);
    }
    open_ = false;
    ++finished_;
}

void SetProtocol::checkCommit() const {
    if (committed()) {
        refuse(messages_.secondCommit);
    }
    checkNotReleased();
    // The text is also the switch: a kind that leaves it empty skips this test.
    if (!messages_.commitWithoutSets.empty() && finished_ == 0) {
        refuse(messages_.commitWithoutSets);
    }
    if (open_) {
        refuse(messages_.commitMidSet);
    }
}

void SetProtocol::commit() {
    checkCommit();
    stage_ = Stage::Committed;
}

void SetProtocol::checkRender(int set) const {
    checkNotReleased();
    if (!committed()) {
        refuse(messages_.renderBeforeCommit);
    }
    // An open set can't be counted here, because commit refuses to run until it is closed.
    if (set < 0 || set >= finished_) {
        refuse("Attempt to render undefined set: " + std::to_string(set));
    }
}

bool SetProtocol::release() {
    if (stage_ == Stage::Released) {
        return false;
    }
    stage_ = Stage::Released;
    open_ = false;
    return true;
}

}  // namespace lumenfell::render
