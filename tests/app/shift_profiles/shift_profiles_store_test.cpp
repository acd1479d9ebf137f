// The shift-lights settings and the editor as the program composes them: the
// database face over a temporary folder on the store's manual clock, the
// main window's selected profile shared by the face's services and the
// screens' port, the settings store over the test's own box, and the live
// dashboard's question of which profile applies to the car being driven.

#include "app/controllers/session_store_face.h"
#include "app/controllers/shift_profile_holder.h"
#include "app/navigation/snackbar_host.h"
#include "app/navigation/store_snackbars.h"
#include "app/shift_profiles/edit_shift_profile_presenter.h"
#include "app/shift_profiles/shift_lights_presenter.h"
#include "app/shift_profiles/store_shift_profiles_port.h"
#include "catalog/shift_profile_vehicle_codec.h"
#include "core/library/library_test_support.h"
#include "manual_clock.h"
#include "support/recording_crash_reporter.h"
#include "support/temp_folder.h"

#include <QTest>
#include <QVariantMap>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using namespace std::chrono_literals;
using library::testing::ManualStoreClock;
using library::testing::signedIn;

// Upper limit for the wait in open(). qWaitFor returns as soon as its condition holds, so the full
// ten seconds are spent only when no answer comes.
constexpr int kWaitMs = 10'000;

// Returns the key itself and drops the parameters, so a test can compare a snackbar's title with
// its key, free of any language.
std::string texts(std::string_view key, std::initializer_list<model::TextParam>) {
    return std::string(key);
}

class ShiftProfilesStoreTest : public ::testing::Test {
protected:
    // Builds from the bottom up, because each step needs the one before: the preferences take the
    // box, the holder takes the preferences, and the face and the port take the holder.
    ShiftProfilesStoreTest() {
        box = model::Box::open(folder.path() / "settings", "SharedPreferences", reporter);
        preferences = std::make_unique<model::SharedPreferences>(
            model::SharedPreferences::Options{.dataFolder = folder.path() / "settings",
                                              .box = box,
                                              .crashReporter = reporter,
                                              .deviceLocales = {}});
        holder = std::make_unique<ShiftProfileHolder>(preferences.get());
        store::FixedFolders folders;
        folders.applicationSupportFolder = folder.path() / "support";
        folders.documentsFolder = folder.path() / "documents";
        std::filesystem::create_directories(*folders.documentsFolder);
        SessionStoreFace::Dependencies d{reporter, box, storeClock, folders};
        // The face does not exist yet while its own dependencies are being put together, so the
        // undo looks it up when the key arrives. The check on services() covers a face with no
        // open store.
        d.screens = std::make_shared<SnackbarStoreScreens>(snackbars, [this](const std::string& key) {
            if (auto* open = face->services()) {
                open->undo().undo(key);
            }
        });
        d.shiftProfiles = holder.get();
        face = std::make_unique<SessionStoreFace>(std::move(d));
        // The port asks for the services through a callback and keeps no pointer to them, so it
        // goes on working after a test has put another face in place.
        port = std::make_unique<StoreShiftProfilesPort>(StoreShiftProfilesPort::Dependencies{
            .holder = holder.get(),
            .services = [this] { return face->services(); },
            .openEnded = [this] { return openEnded; },
            .userId = [] { return std::string("rider-1"); },
        });
    }
    // The port goes first because its services callback dereferences face; with the face reset
    // before it, a late question from the port would go through a null pointer.
    ~ShiftProfilesStoreTest() override {
        port.reset();
        face.reset();
    }

    // Starts the open and turns the event loop until the callback has run. The outer optional
    // tells "no answer yet" from "answered without an error", which is a null exception_ptr. The
    // assertions return from this helper alone, so a failed open does not stop the calling test.
    void open() {
        std::optional<std::exception_ptr> answer;
        face->open(signedIn("rider-1"), [&](std::exception_ptr error) { answer = error; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, kWaitMs));
        ASSERT_EQ(*answer, nullptr);
        // Set before the port is told, so that anything asking openEnded during
        // databaseOpenEnded() already gets true.
        openEnded = true;
        port->databaseOpenEnded();
    }

