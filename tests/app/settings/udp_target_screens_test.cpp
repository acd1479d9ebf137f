// The forwarding target screens over the program's own port on the landed
// edits: UdpTargetEdits on a database in a temporary folder, the data
// controller's check against this machine's listening ports (F1 25 active),
// the store's manual clock for the undo window. The editor's checks and what
// it stores, the list following every change, delete with undo, and the
// screen object handing a chosen target to the editor.

#include "app/settings/connection_destination.h"
#include "app/settings/edit_udp_target_presenter.h"
#include "app/settings/settings_ports.h"
#include "app/settings/udp_targets_presenter.h"
#include "app/text/texts.h"
#include "core/library/library_test_support.h"
#include "live_engine_test_support.h"

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using namespace std::chrono_literals;
using library::testing::FakeBackups;
using library::testing::FakeScreens;
using library::testing::ManualStoreClock;
using model::GameId;
using model::ObjectId;
using model::UdpTarget;

// Members are built in declaration order and the constructor body runs last. The store handle
// therefore finds its clock and backups ready, the edits find the handle and the undo manager, and
// the port is made once the controller exists. Moving a member above one it refers to would break
// that.
class UdpTargetScreensTest : public testing::LiveEngineTest {
protected:
    UdpTargetScreensTest() {
        prefs.setDisplayLanguage("en");
        prefs.setActiveConnectionGameId("f125");
        storeSettings(model::GameConnectionDefaults::f125());
        data = &makeController();
        data->setupRealtimeComponents(); // the settings, no socket before the clock moves
        handle.attach(std::make_unique<store::Database>(folder.path() / "halvex.sqlite", reporter));
        handle.markInitialized();
        data->setCurrentUser(library::testing::signedIn("rider-1"));
        // The edits go in as a function, not a pointer, so the port looks them up through the
        // fixture whenever it calls it.
        targetsPort = std::make_unique<StoredUdpTargetsPort>(StoredUdpTargetsPort::Dependencies{
            .data = data, .edits = [this] { return edits.get(); }, .settings = &prefs});
    }
    // Torn down from the users to the used: the screen object and the port reach the edits, and
    // the edits' callbacks dereference the controller. All three must be gone before the base
    // fixture takes its turn.
    void TearDown() override {
        destination.reset();
        targetsPort.reset();
        edits.reset();
        LiveEngineTest::TearDown();
    }

    std::vector<UdpTarget> stored() const { return handle.database().udpTargets(); }

    // Puts a target into the store without going through the editor. The result of the add is
    // dereferenced unchecked, so pass only a target the edits accept.
    UdpTarget storedTarget(std::string ip, std::int64_t port, bool enabled = true) {
        UdpTarget made(ObjectId::generate(), "rider-1", library::testing::kDay, enabled, port);
        made.ip = std::move(ip);
        return *edits->add(made);
    }

    // A new target's editor with its fields as the user types them.
    std::unique_ptr<EditUdpTargetPresenter> editor(std::optional<UdpTarget> target = std::nullopt) {
        // Without a target the editor opens for a new one. It gets a bare pointer to the fixture's
        // port, so it must not outlive the port.
        return std::make_unique<EditUdpTargetPresenter>(
            EditUdpTargetPresenter::Dependencies{.port = targetsPort.get(), .target = std::move(target)});
    }
    // The presenters report their errors as text keys. Looking them up here lets a test compare
    // the sentence the user reads, in the language the constructor sets.
    std::string english(const QString& key) const { return texts.lookup()(key.toStdString(), {}); }

