#pragma once

#include <cstddef>
#include <string_view>

namespace lumenfell::render {

// The texts a buffer kind refuses out-of-order calls with. Each kind keeps the wording
// its callers know and shares the rest.
struct ProtocolMessages {
    std::string_view startAfterCommit = "Attempt to start set after buffer commit()";
    std::string_view startWhileOpen = "Attempting to start a set while one is already started";
    std::string_view pointAfterCommit = "Attempt to addPoint() after buffer commit()";
    std::string_view pointOutsideSet = "Attempt to addPoint() outside a set";
    std::string_view indexAfterCommit = "Attempt to add point index after commit";
    std::string_view indexOutsideSet = "Attempt to add point index outside a set";
    // Followed by the index in decimal.
    std::string_view undefinedIndex = "Attempt to use undefined vertex: ";
    std::string_view endAfterCommit = "Attempt to end set after buffer commit()";
    std::string_view endWithoutStart = "Attempt to endSet() before starting one";
    std::string_view secondCommit = "commit() should only be called once";
    // Empty when a buffer without sets may be committed.
    std::string_view commitWithoutSets = {};
    std::string_view commitMidSet =
        "commit() attempted in mid-set definition, remember to call endSet()";
    std::string_view renderBeforeCommit = "Attempt to render buffer before commit()";
};

// Where a buffer stands in the building protocol. Each check throws std::runtime_error
// with the kind's message before the buffer changes anything, so a refused call leaves
// the buffer and GL as they were.
class SetProtocol {
public:
    explicit SetProtocol(const ProtocolMessages& messages) : messages_(messages) {}

    // The tests of startSet(), for a kind that must make something before the set opens.
    void checkStart() const;
    // Opens a set and answers its number.
    int startSet();
    // A point for the open set (`needsOpenSet`) or for the shared pool, which holds
    // `pointCount` points so far.
    void checkPoint(bool needsOpenSet, std::size_t pointCount) const;
    // A point number for the open set, out of `pointCount` points added so far.
    void checkIndex(int index, long long pointCount) const;
    void endSet();
    // The tests of commit(), for a kind that has more of its own to make before it changes
    // anything.
    void checkCommit() const;
    void commit();
    void checkRender(int set) const;
    // True the first time: the caller then frees what it holds.
    bool release();

    bool committed() const { return stage_ == Stage::Committed; }
    bool setOpen() const { return open_; }
    int finishedSets() const { return finished_; }

private:
    enum class Stage { Building, Committed, Released };

    void checkNotReleased() const;

    const ProtocolMessages& messages_;
    Stage stage_ = Stage::Building;
    bool open_ = false;
    int finished_ = 0;
};

}  // namespace lumenfell::render