    std::unique_ptr<ShiftLightsPresenter> body() {
        return std::make_unique<ShiftLightsPresenter>(ShiftLightsPresenter::Dependencies{
            .port = port.get(), .chooseForEditor = [](std::optional<model::ShiftProfile>) {}});
    }

    // Stores a profile the way the editor does.
    model::ShiftProfile saveNew(const QString& name, std::int64_t vehicle = 0) {
        // The editor lives for this one save. Reading the result from the holder relies on a save
        // also selecting the new profile, so after several calls the last one saved is the active
        // one.
        EditShiftProfilePresenter editor({.port = port.get(), .profile = {}, .snackbars = &snackbars});
        editor.setName(name);
        editor.setVehicle(vehicle);
        EXPECT_TRUE(editor.save());
        return *holder->active();
    }

    // The setting as the box holds it: absent, or its JSON value.
    std::optional<model::Box::Json> stored() { return box->get("selectedShiftProfile"); }

    // Declared first and therefore destroyed last, after the box and the face that keep their
    // files below it.
    test_support::TempFolder folder;
    std::shared_ptr<test_support::RecordingCrashReporter> reporter =
        std::make_shared<test_support::RecordingCrashReporter>();
    std::shared_ptr<model::Box> box;
    std::unique_ptr<model::SharedPreferences> preferences;
    std::unique_ptr<ShiftProfileHolder> holder;
    // Two separate clocks: this one drives the store and its undo window, liveClock drives the
    // snackbars. Advancing one leaves the other where it was.
    std::shared_ptr<ManualStoreClock> storeClock = std::make_shared<ManualStoreClock>();
    std::shared_ptr<testing::ManualClock> liveClock = std::make_shared<testing::ManualClock>();
    SnackbarHost snackbars{liveClock, texts};
    bool openEnded = false;
    std::unique_ptr<SessionStoreFace> face;
    std::unique_ptr<StoreShiftProfilesPort> port;
};

TEST_F(ShiftProfilesStoreTest, TheBodyWaitsForTheOpenThenASavedProfileIsListedAndChecked) {
    auto settings = body();
    EXPECT_TRUE(settings->loading());
    open();
    EXPECT_FALSE(settings->loading());
    EXPECT_TRUE(settings->rows().isEmpty());
    EXPECT_TRUE(settings->automaticActive());

    saveNew("Zonda");
    // The second save takes the selection over from Zonda, which is why the other row must be
    // unchecked below.
    const auto audi = saveNew("Audi");
    ASSERT_EQ(settings->rows().size(), 2);
    EXPECT_EQ(settings->rows().at(0).toMap().value("name").toString(), "Audi");
    EXPECT_TRUE(settings->rows().at(0).toMap().value("active").toBool());
    EXPECT_FALSE(settings->rows().at(1).toMap().value("active").toBool());
    EXPECT_EQ(stored(), model::Box::Json(audi.id.toHex()));
}

TEST_F(ShiftProfilesStoreTest, ChoosingAutomaticStoresTheEmptyTextNotAnAbsentValue) {
    open();
    saveNew("Audi");
    auto settings = body();
    settings->chooseAutomatic();
    EXPECT_FALSE(holder->active().has_value());
    // stored() is an optional, so an absent setting would fail here too: choosing automatic has to
    // leave a value, and that value is the empty text.
    EXPECT_EQ(stored(), model::Box::Json(""));
}

