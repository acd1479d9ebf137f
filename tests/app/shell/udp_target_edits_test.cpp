// The stored forwarding targets' edits with the undo window, over a real
// database in a temporary folder and the store's manual clock.

#include "app/controllers/udp_target_edits.h"
#include "core/library/library_test_support.h"

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using namespace std::chrono_literals;
using library::testing::FakeBackups;
using library::testing::FakeScreens;
using library::testing::ManualStoreClock;
using model::ObjectId;
using model::UdpTarget;

// Makes a new id on every call, so two targets with the same address and port are still different
// records. The tests for duplicates rely on this.
UdpTarget target(std::string ip, std::int64_t port, bool enabled = true) {
    UdpTarget made(ObjectId::generate(), "rider-1", library::testing::kDay, enabled, port);
    made.ip = std::move(ip);
    return made;
}

// Reduces a list to its ports, in order, which is enough to tell the targets apart in the tests
// that use it.
std::vector<std::int64_t> portsOf(const std::vector<UdpTarget>& targets) {
    std::vector<std::int64_t> ports;
    for (const auto& each : targets) {
        ports.push_back(each.port);
    }
    return ports;
}

class UdpTargetEditsTest : public ::testing::Test {
protected:
    UdpTargetEditsTest() {
        handle.attach(std::make_unique<store::Database>(file(), reporter));
        handle.markInitialized();
    }

    // The tests for a restore and for closing open this same file a second time, to see what has
    // really reached the disk.
    std::filesystem::path file() const { return folder.path() / "halvex.sqlite"; }
    // Reads the database directly, so a target whose deletion is pending still shows up here while
    // edits.targets() leaves it out.
    std::vector<UdpTarget> stored() const { return handle.database().udpTargets(); }

    test_support::TempFolder folder;
    std::shared_ptr<test_support::RecordingCrashReporter> reporter =
        std::make_shared<test_support::RecordingCrashReporter>();
    // The clock, backups and screens come before the handle, the undo manager and the edits, which
    // are built on them. Members are destroyed in reverse, so those three go first.
    ManualStoreClock clock;
    FakeBackups backups;
    FakeScreens screens;
    library::StoreHandle handle{clock, reporter, backups};
    library::UndoManager undo{clock};
    // One entry for each list passed on: the size counts the calls, and back() is what the
    // forwarder knows now.
    std::vector<std::vector<UdpTarget>> pushed;
    UdpTargetEdits edits{{handle, undo, screens, backups,
                          [](const UdpTarget& t) -> std::optional<std::string> {
                              // The only pair refused in these tests. The returned text becomes
                              // Refused::reason; no value means that the target is allowed.
                              if (t.ip == "127.0.0.1" && t.port == 5300) {
                                  return "loops back to the game port";
                              }
                              return std::nullopt;
                          },
                          [this](const std::vector<UdpTarget>& list) { pushed.push_back(list); }}};
};

TEST_F(UdpTargetEditsTest, AddedAndEditedTargetsAreStoredListedAndPassedOn) {
    const auto rig = edits.add(target("192.168.1.20", 20777));
    ASSERT_TRUE(rig.has_value());
    EXPECT_EQ(rig->lastModified, library::recordTime(clock.now()));
    EXPECT_EQ(portsOf(stored()), std::vector<std::int64_t>{20777});
    EXPECT_EQ(portsOf(edits.targets()), std::vector<std::int64_t>{20777});
    ASSERT_EQ(pushed.size(), 1U);

    // The copy keeps its id, so the update changes the stored record and does not add a second
    // one.
    auto moved = *rig;
    moved.port = 20778;
    ASSERT_TRUE(edits.update(moved).has_value());
    EXPECT_EQ(portsOf(stored()), std::vector<std::int64_t>{20778});
    EXPECT_EQ(portsOf(pushed.back()), std::vector<std::int64_t>{20778});
    // One backup request for the add and one for the update.
    EXPECT_EQ(backups.autoBackups, 2);
}