    // Still null while the members below are initialised and set in the constructor body, which is
    // why the callbacks of the edits read it through the fixture when they run.
    DataController* data = nullptr;
    text::Texts texts{{.preferences = &prefs}};
    ManualStoreClock storeClock;
    FakeBackups backups;
    FakeScreens screens;
    library::StoreHandle handle{storeClock, reporter, backups};
    library::UndoManager undo{storeClock};
    // The first callback lets the controller refuse a target that would send to this machine's own
    // listening port. The second turns a change into the controller's signal and ignores the list
    // it is given. The values are positional, so their order has to match the struct.
    std::unique_ptr<UdpTargetEdits> edits = std::make_unique<UdpTargetEdits>(UdpTargetEdits::Dependencies{
        handle, undo, screens, backups,
        [this](const UdpTarget& target) { return data->refuseForwardTarget(target); },
        [this](const std::vector<UdpTarget>&) { emit data->udpTargetsChanged(); }});
    std::unique_ptr<StoredUdpTargetsPort> targetsPort;
    std::unique_ptr<ConnectionDestination> destination;
};

TEST_F(UdpTargetScreensTest, TheAddressMustBeFourGroupsUpTo255AndIsStoredWithoutLeadingZeros) {
    // One group above 255, a group missing, and nothing typed at all.
    for (const char* refused : {"192.168.1.256", "1.2.3", ""}) {
        auto form = editor();
        form->setAddress(QString::fromLatin1(refused));
        EXPECT_FALSE(form->confirm()) << refused;
        EXPECT_EQ(english(form->addressError()), "Invalid IP Address") << refused;
    }
    EXPECT_TRUE(stored().empty());
    // Letters and a fifth group cannot be typed.
    auto form = editor();
    // The first text is accepted. The next two each break a typing rule, so the field has to keep
    // what it held before them.
    form->setAddress(QStringLiteral("010.0.0.1"));
    form->setAddress(QStringLiteral("010.0.0.1a"));
    form->setAddress(QStringLiteral("010.0.0.1.2"));
    EXPECT_EQ(form->address(), QStringLiteral("010.0.0.1"));
    QSignalSpy closed(form.get(), &EditUdpTargetPresenter::closeRequested);
    // The port was not typed: the one proposed for a new target is valid as it stands, so the
    // address alone is enough to confirm.
    EXPECT_TRUE(form->confirm());
    EXPECT_EQ(closed.count(), 1);
    ASSERT_EQ(stored().size(), 1U);
    EXPECT_EQ(stored()[0].ip, "10.0.0.1");
    EXPECT_EQ(stored()[0].ownerId, "rider-1");
    EXPECT_TRUE(stored()[0].enabled);
}

// A missing setting and one that is not a number both lead to 5301, one above the fallback 5300. A
// stored 20777 leads to 20778.
TEST_F(UdpTargetScreensTest, ANewTargetProposesTheSettingsPortPlusOne) {
    struct Case {
        std::optional<const char*> setting;
        const char* proposed;
    };
    // Numbers the folders, so that no case reads the setting another case left behind.
    int store = 0;
    for (const Case& c : {Case{std::nullopt, "5301"}, Case{"abc", "5301"}, Case{"20777", "20778"}}) {
        // A settings store of its own, holding the setting before it is read.
        const auto at = folder.path() / ("settings-" + std::to_string(++store));
        std::filesystem::create_directories(at);
        model::SharedPreferences settings{test_support::settingsInFolder(at, reporter)};
        // The first case leaves the key absent, which is not the same as storing an unusable text.
        if (c.setting) {
            settings.storage().put("updPort", *c.setting);
        }
        StoredUdpTargetsPort port(
            {.data = data, .edits = [this] { return edits.get(); }, .settings = &settings});
        EditUdpTargetPresenter form({.port = &port, .target = std::nullopt});
        EXPECT_TRUE(form.newTarget());
        EXPECT_EQ(form.port().toStdString(), c.proposed) << c.setting.value_or("(none)");
        EXPECT_EQ(form.address(), QString());
        EXPECT_EQ(form.addressError(), QString()) << "not checked before an edit";
    }
}

