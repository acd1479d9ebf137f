// The data controller's start and close: the order of the start after
// sign-in on a manual clock, the game socket opened once, the port setting,
// and a window closed during a recording with the lap writer still busy on
// its own thread, against a real database file.

#include "app/controllers/data_controller.h"
#include "live_engine_test_support.h"
#include "model/fm_lap.h"
#include "model/fm_session.h"
#include "store/database.h"
#include "support/forza_datagram.h"
#include "support/recording_source_ports.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include <QCoreApplication>
#include <QMetaObject>
#include <QSignalSpy>

#include <gmock/gmock.h>

namespace halvex::app {
namespace {

using namespace std::chrono_literals;
using model::GameConnectionSettings;
using model::GameId;
using ::testing::ElementsAre;
using testing::waitFor;

// A database face whose open ends when the test says so.
struct ManualStoreFace final : StoreFace {
    explicit ManualStoreFace(halvex::testing::CallLog& log)
        : log_(log) {}
    // Keeps the answer instead of giving it, so the controller stays in the opening state until
    // the test calls finishOpen.
    void open(const model::HXUser& user, std::function<void(std::exception_ptr)> opened) override {
        log_.add("open " + user.userId);
        pending = std::move(opened);
    }
    void close() override { log_.add("closeDatabase"); }
    std::optional<std::filesystem::path> databaseFile() const override { return std::nullopt; }
    // The callback is moved out and the member cleared before the call, so an open started from
    // within the callback keeps its own pending answer. Call this only after an open, since an
    // empty std::function throws.
    void finishOpen(std::exception_ptr error = nullptr) {
        auto opened = std::move(pending);
        pending = nullptr;
        opened(error);
    }
    std::function<void(std::exception_ptr)> pending;

private:
    halvex::testing::CallLog& log_;
};

model::HXUser rider() {
    model::HXUser user;
    user.userId = "rider-1";
    user.name = "Ayla";
    return user;
}

class DataControllerLifecycle : public testing::LiveEngineTest {
protected:
    // The controller takes ownership of the face and the fixture keeps a bare pointer to steer it.
    // That pointer is good only as long as the controller keeps the face. A recorder is passed by
    // address and stays with the test.
    DataController& make(LiveNeighbours neighbours = {}, RecordingShutdown* recording = nullptr) {
        DataController::Dependencies deps;
        deps.live.neighbours = neighbours;
        auto store = std::make_unique<ManualStoreFace>(calls);
        storeFace = store.get();
        deps.store = std::move(store);
        deps.recording = recording;
        DataController& made = makeController(std::move(deps));
        made.onInit();
        return made;
    }

