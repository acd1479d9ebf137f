// The overlay's shift-profile observer over a temporary data folder: a
// settings store of its own and a second one standing in for the main
// window's (both over the same box file), and a second SQLite connection as
// the main window's database. The poll runs on the manual clock, one tick a
// 250 ms step.

#include "app/overlay/shift_profile_observer_controller.h"
#include "manual_clock.h"
#include "support/recording_crash_reporter.h"
#include "support/temp_folder.h"

#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using model::ReferenceLapType;

// Binary mode keeps the bytes free of newline translation, so two results can be compared exactly.
// A file that cannot be opened gives an empty string.
std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The owner equals the fixture's userId and each call generates a new id. The timestamp is the
// same for every profile, so a test that modifies one has to raise lastModified itself.
model::ShiftProfile profileNamed(std::string name, double maxRpm = 8000) {
    model::ShiftProfile profile(model::ObjectId::generate(), "rider-1",
                                model::Timestamp(std::chrono::milliseconds(1'700'000'000'000)),
                                std::move(name));
    profile.maxRPM = maxRpm;
    profile.redline = 0.9;
    profile.optimalShift = 0.85;
    return profile;
}

// The main* members play the writing process, and overlaySettings with the observer play the
// reading one. They meet only on the disk, so a test makes a change through mainSelects() or
// mainStores() and then calls start() or tick() to let the observer see it.
class ShiftProfileObserverTest : public ::testing::Test {
protected:
    ShiftProfileObserverTest() {
        // Both stores are opened before anything is selected, so overlaySettings starts without a
        // selection and a later choice can reach it only through the file.
        mainSettings = openSettings();
        overlaySettings = openSettings();
        fs::create_directories(databaseFile.parent_path());
        mainDatabase = std::make_unique<store::Database>(databaseFile, reporter);
    }
    ~ShiftProfileObserverTest() override {
        // The observer goes first: its callbacks capture this fixture, and it points at
        // overlaySettings. Both database connections are closed before the folder is removed with
        // the members.
        observer.reset();
        mainDatabase.reset();
    }

    // Every call opens a new Box on the same file. Sharing one Box would let the tests pass
    // without the observer ever reading the disk.
    std::unique_ptr<model::SharedPreferences> openSettings() {
        return std::make_unique<model::SharedPreferences>(model::SharedPreferences::Options{
            .dataFolder = dataFolder,
            .box = model::Box::open(dataFolder, "SharedPreferences", reporter),
            .crashReporter = reporter,
            .deviceLocales = {}});
    }

    void start() {
        observer = std::make_unique<StoredShiftProfileObserver>(StoredShiftProfileObserver::Dependencies{
            .settings = overlaySettings.get(),
            .reporter = reporter,
            .clock = clock,
            .databasePath = [this]() -> std::optional<fs::path> {
                // Gives no path until the main window's file exists, so the observer has nothing
                // to open and no reason to create it.
                return fs::exists(databaseFile) ? std::optional(databaseFile) : std::nullopt;
            },
            .userId = [this] { return userId; },
        });
        // The callbacks are set before onInit(), so announcements made during it count too. A test
        // of one change therefore compares with a count saved beforehand.
        observer->selectedShiftProfileChanged = [this] { ++profileChanges; };
        observer->referenceLapTypeChanged = [this] { ++referenceChanges; };
        observer->onInit();
    }

    // The main window's choice, on the disk.
    void mainSelects(const std::string& text) {
        mainSettings->setSelectedShiftProfile(text);
        // Without the flush the choice could stay in this store's memory, where the observer
        // cannot see it.
        mainSettings->storage().flush();
    }
    void mainStores(const model::ShiftProfile& profile) {
        // put() serves for inserting and for modifying: a profile whose id is already stored is
        // replaced, not added again.
        mainDatabase->write([&](store::Writer& writer) { writer.put(profile); });
    }
    // Advancing by the observer's own constant keeps one tick() equal to one poll if the period is
    // ever changed.
    void tick() { clock->advance(StoredShiftProfileObserver::kPollPeriod); }

    std::optional<std::string> currentName() const {
        const auto& current = observer->currentProfile();
        return current ? std::optional(current->name) : std::nullopt;
    }

    // Declared first because the paths below derive from it, and so destroyed last, after the
    // stores and the database that keep files in it.
    test_support::TempFolder folder;
    fs::path dataFolder = folder.path() / "data";
    fs::path databaseFile = folder.path() / "support" / "halvex.sqlite";
    std::shared_ptr<test_support::RecordingCrashReporter> reporter =
        std::make_shared<test_support::RecordingCrashReporter>();
    std::shared_ptr<testing::ManualClock> clock = std::make_shared<testing::ManualClock>();
    std::unique_ptr<model::SharedPreferences> mainSettings;
    std::unique_ptr<model::SharedPreferences> overlaySettings;
    std::unique_ptr<store::Database> mainDatabase;
    // Read through a lambda at each request, so a test can set or clear it after start().
    std::optional<std::string> userId = std::string("rider-1");
    std::unique_ptr<StoredShiftProfileObserver> observer;
    int profileChanges = 0;
    int referenceChanges = 0;
};