TEST_F(UdpTargetScreensTest, APortIsOnePerAddressButTwoReceiversMayShareIt) {
    const UdpTarget rig = storedTarget("192.168.1.20", 20778);
    // The same address and port: refused with the translated text.
    auto same = editor();
    same->setAddress(QStringLiteral("192.168.001.20"));
    same->setPort(QStringLiteral("20778"));
    EXPECT_EQ(english(same->portError()), "This port is already in use by another target");
    EXPECT_FALSE(same->confirm());
    // Another PC on the same port: a target of its own.
    auto second = editor();
    second->setAddress(QStringLiteral("192.168.1.21"));
    second->setPort(QStringLiteral("20778"));
    EXPECT_EQ(second->portError(), QString());
    EXPECT_TRUE(second->confirm());
    // A target confirmed with its own values passes.
    auto own = editor(rig);
    EXPECT_FALSE(own->newTarget());
    EXPECT_EQ(own->address(), QStringLiteral("192.168.1.20"));
    EXPECT_TRUE(own->confirm());
    // The first target and the second PC. The refused one added nothing, and confirming the first
    // again replaced it instead of adding a copy.
    EXPECT_EQ(stored().size(), 2U);
    // One whose deletion is pending blocks nothing.
    edits->deleteUndoable(rig);
    auto again = editor();
    again->setAddress(QStringLiteral("192.168.1.20"));
    again->setPort(QStringLiteral("20778"));
    EXPECT_EQ(again->portError(), QString());
    EXPECT_TRUE(again->confirm());
}

TEST_F(UdpTargetScreensTest, ThisMachineOnThePortItListensOnIsRefused) {
    // The refusal depends on the active game, so the test first makes sure that F1 25 is the one.
    // The controller's clock stays still and no socket opens: the port comes from the game's
    // settings.
    ASSERT_EQ(data->activeConnectionGame(), GameId::f125);
    // The loopback address and the unspecified address both count as this machine.
    for (const char* own : {"127.0.0.1", "0.0.0.0"}) {
        auto form = editor();
        form->setAddress(QString::fromLatin1(own));
        form->setPort(QStringLiteral("20777"));
        EXPECT_EQ(english(form->portError()), "This device is already using this port") << own;
        EXPECT_FALSE(form->confirm());
    }
    EXPECT_TRUE(stored().empty());
    auto elsewhere = editor();
    elsewhere->setAddress(QStringLiteral("127.0.0.1"));
    // Another port on this machine is allowed, for a second program running here.
    elsewhere->setPort(QStringLiteral("20779"));
    EXPECT_TRUE(elsewhere->confirm());
}

TEST_F(UdpTargetScreensTest, AnEmptiedPortAsksForOneAndAnEditStoresTheTargetEnabled) {
    // Stored switched off, so that the last check can see the confirm switch it on.
    const UdpTarget off = storedTarget("192.168.1.30", 9000, false);
    auto form = editor(off);
    form->setPort(QString());
    EXPECT_EQ(english(form->portError()), "Set a port number");
    EXPECT_FALSE(form->confirm());
    form->setPort(QStringLiteral("9001"));
    EXPECT_TRUE(form->confirm());
    ASSERT_EQ(stored().size(), 1U);
    // The same id shows that the edit replaced the stored target and did not add one.
    EXPECT_EQ(stored()[0].id, off.id);
    EXPECT_EQ(stored()[0].port, 9001);
    EXPECT_TRUE(stored()[0].enabled);
}

