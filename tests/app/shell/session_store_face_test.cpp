// The database face over the session store services: the user's database
// in a temporary application-support folder, opened off the UI thread with
// the result on the UI thread; a refused file; a close while the open runs;
// the background reads on a worker of their own, answered on the UI thread;
// and the Qt store timers a callback may destroy.

#include "app/controllers/qt_store_clock.h"
#include "app/controllers/session_store_face.h"
#include "core/library/library_test_support.h"
#include "support/recording_crash_reporter.h"
#include "support/temp_folder.h"

#include <fstream>
#include <iterator>
#include <thread>

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

namespace fs = std::filesystem;
using library::testing::makeSession;
using library::testing::signedIn;
using library::testing::storeSession;

// An upper limit only: the waits return as soon as their condition holds.
constexpr int kWaitMs = 10'000;

// Binary mode and stream-buffer iterators keep line ends and white space, so the comparison is
// byte for byte.
std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Gives each test a database folder of its own and builds faces over it. Files are seeded and
// folders changed before makeFace() and the open, because the face works from the folders it is
// handed there.
class SessionStoreFaceTest : public ::testing::Test {
protected:
    SessionStoreFaceTest() {
        settings = model::Box::open(folder.path() / "settings", "SharedPreferences", reporter);
        folders.applicationSupportFolder = folder.path() / "support";
        folders.documentsFolder = folder.path() / "documents";
        folders.executable = folder.path() / "bin";
        folders.working = folder.path() / "work";
        // The support folder is left out on purpose, so a first start has to create it along with
        // its data folder.
        for (const auto& each : {*folders.documentsFolder, *folders.executable, *folders.working}) {
            fs::create_directories(each);
        }
    }

    // Where the face is expected to keep the database. Tests put a file here before an open, and
    // open it again afterwards to see that it has been let go.
    fs::path stableFile() const { return folder.path() / "support" / "data" / "halvex.sqlite"; }

    std::unique_ptr<SessionStoreFace> makeFace() {
        return std::make_unique<SessionStoreFace>(
            SessionStoreFace::Dependencies{reporter, settings, systemStoreClock(), folders});
    }

    // Opens and waits for the answer on this thread.
    std::optional<std::exception_ptr> openAndWait(SessionStoreFace& face, const model::HXUser& user) {
        // Two levels: an empty optional means no answer yet, while a filled one holds the error,
        // null on success. Callers therefore check has_value() before they compare the content
        // with nullptr.
        std::optional<std::exception_ptr> answer;
        std::thread::id answeredOn;
        face.open(user, [&](std::exception_ptr error) {
            answer = error;
            answeredOn = std::this_thread::get_id();
        });
        // The open never ends inside the call.
        EXPECT_FALSE(answer.has_value());
        // The wait processes this thread's events, through which the answer arrives; merely
        // sleeping here would hold it back.
        EXPECT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, kWaitMs));
        EXPECT_EQ(answeredOn, std::this_thread::get_id());
        return answer;
    }

    test_support::TempFolder folder;
    std::shared_ptr<test_support::RecordingCrashReporter> reporter =
        std::make_shared<test_support::RecordingCrashReporter>();
    std::shared_ptr<model::Box> settings;
    store::FixedFolders folders;
};

TEST_F(SessionStoreFaceTest, OpensTheUsersDatabaseWithItsSessionsAndClosesIt) {
    fs::create_directories(stableFile().parent_path());
    {
        // The inner scope closes this connection before the face opens the same file.
        store::Database db(stableFile(), reporter);
        storeSession(db, makeSession("rider-1", library::testing::kDay));
    }
    auto face = makeFace();
    EXPECT_EQ(face->databaseFile(), std::nullopt);

    const auto answer = openAndWait(*face, signedIn("rider-1"));
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(*answer, nullptr);
    EXPECT_EQ(face->databaseFile(), stableFile());
    ASSERT_NE(face->services(), nullptr);
    EXPECT_TRUE(face->services()->handle().canUseNow());
    // The seeded session is there, so the face opened the existing file and did not start a new
    // one.
    EXPECT_EQ(face->services()->handle().database().sessionCount(), 1U);
    EXPECT_EQ(face->services()->handle().currentUser().userId, "rider-1");

    face->close();
    // After a close both getters are empty again, so a pointer taken from services() earlier must
    // no longer be used.
    EXPECT_EQ(face->databaseFile(), std::nullopt);
    EXPECT_EQ(face->services(), nullptr);
    EXPECT_TRUE(reporter->exceptions().empty());
    // The file is free again: another connection opens it with its session.
    store::Database again(stableFile(), reporter);
    EXPECT_EQ(again.sessionCount(), 1U);
}

TEST_F(SessionStoreFaceTest, AFirstStartCreatesTheDatabaseInTheDataFolder) {
    // Nothing is seeded: neither the file nor the folders above it exist yet.
    auto face = makeFace();
    const auto answer = openAndWait(*face, signedIn("rider-1"));
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(*answer, nullptr);
    EXPECT_EQ(face->databaseFile(), stableFile());
    EXPECT_TRUE(fs::is_regular_file(stableFile()));
}