TEST_F(ShiftProfilesStoreTest, DeletingTheActiveProfileFallsBackToAutomaticAndUndoRestoresBoth) {
    open();
    const auto audi = saveNew("Audi");
    auto settings = body();
    settings->remove(QString::fromStdString(audi.id.toHex()));

    // Read before the clock moves: the row and the selection change at once, while the deletion
    // can still be undone.
    EXPECT_TRUE(settings->rows().isEmpty());
    EXPECT_TRUE(settings->automaticActive());
    EXPECT_EQ(stored(), model::Box::Json(""));
    ASSERT_TRUE(snackbars.showing());
    EXPECT_EQ(snackbars.title(), "snackbarShiftProfileDeleted");

    // The action reaches the store through the callback given to SnackbarStoreScreens in the
    // constructor. Both the row and the selection must be back when the call returns, as nothing
    // waits here.
    snackbars.triggerAction();
    ASSERT_EQ(settings->rows().size(), 1);
    EXPECT_TRUE(settings->rows().at(0).toMap().value("active").toBool());
    ASSERT_TRUE(holder->active().has_value());
    EXPECT_EQ(holder->active()->id, audi.id);
    EXPECT_EQ(stored(), model::Box::Json(audi.id.toHex()));
    EXPECT_TRUE(reporter->exceptions().empty());
}

TEST_F(ShiftProfilesStoreTest, AfterTheUndoWindowTheProfileIsGoneAndAnInactiveDeletionLeavesTheSelection) {
    open();
    const auto bmw = saveNew("BMW");
    const auto audi = saveNew("Audi");
    auto settings = body();
    settings->remove(QString::fromStdString(bmw.id.toHex()));
    EXPECT_EQ(holder->active()->id, audi.id);
    // Six seconds take the store past its undo window, and runPending() then lets the work that
    // came due run.
    storeClock->advance(6s);
    storeClock->runPending();
    ASSERT_EQ(settings->rows().size(), 1);
    EXPECT_EQ(face->services()->edits().shiftProfiles().size(), 1u);
    EXPECT_EQ(stored(), model::Box::Json(audi.id.toHex()));
}

TEST_F(ShiftProfilesStoreTest, TheStoredSelectionIsHeldOnceTheDatabaseHasOpened) {
    open();
    const auto audi = saveNew("Audi");
    // Acts out a restart: the face goes and the holder is emptied in memory, while the box keeps
    // the stored id. The new face below gets the same folders, so it opens the same database and
    // finds the profile that id belongs to.
    face.reset();
    holder->hold(std::nullopt);
    store::FixedFolders folders;
    folders.applicationSupportFolder = folder.path() / "support";
    folders.documentsFolder = folder.path() / "documents";
    SessionStoreFace::Dependencies d{reporter, box, storeClock, folders};
    d.shiftProfiles = holder.get();
    face = std::make_unique<SessionStoreFace>(std::move(d));
    openEnded = false;
    open();
    ASSERT_TRUE(holder->active().has_value());
    EXPECT_EQ(holder->active()->name, "Audi");
}

TEST_F(ShiftProfilesStoreTest, TheDashboardTakesTheSelectedProfileForItsCarAndTheAutomaticRulesForAnother) {
    open();
    // The code joins game and ordinal in one number, so ordinal 2352 in another game is a
    // different car and must not match.
    const std::int64_t code = catalog::encodeShiftProfileCarOrdinal(model::GameId::forzaMotorsport, 2352);
    saveNew("Supra", code);
    const auto mine = holder->profileFor(2352, model::GameId::forzaMotorsport);
    ASSERT_TRUE(mine.has_value());
    EXPECT_EQ(mine->name, "Supra");
    EXPECT_FALSE(holder->profileFor(1000, model::GameId::forzaMotorsport).has_value());
    EXPECT_FALSE(holder->profileFor(2352, model::GameId::projectMotorRacing).has_value());
    // A general profile applies to any car.
    saveNew("Any");
    // "Any" was saved with vehicle 0 and has replaced "Supra" as the selection, so ordinal 1000,
    // refused above, now gets a profile.
    EXPECT_TRUE(holder->profileFor(1000, model::GameId::forzaMotorsport).has_value());
}

} // namespace
} // namespace halvex::app