TEST_F(UdpTargetEditsTest, ATargetThatLoopsBackIsRefusedAndNotStored) {
    UdpTargetEdits::Refused refused;
    EXPECT_FALSE(edits.add(target("127.0.0.1", 5300), &refused).has_value());
    EXPECT_EQ(refused.kind, UdpTargetEdits::Refused::Kind::loopsBack);
    EXPECT_EQ(refused.reason, "loops back to the game port");
    // Starts from a target that was accepted, to show that an edit passes the same check as an
    // add. The refused edit leaves the stored port at 20777.
    auto edited = *edits.add(target("192.168.1.20", 20777));
    edited.ip = "127.0.0.1";
    edited.port = 5300;
    EXPECT_FALSE(edits.update(edited).has_value());
    EXPECT_EQ(stored().at(0).port, 20777);
}

TEST_F(UdpTargetEditsTest, TargetsAreOnePerAddressAndPortWithTheAddressInItsCanonicalForm) {
    const auto rig = edits.add(target("010.000.1.020", 20777));
    ASSERT_TRUE(rig.has_value());
    // Leading zeros are dropped and the parts read as decimal: 010 becomes 10, 000 becomes 0 and
    // 020 becomes 20. Read as octal, the first part would have been 8.
    EXPECT_EQ(rig->ip, "10.0.1.20");
    EXPECT_EQ(stored().at(0).ip, "10.0.1.20");

    // The same receiver written another way is the same target.
    UdpTargetEdits::Refused refused;
    // A new id does not help: address and port decide, and they are compared in canonical form.
    EXPECT_FALSE(edits.add(target("10.0.1.20", 20777), &refused).has_value());
    EXPECT_EQ(refused.kind, UdpTargetEdits::Refused::Kind::sameAsAnother);
    // A second PC listening on the same port is another target.
    const auto second = edits.add(target("10.0.1.21", 20777));
    ASSERT_TRUE(second.has_value());
    // Moving it onto the first is refused; confirming its own values is not.
    auto moved = *second;
    moved.ip = "10.0.1.20";
    EXPECT_TRUE(edits.sameAsAnother(moved));
    EXPECT_FALSE(edits.update(moved).has_value());
    EXPECT_FALSE(edits.sameAsAnother(*second));
    EXPECT_TRUE(edits.update(*second).has_value());
    EXPECT_EQ(stored().size(), 2U);

    // A target whose deletion is pending blocks nothing.
    edits.deleteUndoable(*rig);
    EXPECT_FALSE(edits.sameAsAnother(target("10.0.1.20", 20777)));
    EXPECT_TRUE(edits.add(target("10.0.1.20", 20777)).has_value());
}

TEST_F(UdpTargetEditsTest, ATogglePassesOnOnceItsWriteHasRun) {
    const auto rig = *edits.add(target("192.168.1.20", 20777, true));
    // Drops the list passed on by the add, so the size below counts the toggle alone.
    pushed.clear();
    edits.toggle(rig);
    EXPECT_TRUE(stored().at(0).enabled) << "a queued write";
    // Runs what is already due without letting time pass. The new list goes out only with the
    // write, so the forwarder never hears of a state that was not stored.
    clock.advance(0ms);
    EXPECT_FALSE(stored().at(0).enabled);
    ASSERT_EQ(pushed.size(), 1U);
    EXPECT_FALSE(pushed[0].at(0).enabled);
}

TEST_F(UdpTargetEditsTest, UndoWithinTheWindowKeepsTheRecordAndShowsItAgain) {
    const auto rig = *edits.add(target("192.168.1.20", 20777));
    const auto before = stored();
    edits.deleteUndoable(rig);
    EXPECT_TRUE(edits.targets().empty());
    EXPECT_TRUE(pushed.back().empty()) << "the forwarder stops sending to it at once";
    EXPECT_EQ(stored(), before) << "only hidden while the window runs";
    ASSERT_EQ(screens.snackbars.size(), 1U);
    EXPECT_EQ(screens.snackbars[0].messageKey, "snackbarUdpTargetDeleted");

    // One millisecond before the six-second window ends, the latest moment tested at which the
    // undo still works.
    clock.advance(5999ms);
    EXPECT_TRUE(undo.undo(screens.snackbars[0].undoKey));
    EXPECT_EQ(portsOf(edits.targets()), std::vector<std::int64_t>{20777});
    // Well past the old end of the window: a timer that had survived the undo would delete the
    // record now.
    clock.advance(10s);
    EXPECT_EQ(stored(), before);
    EXPECT_FALSE(edits.deletionPending(rig.id));
}