    halvex::testing::CallLog calls;
    ManualStoreFace* storeFace = nullptr;
};

TEST_F(DataControllerLifecycle, TheDatabaseOpensFirstThenTheRealTimePartsThenTheSocket200msLater) {
    halvex::testing::RecordingRecorder recorder{calls};
    halvex::testing::RecordingForwarder forwarder;
    DataController& data = make({.recorder = &recorder, .forwarder = &forwarder});
    // Connected before the sign-in, because the signal comes during initDb and not after the open
    // has ended.
    QSignalSpy opened(&data, &DataController::userDataOpened);

    data.initDb(rider());
    EXPECT_EQ(opened.count(), 1);
    EXPECT_THAT(calls.calls, ElementsAre("open rider-1"));
    EXPECT_EQ(data.user().name, "Ayla");
    // However long the open takes, nothing of the live engine starts before it.
    clock->advance(10s);
    EXPECT_THAT(calls.calls, ElementsAre("open rider-1"));
    EXPECT_EQ(forwarder.loads, 0);
    EXPECT_EQ(engine().source().telemetrySocket(), nullptr);

    // The answer alone starts the real-time parts, within this call and without a move of the
    // clock.
    storeFace->finishOpen();
    EXPECT_TRUE(data.dbInitialized());
    EXPECT_THAT(calls.calls, ElementsAre("open rider-1", "placeholderSession"));
    EXPECT_EQ(forwarder.loads, 1);
    // The 200 ms count from the end of the open: ten seconds had already passed before it. One
    // millisecond short there is no socket yet.
    clock->advance(199ms);
    EXPECT_EQ(engine().source().telemetrySocket(), nullptr);
    clock->advance(1ms);
    EXPECT_EQ(engine().source().boundPort(), gamePort);
    EXPECT_EQ(forwarder.ensures, 1);

    // A second sign-in answer opens nothing again.
    data.initDb(rider());
    EXPECT_THAT(calls.calls, ElementsAre("open rider-1", "placeholderSession"));
}

TEST_F(DataControllerLifecycle, AFailedOpenStillStartsTheLiveScreensWithoutTheDatabase) {
    halvex::testing::RecordingRecorder recorder{calls};
    DataController& data = make({.recorder = &recorder});
    data.initDb(rider());
    // Set before the step that logs the warning the test expects.
    messages.allowedWarnings = 1;
    storeFace->finishOpen(std::make_exception_ptr(std::runtime_error("disk full")));
    EXPECT_TRUE(messages.contains("[DataController] the database did not open"));
    EXPECT_FALSE(data.dbInitialized());
    // The wait for the socket is the same as after a successful open.
    clock->advance(200ms);
    EXPECT_EQ(engine().source().boundPort(), gamePort);
}

// A game chosen, or auto-detection switched, during the start's 200 ms wait
// used to open a socket at once, which the start then closed and opened
// again: a datagram in between was lost. Now the start opens it once.
TEST_F(DataControllerLifecycle, TheGameSocketOpensOnceAtStart) {
    // Each game gets a port of its own, so the bound port tells which game the socket was opened
    // for.
    const quint16 f1Port = testing::freeUdpPort();
    storeSettings(GameConnectionSettings{GameId::f125, f1Port, std::nullopt, false, true, std::nullopt});
    prefs.setAutoDetectGame(false);
    prefs.setActiveConnectionGameId("f125");
    halvex::testing::RecordingRecorder recorder{calls};
    DataController& data = make({.recorder = &recorder});
    // Called directly, because the start of the socket needs neither a sign-in nor a database
    // here.
    data.setupRealtimeComponents();
    ASSERT_EQ(data.activeConnectionGame(), GameId::f125);

    // Half of the wait. The changes that follow fall between the setup and the opening of the
    // socket.
    clock->advance(100ms);
    data.setActiveConnectionGame(GameId::forzaMotorsport);
    data.setAutoDetectGame(true);
    data.setAutoDetectGame(false);
    EXPECT_EQ(engine().source().telemetrySocket(), nullptr);
    EXPECT_EQ(data.activeConnectionGame(), GameId::forzaMotorsport);

    // Completes the original 200 ms, so the changes did not start the wait anew. The socket opens
    // for the game chosen last, on its port.
    clock->advance(100ms);
    auto* opened = engine().source().telemetrySocket();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(engine().source().boundPort(), gamePort);

    // The first datagram reaches the loop through that same socket.
    send(halvex::testing::forzaMotorsportDatagram());
    ASSERT_TRUE(waitFor([&] { return data.telemetryReceiving(); }));
    // The same object as before the datagram, so no second socket replaced it in between.
    EXPECT_EQ(engine().source().telemetrySocket(), opened);

    // Once started, a switch restarts the socket as before.
    data.setActiveConnectionGame(GameId::f125);
    EXPECT_EQ(engine().source().boundPort(), f1Port);
}

// One row of the table below. A free port and the game port are known only at run time, so the
// stored text may be a placeholder that the test replaces.
struct PortCase {
    const char* name;
    std::string stored;
    GameId activeGame;
    bool autoDetect;
    int expectedUdpPort; // for a refused value; "<free>" and "<same>" expect their own port
    bool restarted;
};

// GoogleTest finds this by its name and prints the case's own name in a failure, instead of the
// bytes of the struct.
void PrintTo(const PortCase& c, std::ostream* os) {
    *os << c.name;
}

// The fixture already derives from a test class, so the parameter comes in through the interface
// and not through TestWithParam, which would bring a second test base.
class UdpPortSetting : public DataControllerLifecycle, public ::testing::WithParamInterface<PortCase> {};

TEST_P(UdpPortSetting, OnlyAPortInRangeIsTakenAndRestartsWhenForzaListens) {
    const PortCase& c = GetParam();
    const quint16 newPort = testing::freeUdpPort();
    const std::string stored = c.stored == "<free>" ? std::to_string(newPort) : c.stored;
    const std::string same = std::to_string(gamePort);
    // F1 25 gets a port different from Forza's, so a changed Forza port cannot be mistaken for it.
    storeSettings(GameConnectionSettings{GameId::f125, testing::freeUdpPort(), std::nullopt, false, true,
                                         std::nullopt});
    prefs.setAutoDetectGame(c.autoDetect);
    prefs.setActiveConnectionGameId(std::string(model::enumName(c.activeGame)));
    DataController& data = make();
    EXPECT_EQ(data.udpPort(), 5300);
    startUp();
    // The address of the running socket. After a restart the source holds another one.
    auto* before = engine().source().telemetrySocket();
    ASSERT_NE(before, nullptr);

    // Writing the setting is the whole trigger: the checks follow at once, with no call to the
    // controller and no move of the clock.
    prefs.storage().put("updPort", c.stored == "<same>" ? same : stored);
    const int expectedUdp = c.stored == "<free>"   ? newPort
                            : c.stored == "<same>" ? gamePort
                                                   : c.expectedUdpPort;
    EXPECT_EQ(data.udpPort(), expectedUdp);
    // A refused value and a taken one differ here. For 70000 the controller reports the fallback
    // 5300 while Forza keeps the port it had; a free port is carried over into Forza's settings.
    const std::int64_t expectedForza = c.stored == "<free>" ? newPort : gamePort;
    EXPECT_EQ(engine().getConnectionSettings(GameId::forzaMotorsport).port, expectedForza);
    EXPECT_EQ(engine().source().telemetrySocket() != before, c.restarted);
    // A value that cannot be used is ordinary input and is not reported as an error.
    EXPECT_TRUE(reporter->exceptions().empty());
}

// The first five are refused: no number, outside the range, or text after the digits. The same
// port changes nothing and must not restart the socket. With a free port the restart depends on
// who listens: Forza, or the auto-detection even with F1 25 active. With F1 25 alone the port is
// stored without a restart.
INSTANTIATE_TEST_SUITE_P(
    Cases, UdpPortSetting,
    ::testing::Values(PortCase{"NotANumber", "abc", GameId::forzaMotorsport, false, 5300, false},
                      PortCase{"Zero", "0", GameId::forzaMotorsport, false, 5300, false},
                      PortCase{"Negative", "-5", GameId::forzaMotorsport, false, 5300, false},
                      PortCase{"TooLarge", "70000", GameId::forzaMotorsport, false, 5300, false},
                      PortCase{"TrailingText", "5400x", GameId::forzaMotorsport, false, 5300, false},
                      PortCase{"SamePort", "<same>", GameId::forzaMotorsport, false, 0, false},
                      PortCase{"ForzaListening", "<free>", GameId::forzaMotorsport, false, 0, true},
                      PortCase{"F1ListeningNoAutoDetect", "<free>", GameId::f125, false, 0, false},
                      PortCase{"F1ListeningAutoDetect", "<free>", GameId::f125, true, 0, true}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(DataControllerLifecycle, AStoredPortThatIsNotANumberStartsAt5300) {
    prefs.storage().put("updPort", "abc");
    DataController& data = make();
    EXPECT_EQ(data.udpPort(), 5300);
    // The fallback at the start is not final: a valid value stored later is read without a new
    // controller.
    prefs.storage().put("updPort", "5301");
    EXPECT_EQ(data.udpPort(), 5301);
}

// The recorder of a running recording whose lap writer runs on its own
// thread and writes each job into the database file with its own
// connection, as the real writer does. Jobs wait at a gate the test opens.
class ThreadedRecorder final : public RecordingShutdown {
public:
    // The thread starts in the body, when the session and every other member it uses has been
    // built.
    ThreadedRecorder(std::filesystem::path file, halvex::testing::CallLog& log)
        : reporter_(std::make_shared<model::NullCrashReporter>())
        , file_(std::move(file))
        , log_(log)
        , session_(model::ObjectId::generate(), "rider-1", kDate, kDate, "race", "forzaMotorsport") {
        session_.name = "Laguna Seca practice";
        writer_ = std::thread([this] { run(); });
    }
    // The thread has to be joined before its members go, and a std::thread destroyed while
    // joinable ends the program. Asking it to stop first keeps the join from waiting at a closed
    // gate.
    ~ThreadedRecorder() override {
        shutdownWriter();
        if (writer_.joinable()) {
            writer_.join();
        }
    }

    // A lap finished while driving, handed to the writer.
    void finishLap(std::int64_t number) {
        model::FMLap lap(model::ObjectId::generate(), "rider-1", kDate);
        lap.lapNumber = number;
        lap.lapTime = 80.0 + static_cast<double>(number);
        lap.data.append(model::Bytes(331, static_cast<std::uint8_t>(number)));
        laps_.push_back(lap.id);
        enqueue(lap);
    }
    void openGate() {
        std::lock_guard lock(mutex_);
        gateOpen_ = true;
        wake_.notify_all();
    }

    bool recordingActive() const override { return recording_; }
    // Hands over one more lap before it returns, so a whenSaved asked for afterwards waits for
    // that lap too.
    void stopRecording() override {
        log_.add("stopRecording");
        recording_ = false;
        finishLap(3); // the lap in progress is long enough to keep
    }
    // With nothing outstanding the answer comes within the call; otherwise it is kept until the
    // last job has reported back.
    void whenSaved(std::function<void()> saved) override {
        if (pending_ == 0) {
            saved();
            return;
        }
        waiting_.push_back(std::move(saved));
    }
    // May be called more than once: the destructor calls it again, and the log keeps one entry.
    // Jobs already queued are still written if the gate is open; behind a closed gate they are
    // left.
    void shutdownWriter() override {
        std::lock_guard lock(mutex_);
        if (!stopping_) {
            log_.add("shutdownWriter");
        }
        stopping_ = true;
        wake_.notify_all();
    }

    const std::vector<model::ObjectId>& laps() const { return laps_; }
    const model::FMSession& session() const { return session_; }

private:
    static constexpr model::Timestamp kDate{std::chrono::milliseconds(1'718'000'000'000)};

    // The job takes a copy of the session as it is now, so the writer thread does not read the
    // live one. The first job's session lists one lap, the third job's lists three. The counter
    // needs no lock, since it belongs to the main thread.
    void enqueue(const model::FMLap& lap) {
        session_.laps.push_back(lap.id);
        ++pending_;
        std::lock_guard lock(mutex_);
        jobs_.push_back({lap, session_});
    }
    void run() {
        // Opened by the writer thread at its first job, so the connection is used on that thread
        // alone, and a gate that stays shut leaves the file untouched.
        std::unique_ptr<store::Database> db;
        while (true) {
            std::optional<Job> job;
            {
                // The lock ends with this block, before the slow database work, so the main thread
                // can queue a lap or ask for the stop meanwhile.
                std::unique_lock lock(mutex_);
                // A queued job wakes the thread only when the gate is open, while the stop wakes
                // it in either case.
                wake_.wait(lock, [this] { return (gateOpen_ && !jobs_.empty()) || stopping_; });
                if (jobs_.empty() || !gateOpen_) {
                    return; // told to stop: a cooperative end between jobs
                }
                job.emplace(std::move(jobs_.front()));
                jobs_.pop_front();
            }
            if (!db) {
                db = std::make_unique<store::Database>(file_, reporter_);
            }
            job->lap.linkTo(job->session);
            // The session and its lap go in with one write. The session is put again with each
            // job, so the last job leaves it with the full list of laps.
            db->write([&](store::Writer& w) {
                w.put(job->session);
                w.put(job->lap);
            });
            // Dropped by Qt when the recorder has gone meanwhile.
            QMetaObject::invokeMethod(
                &mainThread_, [this] { jobDone(); }, Qt::QueuedConnection);
        }
    }
    // Runs on the main thread through the event loop, so a test has to process events before the
    // count can reach zero.
    void jobDone() {
        if (--pending_ == 0) {
            // The list is emptied before the callbacks run, so one that asks whenSaved again does
            // not change the vector being walked.
            auto waiting = std::move(waiting_);
            waiting_.clear();
            for (auto& saved : waiting) {
                saved();
            }
        }
    }

    struct Job {
        model::FMLap lap;
        model::FMSession session;
    };

    // Lives on the thread that made the recorder and serves as the address for the writer's queued
    // calls, which brings jobDone back to that thread.
    QObject mainThread_;
    std::shared_ptr<model::CrashReporter> reporter_;
    std::filesystem::path file_;
    halvex::testing::CallLog& log_;
    model::FMSession session_;
    std::vector<model::ObjectId> laps_;
    bool recording_ = true;
    int pending_ = 0; // main thread
    std::vector<std::function<void()>> waiting_;
    // Guards the jobs and the two flags below, which both threads use.
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    bool gateOpen_ = false;
    bool stopping_ = false;
    std::thread writer_;
};

TEST_F(DataControllerLifecycle, ClosingDuringARecordingKeepsEveryLapAndTheSession) {
    const auto file = folder.path() / "halvex.sqlite";
    { store::Database create(file, reporter); }
    ThreadedRecorder recorder(file, calls);
    recorder.finishLap(1);
    recorder.finishLap(2);
    DataController& data = make({}, &recorder);
    QSignalSpy saving(&data, &DataController::savingChanged);

    bool closed = false;
    // Stopping the recording adds lap 3 to the two that wait at the gate, so three jobs are
    // outstanding and the close cannot end yet.
    data.closeForExit([&] { closed = true; });
    EXPECT_TRUE(data.saving());
    EXPECT_FALSE(closed);
    EXPECT_THAT(calls.calls, ElementsAre("stopRecording"));

    // The writer finishes its three jobs on its own thread.
    recorder.openGate();
    // The wait has to run the event loop, because the writer reports its finished jobs through it.
    ASSERT_TRUE(waitFor([&] { return closed; }));
    EXPECT_FALSE(data.saving());
    // Once when the saving began and once when it ended.
    EXPECT_EQ(saving.count(), 2);
    // The order matters: the writer is stopped only after the last lap is saved, and the database
    // is closed after the writer.
    EXPECT_THAT(calls.calls, ElementsAre("stopRecording", "shutdownWriter", "closeDatabase"));
    // The time limit for the saving did not come into play, which would have left a message.
    EXPECT_TRUE(reporter->messages().empty());

    // A connection of the test's own, opened after the close, so it reads what is really in the
    // file.
    store::Database db(file, reporter);
    const auto session = db.session(recorder.session().id);
    ASSERT_TRUE(session.has_value());
    EXPECT_EQ(session->name, "Laguna Seca practice");
    std::vector<std::int64_t> numbers;
    for (const auto& lap : db.lapsOfSession(recorder.session().id)) {
        numbers.push_back(lap.lapNumber);
    }
    EXPECT_THAT(numbers, ElementsAre(1, 2, 3));
}

TEST_F(DataControllerLifecycle, AWriterThatNeverFinishesHoldsTheCloseForFiveSecondsAtMost) {
    const auto file = folder.path() / "halvex.sqlite";
    ThreadedRecorder recorder(file, calls); // its gate stays shut
    recorder.finishLap(1);
    DataController& data = make({}, &recorder);

    int closings = 0;
    data.closeForExit([&] { ++closings; });
    // It joins the close that is already running: its callback is answered with the first, and the
    // recording is not stopped a second time.
    data.closeForExit([&] { ++closings; }); // a second request while saving
    clock->advance(DataController::kSaveWait - 1ms);
    EXPECT_EQ(closings, 0);
    EXPECT_TRUE(data.saving());
    messages.allowedWarnings = 1;
    // The last millisecond of the wait. The close then goes on without the writer and takes the
    // usual steps in the usual order, each once.
    clock->advance(1ms);
    EXPECT_EQ(closings, 2);
    EXPECT_FALSE(data.saving());
    EXPECT_THAT(calls.calls, ElementsAre("stopRecording", "shutdownWriter", "closeDatabase"));
    // Giving up on unsaved laps is reported, once for both requests.
    ASSERT_EQ(reporter->messages().size(), 1u);
}

TEST_F(DataControllerLifecycle, ClosingBeforeSignInReleasesEverythingOnce) {
    DataController& data = make();
    bool closed = false;
    data.closeForExit([&] { closed = true; });
    // With no recording there is nothing to wait for, so the callback has already run when
    // closeForExit returns.
    EXPECT_TRUE(closed);
    EXPECT_FALSE(data.saving());
    // The regular end of the controller follows the close and must not close the database again.
    data.onClose();
    EXPECT_THAT(calls.calls, ElementsAre("closeDatabase"));
    // Nothing opens once closing has begun.
    data.initDb(rider());
    EXPECT_THAT(calls.calls, ElementsAre("closeDatabase"));
    EXPECT_TRUE(reporter->exceptions().empty());
}

// Sign-out: the user's database face is made per sign-in and dropped at the
// release; the face answers its open through the fixture, which outlives it.
class DataControllerRelease : public DataControllerLifecycle {
protected:
    // Each face carries a number, so the log tells which one was opened, closed or dropped.
    struct FactoryFace final : StoreFace {
        FactoryFace(DataControllerRelease& test, int number)
            : test_(test)
            , number_(number) {}
        ~FactoryFace() override { test_.calls.add("dropped face " + std::to_string(number_)); }
        void open(const model::HXUser& user, std::function<void(std::exception_ptr)> opened) override {
            test_.calls.add("open " + user.userId + " on face " + std::to_string(number_));
            // Kept in the fixture because the face may be destroyed before the test gives the
            // answer.
            test_.pendingOpen = std::move(opened);
        }
        void close() override { test_.calls.add("close face " + std::to_string(number_)); }
        // Only a name to compare, different for each face; nothing is opened at this path.
        std::optional<std::filesystem::path> databaseFile() const override {
            return std::filesystem::path("/data/" + std::to_string(number_) + ".sqlite");
        }

    private:
        DataControllerRelease& test_;
        int number_;
    };

    // Gives the controller a maker of faces instead of one face, so it can get a new one for each
    // sign-in. The numbers start at 1.
    DataController& makeWithFactory(RecordingShutdown* recording = nullptr) {
        DataController::Dependencies deps;
        deps.makeStore = [this]() -> std::unique_ptr<StoreFace> {
            return std::make_unique<FactoryFace>(*this, ++facesMade);
        };
        deps.storeDropped = [this] { calls.add("storeDropped"); };
        deps.recording = recording;
        DataController& made = makeController(std::move(deps));
        made.onInit();
        return made;
    }
    void finishOpen(std::exception_ptr error = nullptr) {
        // Takes the callback out of the fixture before calling it, so one open cannot be answered
        // twice and an open started by the callback keeps its place.
        auto opened = std::exchange(pendingOpen, {});
        ASSERT_TRUE(opened);
        opened(error);
    }

    std::function<void(std::exception_ptr)> pendingOpen;
    int facesMade = 0;
};

model::HXUser secondRider() {
    model::HXUser user;
    user.userId = "rider-2";
    user.name = "Bo";
    return user;
}

TEST_F(DataControllerRelease, SignOutDuringARecordingSavesItsLapsThenDropsTheFaceAndTheNextSignInOpensAnew) {
    const auto file = folder.path() / "halvex.sqlite";
    { store::Database create(file, reporter); }
    ThreadedRecorder recorder(file, calls);
    recorder.finishLap(1);
    DataController& data = makeWithFactory(&recorder);
    data.initDb(rider());
    finishOpen();
    ASSERT_TRUE(data.dbInitialized());
    ASSERT_EQ(data.databaseFile(), std::filesystem::path("/data/1.sqlite"));
    // Drops the entries of the sign-in, so that the next checks see the steps of the release
    // alone.
    calls.calls.clear();

    bool released = false;
    data.releaseUser([&] { released = true; });
    EXPECT_TRUE(data.saving());
    EXPECT_TRUE(data.releasing());
    // Nothing opens while the release runs.
    data.initDb(secondRider());
    EXPECT_THAT(calls.calls, ElementsAre("stopRecording"));

    recorder.openGate();
    ASSERT_TRUE(waitFor([&] { return released; }));
    EXPECT_FALSE(data.saving());
    // The laps are saved and the writer stopped before the face closes. The storeDropped callback
    // then runs while the face still exists, and the face is destroyed last.
    EXPECT_THAT(calls.calls, ElementsAre("stopRecording", "shutdownWriter", "close face 1", "storeDropped",
                                         "dropped face 1"));
    EXPECT_FALSE(data.dbInitialized());
    EXPECT_FALSE(data.databaseFile());
    store::Database db(file, reporter);
    // Lap 1 and the lap that stopping the recording completed.
    EXPECT_EQ(db.lapsOfSession(recorder.session().id).size(), 2u);

    // The next user gets a face of their own and the real-time start again.
    calls.calls.clear();
    // The same controller serves the next user. A release, unlike a close for exit, leaves it able
    // to open again.
    data.initDb(secondRider());
    EXPECT_THAT(calls.calls, ElementsAre("open rider-2 on face 2"));
    finishOpen();
    EXPECT_TRUE(data.dbInitialized());
    EXPECT_EQ(data.user().userId, "rider-2");
    EXPECT_EQ(data.databaseFile(), std::filesystem::path("/data/2.sqlite"));
    data.close(); // before the recorder goes
}

TEST_F(DataControllerRelease, AnOpenOvertakenByTheReleaseIsIgnored) {
    DataController& data = makeWithFactory();
    data.initDb(rider());
    // Taken out of the fixture, so it can be answered late and is not overwritten by the next
    // open.
    auto firstOpen = std::exchange(pendingOpen, {});
    bool released = false;
    data.releaseUser([&] { released = true; });
    ASSERT_TRUE(released);
    // The answer comes after its face was dropped. Taking it as valid would mark a database as
    // open that no longer belongs to anyone.
    firstOpen(nullptr);
    EXPECT_FALSE(data.dbInitialized());
    // The late answer does not count as an ended open either, so the next sign-in starts from a
    // clean state.
    EXPECT_FALSE(data.dbOpenEnded());

    data.initDb(secondRider());
    finishOpen();
    EXPECT_TRUE(data.dbInitialized());
    EXPECT_EQ(facesMade, 2);
}

TEST_F(DataControllerRelease, AWriterThatNeverFinishesHoldsTheReleaseForFiveSecondsAtMost) {
    const auto file = folder.path() / "halvex.sqlite";
    ThreadedRecorder recorder(file, calls); // its gate stays shut
    recorder.finishLap(1);
    DataController& data = makeWithFactory(&recorder);
    data.initDb(rider());
    finishOpen();

    int releases = 0;
    data.releaseUser([&] { ++releases; });
    // A second request during the release waits for the same end and gets an answer of its own.
    data.releaseUser([&] { ++releases; });
    clock->advance(DataController::kSaveWait - 1ms);
    EXPECT_EQ(releases, 0);
    messages.allowedWarnings = 1;
    // The wait is over and the release completes although lap 1 is still at the gate.
    clock->advance(1ms);
    EXPECT_EQ(releases, 2);
    EXPECT_FALSE(data.saving());
    EXPECT_FALSE(data.dbInitialized());
    data.close(); // before the recorder goes
}

TEST_F(DataControllerRelease, AWindowClosedDuringTheReleaseAnswersBothOnce) {
    const auto file = folder.path() / "halvex.sqlite";
    ThreadedRecorder recorder(file, calls);
    recorder.finishLap(1);
    DataController& data = makeWithFactory(&recorder);
    data.initDb(rider());
    finishOpen();

    int released = 0;
    int closed = 0;
    data.releaseUser([&] { ++released; });
    // The window closes while the release still waits for the laps. Both requests hang on the same
    // saving, and each has to get its own answer.
    data.closeForExit([&] { ++closed; });
    recorder.openGate();
    ASSERT_TRUE(waitFor([&] { return closed == 1; }));
    EXPECT_EQ(released, 1);
    EXPECT_FALSE(data.saving());
    // Later answers change nothing.
    clock->advance(DataController::kSaveWait);
    EXPECT_EQ(released, 1);
    EXPECT_EQ(closed, 1);
}

} // namespace
} // namespace halvex::app