TEST_F(ShiftProfileObserverTest, FollowsTheMainWindowsChoicesWithinOneTick) {
    const auto audi = profileNamed("Audi");
    const auto bmw = profileNamed("BMW");
    mainStores(audi);
    mainStores(bmw);
    mainSelects(audi.id.toHex());
    start();
    EXPECT_TRUE(observer->databaseOpen());
    EXPECT_EQ(observer->shiftProfiles().size(), 2u);
    EXPECT_EQ(currentName(), "Audi");
    // Nothing has been stored for the reference lap yet, so this is the default.
    EXPECT_EQ(observer->currentReferenceLap(), ReferenceLapType::bestLap);

    mainSelects(bmw.id.toHex());
    tick();
    EXPECT_EQ(currentName(), "BMW");

    // An empty selection is a valid choice meaning no profile, so it clears the current one.
    mainSelects("");
    tick();
    EXPECT_EQ(currentName(), std::nullopt);

    mainSettings->setReferenceLap(ReferenceLapType::lastLap);
    mainSettings->storage().flush();
    tick();
    EXPECT_EQ(observer->currentReferenceLap(), ReferenceLapType::lastLap);
    EXPECT_EQ(referenceChanges, 1);

    // Written as raw text, past the typed setter. An unknown name falls back to bestLap rather
    // than keeping the previous lastLap, and nothing is reported.
    mainSettings->storage().put("referenceLap", "fastestOfTheWeek");
    mainSettings->storage().flush();
    tick();
    EXPECT_EQ(observer->currentReferenceLap(), ReferenceLapType::bestLap);
    EXPECT_TRUE(reporter->messages().empty());
}

TEST_F(ShiftProfileObserverTest, AMissingOrHalfWrittenBoxKeepsThisProcesssOwnValue) {
    const auto audi = profileNamed("Audi");
    mainStores(audi);
    mainSelects(audi.id.toHex());
    // This process read its own copy at its start.
    auto own = openSettings();
    // The store from the constructor was opened before the selection was made. This one has loaded
    // the id, which is the value it must hold on to below.
    overlaySettings = std::move(own);
    EXPECT_EQ(overlaySettings->selectedShiftProfile(), audi.id.toHex());
    // The main window's store is closed before the test starts overwriting its file by hand.
    mainSettings.reset();
    start();
    ASSERT_EQ(currentName(), "Audi");

    // The first text lacks its closing brace; taking the "" out of that fragment would wrongly
    // clear the profile. The second leaves a file of zero length.
    for (const char* bytes : {R"({"selectedShiftProfile":"")", ""}) {
        std::ofstream(dataFolder / "SharedPreferences.json", std::ios::binary | std::ios::trunc) << bytes;
        // The backup goes as well, so the surviving value can only come from this process's
        // memory.
        fs::remove(dataFolder / "SharedPreferences.bak");
        tick();
        EXPECT_EQ(currentName(), "Audi") << '"' << bytes << '"';
    }
    fs::remove(dataFolder / "SharedPreferences.json");
    tick();
    EXPECT_EQ(currentName(), "Audi");
}

TEST_F(ShiftProfileObserverTest, FollowsTheStoredProfilesChanges) {
    auto audi = profileNamed("Audi");
    mainStores(audi);
    mainSelects(audi.id.toHex());
    start();
    ASSERT_EQ(currentName(), "Audi");

    // Modified: re-emitted with the new values.
    const int before = profileChanges;
    audi.maxRPM = 9100;
    audi.lastModified += std::chrono::milliseconds(1000);
    mainStores(audi);
    tick();
    ASSERT_TRUE(observer->currentProfile().has_value());
    EXPECT_DOUBLE_EQ(observer->currentProfile()->maxRPM, 9100);
    // The id is unchanged and only the values differ, yet the change must be announced, and
    // exactly once.
    EXPECT_EQ(profileChanges, before + 1);

    // Inserted after the selection named it: becomes current. (Automatic
    // first: a selection naming no stored profile while one is current is
    // cleared and "" stored.)
    mainSelects("");
    tick();
    const auto mazda = profileNamed("Mazda");
    mainSelects(mazda.id.toHex());
    tick();
    // The id is well formed but names no stored profile yet. The selection is kept, so the poll
    // after the insert can resolve it.
    EXPECT_EQ(currentName(), std::nullopt);
    mainStores(mazda);
    tick();
    EXPECT_EQ(currentName(), "Mazda");
    EXPECT_EQ(observer->shiftProfiles().size(), 2u);

    // Deleted while the settings still name it: cleared, and "" stored.
    mainDatabase->write(
        [&](store::Writer& writer) { writer.remove(store::RecordType::shiftProfile, mazda.id); });
    tick();
    EXPECT_EQ(currentName(), std::nullopt);
    EXPECT_EQ(observer->shiftProfiles().size(), 1u);
    // This checks the store's memory; the flush and the fresh reader below show that the empty
    // value also reaches the disk.
    EXPECT_EQ(overlaySettings->storage().get("selectedShiftProfile"), model::Box::Json(""));
    overlaySettings->storage().flush();
    auto reader = openSettings();
    EXPECT_EQ(reader->valueOnDisk("selectedShiftProfile"), model::Box::Json(""));
}

