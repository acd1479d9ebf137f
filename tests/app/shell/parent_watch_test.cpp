/*
 * Checks that the overlay exits when the process that started it is gone. The outcome of opening
 * that process decides the course: an opened one is asked once a second whether it has ended, one
 * already gone causes an exit with code 0 at once, and one that cannot be opened leaves the
 * overlay running without a timer. The opener and the exit are callbacks that record their calls,
 * so no real process is involved.
 */
#include "app/shell/parent_watch.h"
#include "manual_clock.h"

#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using testing::ManualClock;
using namespace std::chrono_literals;

// A parent that ends after `alive` checks.
class FakeParent final : public platform::WatchedProcess {
public:
    FakeParent(int alive, int& checks)
        : alive_(alive)
        , checks_(checks) {}
    // With alive_ at 2, the first and second checks answer false and the third true.
    bool hasExited() override { return ++checks_ > alive_; }

private:
    int alive_;
    // Refers to the counter in Watch, since the watch owns this object and the test has no other
    // way to read it.
    int& checks_;
};

struct Watch {
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::vector<int> exits;
    std::vector<std::uint32_t> opened;
    int checks = 0;

    // The callbacks keep a pointer to this Watch, so it must outlive the returned object. The
    // result and count are copied because the opener runs only at start(), after make() has
    // returned.
    ParentWatch make(platform::ProcessOpening::Result result, int alive = 0) {
        return ParentWatch(
            4242, clock,
            [this, result, alive](std::uint32_t pid) {
                opened.push_back(pid);
                platform::ProcessOpening opening;
                opening.result = result;
                if (result == platform::ProcessOpening::Result::opened) {
                    opening.process = std::make_unique<FakeParent>(alive, checks);
                }
                return opening;
            },
            [this](int code) { exits.push_back(code); });
    }
};

TEST(ParentWatch, EndsTheOverlayAtTheFirstCheckAfterTheParentEnded) {
    Watch w;
    ParentWatch watch = w.make(platform::ProcessOpening::Result::opened, 2);
    watch.start();
    EXPECT_EQ(w.opened, (std::vector<std::uint32_t>{4242}));
    EXPECT_TRUE(watch.watching());
    w.clock->advance(2s);
    EXPECT_TRUE(w.exits.empty());
    w.clock->advance(1s);
    EXPECT_EQ(w.exits, (std::vector<int>{0}));
    EXPECT_EQ(w.checks, 3);
    w.clock->advance(5s);
    EXPECT_EQ(w.checks, 3) << "the watch stops with the exit";
}

TEST(ParentWatch, AParentThatIsAlreadyGoneEndsTheOverlayAtOnce) {
    Watch w;
    ParentWatch watch = w.make(platform::ProcessOpening::Result::gone);
    watch.start();
    EXPECT_EQ(w.exits, (std::vector<int>{0}));
    EXPECT_FALSE(watch.watching());
}

TEST(ParentWatch, AParentThatCannotBeWatchedLeavesTheOverlayRunning) {
    Watch w;
    ParentWatch watch = w.make(platform::ProcessOpening::Result::failed);
    watch.start();
    w.clock->advance(10s);
    EXPECT_TRUE(w.exits.empty());
    EXPECT_FALSE(watch.watching());
    EXPECT_EQ(w.clock->activeTimers(), 0u);
}

} // namespace
} // namespace halvex::app