TEST_F(SessionStoreFaceTest, ARefusedFileFailsTheOpenReportsItAndStaysAsItWas) {
    fs::create_directories(stableFile().parent_path());
    const std::string garbage = "these bytes are no database at all, but they are the user's";
    // Has no database header, so the open must fail. The bytes are compared at the end because a
    // refused file may hold the user's data and must not be replaced, emptied or repaired.
    std::ofstream(stableFile(), std::ios::binary) << garbage;

    auto face = makeFace();
    const auto answer = openAndWait(*face, signedIn("rider-1"));
    ASSERT_TRUE(answer.has_value());
    EXPECT_NE(*answer, nullptr);
    EXPECT_EQ(face->databaseFile(), std::nullopt);
    EXPECT_EQ(face->services(), nullptr);
    EXPECT_FALSE(reporter->exceptions().empty());
    EXPECT_EQ(readBytes(stableFile()), garbage);
    // Closing is allowed after a failed open as well, when there are no services to close.
    face->close();
}

TEST_F(SessionStoreFaceTest, AnUnknownSupportFolderFailsTheOpen) {
    folders.applicationSupportFolder.reset();
    auto face = makeFace();
    // The missing folder arrives as an error in the callback, like other failures of an open, and
    // is not thrown out of open().
    const auto answer = openAndWait(*face, signedIn("rider-1"));
    ASSERT_TRUE(answer.has_value());
    EXPECT_NE(*answer, nullptr);
    EXPECT_EQ(face->databaseFile(), std::nullopt);
}

TEST_F(SessionStoreFaceTest, ACloseDuringTheOpenClosesOnceItEndsAndAnswersNothing) {
    bool answered = false;
    {
        auto face = makeFace();
        face->open(signedIn("rider-1"), [&](std::exception_ptr) { answered = true; });
        face->close();
        EXPECT_EQ(face->databaseFile(), std::nullopt);
        // close() does not wait: the file is already reported as closed while the open still runs.
        // Its result is dealt with during the wait below, where the services are closed instead of
        // being handed out.
        EXPECT_TRUE(face->opening());
        EXPECT_TRUE(QTest::qWaitFor([&] { return !face->opening(); }, kWaitMs));
        EXPECT_EQ(face->services(), nullptr);
        EXPECT_EQ(face->databaseFile(), std::nullopt);
    }
    EXPECT_FALSE(answered);
    // The services let go of the file: it opens again.
    store::Database again(stableFile(), reporter);
    // The interrupted open had still created a usable database, with no sessions in it.
    EXPECT_EQ(again.sessionCount(), 0U);
}

TEST_F(SessionStoreFaceTest, AFaceDestroyedDuringTheOpenWaitsForItAndAnswersNothing) {
    bool answered = false;
    {
        auto face = makeFace();
        // The face goes out of scope right after this call, so its destructor meets an open that
        // may still be running.
        face->open(signedIn("rider-1"), [&](std::exception_ptr) { answered = true; });
    }
    // Gives an answer left in the event queue the chance to arrive. Without it the flag would stay
    // false even if the face had failed to drop the answer.
    QCoreApplication::processEvents();
    EXPECT_FALSE(answered);
    EXPECT_TRUE(reporter->exceptions().empty());
}

TEST_F(SessionStoreFaceTest, AFaceDestroyedWithoutCloseClosesTheServices) {
    auto face = makeFace();
    ASSERT_TRUE(openAndWait(*face, signedIn("rider-1")).has_value());
    // Destruction alone must release the file, as close() does, so that the connection below can
    // open it.
    face.reset();
    store::Database again(stableFile(), reporter);
    EXPECT_EQ(again.sessionCount(), 0U);
}

TEST_F(SessionStoreFaceTest, ABackgroundReadRunsOffTheUiThreadAndAnswersOnIt) {
    auto face = makeFace();
    ASSERT_TRUE(openAndWait(*face, signedIn("rider-1")).has_value());
    auto& services = *face->services();
    // Stored through the live connection on this thread, so the count of 1 shows that the worker
    // reads the same database.
    storeSession(services.handle().database(), makeSession("rider-1", library::testing::kDay));

    // Handed to the answer through the read's own state.
    struct Seen {
        std::thread::id thread;
        std::size_t sessions = 0;
    };
    // Shared between the read and this test. The worker writes it and this thread looks at it only
    // after the answer has come, which orders the two without a lock.
    auto seen = std::make_shared<Seen>();
    std::optional<std::thread::id> answeredOn;
    ASSERT_TRUE(services.reads().read(
        [seen](const store::Database& database) {
            seen->thread = std::this_thread::get_id();
            seen->sessions = database.sessionCount();
        },
        [&answeredOn] { answeredOn = std::this_thread::get_id(); }));
    EXPECT_FALSE(answeredOn.has_value()); // never inside the call
    ASSERT_TRUE(QTest::qWaitFor([&] { return answeredOn.has_value(); }, kWaitMs));
    EXPECT_EQ(*answeredOn, std::this_thread::get_id());
    EXPECT_NE(seen->thread, std::this_thread::get_id());
    EXPECT_EQ(seen->sessions, 1U);
    EXPECT_TRUE(reporter->exceptions().empty());
}