TEST_F(UdpTargetEditsTest, WithoutUndoTheRecordIsDeletedWhenTheWindowEnds) {
    const auto rig = *edits.add(target("192.168.1.20", 20777));
    // A second target, to show that only the chosen one is deleted.
    const auto keep = *edits.add(target("192.168.1.21", 9999));
    edits.deleteUndoable(rig);
    clock.advance(5999ms);
    EXPECT_EQ(stored().size(), 2U);
    // 5999 + 1 = 6000 ms, the end of the window.
    clock.advance(1ms);
    EXPECT_EQ(portsOf(stored()), std::vector<std::int64_t>{9999});
    EXPECT_EQ(portsOf(edits.targets()), std::vector<std::int64_t>{9999});
    EXPECT_FALSE(edits.deletionPending(rig.id));
    // Once the deletion has been carried out its key is no longer known, so a late undo answers
    // false.
    EXPECT_FALSE(undo.undo(UdpTargetEdits::undoKey(rig.id)));
}

TEST_F(UdpTargetEditsTest, ARestoreDuringTheWindowDeletesNothing) {
    const auto rig = *edits.add(target("192.168.1.20", 20777));
    edits.deleteUndoable(rig);
    clock.advance(2s);
    // A backup replaces the database within the window.
    handle.setRestoring(true);
    handle.attach(std::make_unique<store::Database>(file(), reporter));
    handle.setRestoring(false);
    // 2 s + 10 s lies past the six-second window. The deletion was meant for the database before
    // the swap and must not be applied to the new one, even though the same id is found there.
    clock.advance(10s);
    EXPECT_EQ(portsOf(stored()), std::vector<std::int64_t>{20777});
    EXPECT_EQ(portsOf(edits.targets()), std::vector<std::int64_t>{20777});
    EXPECT_FALSE(edits.deletionPending(rig.id));
}

TEST_F(UdpTargetEditsTest, AClosingDatabaseWithAPendingUndoKeepsTheTarget) {
    const auto rig = *edits.add(target("192.168.1.20", 20777));
    edits.deleteUndoable(rig);
    clock.advance(1s);
    // The services' close: pending actions commit, then the handle goes.
    undo.commitAll();
    handle.close();
    // Gives leftover timers the chance to run against the closed handle; the empty exception list
    // shows that none caused an error.
    clock.advance(10s);
    // The handle no longer has a database, so the file is read through a connection of its own.
    store::Database reopened(file(), reporter);
    EXPECT_EQ(portsOf(reopened.udpTargets()), std::vector<std::int64_t>{20777});
    EXPECT_TRUE(reporter->exceptions().empty());
}

TEST_F(UdpTargetEditsTest, NothingChangesWhileTheDatabaseCannotBeUsed) {
    const auto rig = *edits.add(target("192.168.1.20", 20777));
    pushed.clear();
    // While the flag is set, add() answers with no value, and toggle() and deleteUndoable() do
    // nothing.
    handle.setRestoring(true);
    EXPECT_FALSE(edits.add(target("192.168.1.22", 1234)).has_value());
    edits.toggle(rig);
    edits.deleteUndoable(rig);
    // Time passes before the flag is cleared, so a write or a deletion that had been queued after
    // all would come due and show up below.
    clock.advance(10s);
    handle.setRestoring(false);
    EXPECT_EQ(portsOf(stored()), std::vector<std::int64_t>{20777});
    EXPECT_TRUE(stored().at(0).enabled);
    EXPECT_TRUE(pushed.empty());
    // No snackbar either: an undo must not be offered for a deletion that never began.
    EXPECT_TRUE(screens.snackbars.empty());
}

} // namespace
} // namespace halvex::app
