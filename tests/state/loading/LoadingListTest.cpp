/*
 * Checks that the static loading queue hands items out first in, first out, and that its total
 * counts what was added, not what remains.
 */
#include "state/loading/LoadingList.h"

#include <gtest/gtest.h>

#include <string>

namespace lumenfell::state {
namespace {

class Named : public Loadable {
public:
    explicit Named(std::string name) : name_(std::move(name)) {}
    void load() override {}
    std::string getMessage() const override { return name_; }

private:
    std::string name_;
};

TEST(LoadingList, ItemsComeOutInOrderAndTheTotalStays) {
    // The queue is shared by the whole process, so the zero total below holds only after a clear.
    LoadingList::clear();
    EXPECT_EQ(LoadingList::getNext(), nullptr);
    EXPECT_EQ(LoadingList::getTotal(), 0);

    Named a("res/a.tga"), b("res/b.ogg"), c("res/c.tga");
    for (Loadable* item :
         {static_cast<Loadable*>(&a), static_cast<Loadable*>(&b), static_cast<Loadable*>(&c)}) {
        LoadingList::addLoadable(item);
    }
    EXPECT_EQ(LoadingList::getTotal(), 3);
    EXPECT_EQ(LoadingList::getNext(), &a);
    EXPECT_EQ(LoadingList::getNext(), &b);
    EXPECT_EQ(LoadingList::getTotal(), 3);
    // Three added and two taken leave one, while the total stays at 3.
    EXPECT_EQ(LoadingList::getLeft(), 1);
    EXPECT_EQ(LoadingList::getNext(), &c);
    EXPECT_EQ(LoadingList::getNext(), nullptr);
    EXPECT_EQ(LoadingList::getTotal(), 3) << "an empty queue keeps its total";
    EXPECT_EQ(LoadingList::getLeft(), 0);
    // Taking every item leaves the total at 3, so only a clear resets it for later tests.
    LoadingList::clear();
}

}  // namespace
}  // namespace lumenfell::state