TEST_F(ShiftProfileObserverTest, AMalformedSelectionIsReportedOnceAndMeansNoProfile) {
    mainStores(profileNamed("Audi"));
    mainSelects("x' OR 1=1 --");
    start();
    tick();
    tick();
    EXPECT_EQ(currentName(), std::nullopt);
    const auto messages = reporter->messages();
    // The same text was read at the start and by two polls, but only the first reading reports it.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.front().message.find("x'"), std::string::npos) << "the text is not logged";

    // Every character is a hex digit, so only the length is wrong. Being a different text from the
    // last one, it earns a second report.
    mainSelects("ABCDEF0123456789ABCDEF0"); // 23 digits
    tick();
    EXPECT_EQ(currentName(), std::nullopt);
    EXPECT_EQ(reporter->messages().size(), 2u);
}

TEST_F(ShiftProfileObserverTest, WithoutAUserIdNothingIsOpenedAndNoFileIsMade) {
    // The connection is closed before its folder is deleted, which leaves the state of a machine
    // where the main window has never made a database.
    mainDatabase.reset();
    fs::remove_all(databaseFile.parent_path());
    userId.reset();
    start();
    tick();
    EXPECT_FALSE(observer->databaseOpen());
    EXPECT_TRUE(observer->shiftProfiles().empty());
    // Checks the folder and not just the file, because the observer must not create that either.
    EXPECT_FALSE(fs::exists(databaseFile.parent_path()));

    // The hand-off's id, but no database made by the main window yet.
    userId = "rider-1";
    tick();
    EXPECT_FALSE(observer->databaseOpen());
    EXPECT_FALSE(fs::exists(databaseFile.parent_path()));
    EXPECT_TRUE(reporter->messages().empty());
}

TEST_F(ShiftProfileObserverTest, TheUserIdArrivingLaterOpensTheDatabaseAndResolvesTheSelection) {
    const auto audi = profileNamed("Audi");
    mainStores(audi);
    mainSelects(audi.id.toHex());
    userId.reset();
    start();
    // The selection can be read from the settings, but without a user id there is no open database
    // to find the profile in.
    EXPECT_EQ(currentName(), std::nullopt);
    userId = "rider-1";
    // A poll tries the opening again, so the observer needs no restart when the id arrives.
    tick();
    EXPECT_TRUE(observer->databaseOpen());
    EXPECT_EQ(currentName(), "Audi");
}

TEST_F(ShiftProfileObserverTest, TheMainDatabasesBytesAreLeftAsTheyWere) {
    const auto audi = profileNamed("Audi");
    mainStores(audi);
    mainSelects(audi.id.toHex());
    // Closed before the snapshot, so the main connection cannot change the file between the two
    // readings.
    mainDatabase.reset();
    const std::string before = bytesOf(databaseFile);
    start();
    // Eight polls are two seconds of clock time, enough to show that repeated reading leaves no
    // trace.
    for (int i = 0; i < 8; ++i) {
        tick();
    }
    EXPECT_EQ(currentName(), "Audi");
    // The observer is closed before the comparison, so anything its closing might write would show
    // up too.
    observer->onClose();
    observer.reset();
    EXPECT_EQ(bytesOf(databaseFile), before);
}

TEST_F(ShiftProfileObserverTest, AChoiceMadeInThisProcessIsStoredAndAnnounced) {
    const auto audi = profileNamed("Audi");
    mainStores(audi);
    start();
    observer->setCurrentProfile(observer->getProfileById(audi.id.toHex()));
    EXPECT_EQ(currentName(), "Audi");
    EXPECT_EQ(overlaySettings->selectedShiftProfile(), audi.id.toHex());
    // Too short for an id, so the lookup gives no profile instead of failing.
    EXPECT_EQ(observer->getProfileById("0123"), std::nullopt);
    observer->setCurrentProfile(std::nullopt);
    EXPECT_EQ(overlaySettings->storage().get("selectedShiftProfile"), model::Box::Json(""));
    EXPECT_EQ(currentName(), std::nullopt);
    observer->onClose();
    // A poll timer left on the shared clock could still call into the observer after its
    // destruction.
    EXPECT_EQ(clock->activeTimers(), 0u);
}

} // namespace
} // namespace halvex::app