TEST_F(UdpTargetScreensTest, TheListFollowsEveryChangeAndADeletionIsUndoneWithinSixSeconds) {
    // No editor opens in this test, so the choice of a target goes nowhere.
    UdpTargetsPresenter list({.port = targetsPort.get(), .chooseForEditor = [](auto) {}});
    // Watches the model's signals and ends the run if they do not match its rows.
    QAbstractItemModelTester tester(list.targets(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_TRUE(list.empty());
    QSignalSpy emptiness(&list, &UdpTargetsPresenter::emptyChanged);
    const UdpTarget rig = storedTarget("192.168.1.20", 20778);
    const UdpTarget wheel = storedTarget("192.168.1.21", 20778);
    // Only the first of the two targets changed the list from empty to filled.
    EXPECT_EQ(emptiness.count(), 1);
    ASSERT_EQ(list.targets()->rowCount(), 2);
    // A persistent index moves with its row and becomes invalid on a model reset. It shows below
    // that the deletion removed one row and did not rebuild the list.
    const QPersistentModelIndex second = list.targets()->index(1, 0);
    EXPECT_EQ(second.data(UdpTargetListModel::ipRole).toString(), QStringLiteral("192.168.1.21"));

    // The switch: a queued write, then the row.
    list.toggle(QString::fromStdString(wheel.id.toHex()));
    // The clock moves by nothing, yet this runs the work that is already due, here the queued
    // write.
    storeClock.advance(0ms);
    EXPECT_FALSE(second.data(UdpTargetListModel::enabledRole).toBool());
    EXPECT_FALSE(stored()[1].enabled);

    // Deleted: the row goes at once, the other keeps its own.
    list.remove(QString::fromStdString(rig.id.toHex()));
    ASSERT_EQ(list.targets()->rowCount(), 1);
    EXPECT_TRUE(second.isValid());
    EXPECT_EQ(second.row(), 0);
    ASSERT_EQ(screens.snackbars.size(), 1U);
    EXPECT_EQ(screens.snackbars[0].messageKey, "snackbarUdpTargetDeleted");
    // One millisecond before the six seconds end, the deletion can still be undone.
    storeClock.advance(5999ms);
    EXPECT_TRUE(undo.undo(UdpTargetEdits::undoKey(rig.id)));
    ASSERT_EQ(list.targets()->rowCount(), 2);
    EXPECT_EQ(stored().size(), 2U);

    // Without undo it leaves the database.
    list.remove(QString::fromStdString(rig.id.toHex()));
    // The second deletion gets a full window of its own, and the end of it is final.
    storeClock.advance(6s);
    EXPECT_EQ(list.targets()->rowCount(), 1);
    ASSERT_EQ(stored().size(), 1U);
    EXPECT_EQ(stored()[0].id, wheel.id);
    list.remove(QString::fromStdString(wheel.id.toHex()));
    EXPECT_TRUE(list.empty());
    // One signal for the first target added and one for the last removed. In between the list held
    // at least one row.
    EXPECT_EQ(emptiness.count(), 2);
}

TEST_F(UdpTargetScreensTest, TheScreenObjectHandsTheChosenTargetToTheNextEditor) {
    destination = std::make_unique<ConnectionDestination>(ConnectionDestination::Dependencies{
        .data = data,
        .settings = &prefs,
        .udpTargets = [this] { return edits.get(); },
        .clock = clock,
        .reporter = reporter,
    });
    const UdpTarget rig = storedTarget("192.168.1.20", 20778);
    auto page = std::make_unique<QObject>();
    // The page passed in decides how long the presenter lives, as the end of the test shows.
    auto* list = qobject_cast<UdpTargetsPresenter*>(destination->newUdpTargets(page.get()));
    ASSERT_NE(list, nullptr);
    QSignalSpy asked(list, &UdpTargetsPresenter::editorRequested);
    // Does two things: leaves the target with the screen object for the next editor and asks the
    // page to open it.
    list->edit(QString::fromStdString(rig.id.toHex()));
    EXPECT_EQ(asked.count(), 1);

    QObject editorPage;
    auto* edit = qobject_cast<EditUdpTargetPresenter*>(destination->newTargetEditor(&editorPage));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->address(), QStringLiteral("192.168.1.20"));
    // The choice is used once; the plus button asks for a new target.
    auto* fresh = qobject_cast<EditUdpTargetPresenter*>(destination->newTargetEditor(&editorPage));
    EXPECT_TRUE(fresh->newTarget());

    // A page's presenter lives until its item goes, and a turn after.
    QPointer<QObject> kept(list);
    page.reset();
    EXPECT_FALSE(kept.isNull());
    QCoreApplication::processEvents();
    EXPECT_TRUE(kept.isNull());
}

} // namespace
} // namespace halvex::app