TEST_F(SessionStoreFaceTest, AFaceDestroyedBeforeAReadsAnswerAnswersNothing) {
    auto face = makeFace();
    ASSERT_TRUE(openAndWait(*face, signedIn("rider-1")).has_value());
    bool answered = false;
    ASSERT_TRUE(
        face->services()->reads().read([](const store::Database& database) { (void)database.sessionCount(); },
                                       [&answered] { answered = true; }));
    face.reset(); // waits for the read in progress
    // The read has finished by now, so its answer could already be queued; processing the events
    // shows that it is dropped.
    QCoreApplication::processEvents();
    EXPECT_FALSE(answered);
    EXPECT_TRUE(reporter->exceptions().empty());
}

TEST_F(SessionStoreFaceTest, TheRecordingViewGuardsTheRecordedSessionAndTheSignalsFollowTheServices) {
    fs::create_directories(stableFile().parent_path());
    model::FMSession recorded = makeSession("rider-1", library::testing::kDay);
    model::FMSession other = makeSession("rider-1", library::testing::kDay);
    {
        store::Database db(stableFile(), reporter);
        // The stored session replaces the local one, so the recording view and the delete calls
        // below work with the sessions as the database knows them.
        recorded = storeSession(db, recorded, 1);
        other = storeSession(db, other, 1);
    }
    auto view = std::make_shared<library::testing::FakeRecording>();
    view->session = recorded;
    view->active = true;
    // Built by hand because makeFace() sets no recording view, and the view has to be in place
    // before the face is made.
    SessionStoreFace::Dependencies deps{reporter, settings, systemStoreClock(), folders};
    deps.recordingView = view;
    SessionStoreFace face(std::move(deps));
    const auto answer = openAndWait(face, signedIn("rider-1"));
    ASSERT_TRUE(answer.has_value());
    ASSERT_NE(face.services(), nullptr);

    int deletions = 0;
    QObject::connect(&face.storeSignals(), &StoreSignals::deletionsChanged, [&deletions] { ++deletions; });
    auto& undoable = face.services()->deletions();
    // The view is active and holds this very session, so the delete is refused, and a refusal
    // sends no signal.
    EXPECT_TRUE(undoable.deleteSessionUndoable(recorded).refusedBeingRecorded);
    EXPECT_EQ(deletions, 0);
    // The other session was made for the same rider and day but is not the recorded one: it is
    // hidden, and one signal follows.
    EXPECT_EQ(undoable.deleteSessionUndoable(other).hidden, 1u);
    EXPECT_EQ(deletions, 1);

    // Closed: the signals let go of the services.
    face.close();
    EXPECT_EQ(face.services(), nullptr);
}

TEST_F(SessionStoreFaceTest, OpensOnceOnly) {
    auto face = makeFace();
    ASSERT_TRUE(openAndWait(*face, signedIn("rider-1")).has_value());
    // A second open is a mistake of the caller, so it throws from the call itself, while a failed
    // open answers through the callback.
    EXPECT_THROW(face->open(signedIn("rider-1"), [](std::exception_ptr) {}), std::logic_error);
}

TEST(QtStoreTimer, ACallbackMayDestroyOrRestartItsOwnTimer) {
    const auto clock = systemStoreClock();
    auto doomed = clock->createTimer();
    bool destroyed = false;
    doomed->start(std::chrono::milliseconds(0), [&] {
        // Destroys the timer while its own callback runs, and the next line still uses a captured
        // reference. The timer therefore has to keep the running callback alive beyond its own
        // destruction.
        doomed.reset();
        destroyed = true;
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return destroyed; }, kWaitMs));
    EXPECT_EQ(doomed, nullptr);

    auto again = clock->createTimer();
    int fired = 0;
    // Starts the timer again from inside its callback on the first and second runs and leaves it
    // alone on the third. A timer fires once for each start, so it is inactive afterwards.
    std::function<void()> tick = [&] {
        if (++fired < 3) {
            again->start(std::chrono::milliseconds(0), tick);
        }
    };
    again->start(std::chrono::milliseconds(0), tick);
    EXPECT_TRUE(QTest::qWaitFor([&] { return fired == 3; }, kWaitMs));
    EXPECT_FALSE(again->isActive());

    // A stopped timer lets go of its callback, which never runs.
    bool ran = false;
    // Even with a delay of zero the callback does not run inside start(), so the stop on the next
    // line still comes in time.
    again->start(std::chrono::milliseconds(0), [&] { ran = true; });
    again->stop();
    // A timer started after it fires after it would have.
    auto later = clock->createTimer();
    bool laterRan = false;
    later->start(std::chrono::milliseconds(0), [&] { laterRan = true; });
    // Once the later timer has fired, the stopped one has had its turn. Without this wait, a false
    // flag could just mean that no events had been processed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return laterRan; }, kWaitMs));
    EXPECT_FALSE(ran);
}

} // namespace
} // namespace halvex::app
