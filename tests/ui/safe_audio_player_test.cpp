/*
 * Drives SafeAudioPlayer through its set-up, playback and disposal against a scripted backend,
 * with time moved by hand and frames drawn by hand. A test names the backend steps that shall
 * hang, fail or throw, calls the player, advances the clock and then compares the recorded calls
 * and the printed lines. The players of one test share one script, so calls from several instances
 * land in one list. Instances also meet in a process-wide registry, which the fixture empties
 * after each test so that the next one starts without leftovers.
 */
#include "app/audio/safe_audio_player.h"
#include "manual_clock.h"

#include <chrono>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <QFile>
#include <QtEndian>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A player that records each call and answers at once, or never for the
// steps the test makes hang, or with an error.
class FakeBackend final : public AudioPlayerBackend {
public:
    // Kept apart from the backend and shared with the test, because the player owns the backend
    // and the recorded calls are still read after that player is gone.
    struct Script {
        std::vector<std::string> calls;
        // Steps are named here by their first word, without the argument: "setSource" matches the
        // call "setSource sounds/none.wav".
        std::set<std::string> hanging;
        // Step name to the error text handed to the step's callback.
        std::map<std::string, QString> failing;
        std::set<std::string> throwing;
        std::vector<Done> pending; // answers never given
        // One slot for all players on this script: a later subscribe replaces the listener of an
        // earlier one.
        StateListener listener;
        // Loads only what the program's resources hold, as QSoundEffect does.
        bool resourcesOnly = false;
    };

    explicit FakeBackend(std::shared_ptr<Script> script)
        : script_(std::move(script)) {}

    AudioPlayerState state() const override { return state_; }
    void setSource(const QString& path, Done done) override {
        // A missing asset is answered here and does not reach step(), so the hanging, failing and
        // throwing sets have no effect on it.
        if (script_->resourcesOnly && !QFile::exists(QStringLiteral(":/halvex/assets/") + path)) {
            script_->calls.push_back("setSource " + path.toStdString() + " (missing)");
            done(QStringLiteral("no such asset"));
            return;
        }
        step("setSource " + path.toStdString(), done);
    }
    void setReleaseModeKeep(Done done) override { step("releaseModeKeep", done); }
    void setLowLatencyMode(Done done) override { step("lowLatency", done); }
    void resume(Done done) override { step("resume", done, AudioPlayerState::playing); }
    void pause(Done done) override { step("pause", done, AudioPlayerState::paused); }
    void stop(Done done) override { step("stop", done, AudioPlayerState::stopped); }
    void release(Done done) override { step("release", done, AudioPlayerState::disposed); }
    int subscribe(StateListener listener) override {
        script_->calls.push_back("subscribe");
        script_->listener = std::move(listener);
        // A fixed id is enough, as cancelSubscription ignores it and clears the script's single
        // listener.
        return 7;
    }
    void cancelSubscription(int, Done done) override {
        step("cancel", done);
        // Runs after the step has answered or been left hanging, so even a cancel without an
        // answer silences the listener. If the step throws, this line is skipped and the listener
        // stays.
        script_->listener = nullptr;
    }

    // The sound ends by itself, as the platform reports it.
    void complete() {
        state_ = AudioPlayerState::completed;
        if (script_->listener) {
            script_->listener(state_);
        }
    }

private:
    // Plays one backend call by the script. The call is recorded first, so hanging, failing and
    // throwing steps show in the list too. A name in several sets is decided in the order
    // throwing, hanging, failing. The state moves to `next` only when the step succeeds.
    void step(const std::string& call, const Done& done, std::optional<AudioPlayerState> next = {}) {
        script_->calls.push_back(call);
        // "setSource a.wav" gives "setSource"; for "stop", find returns npos and substr keeps the
        // whole word.
        const auto name = call.substr(0, call.find(' '));
        if (script_->throwing.contains(name)) {
            throw std::runtime_error("driver crashed");
        }
        if (script_->hanging.contains(name)) {
            script_->pending.push_back(done);
            return;
        }
        if (const auto it = script_->failing.find(name); it != script_->failing.end()) {
            done(it->second);
            return;
        }
        // Set before the answer, so a callback that asks for the state already sees the new one.
        if (next) {
            state_ = *next;
        }
        done(std::nullopt);
    }

    std::shared_ptr<Script> script_;
    AudioPlayerState state_ = AudioPlayerState::stopped;
};

// Holds callbacks until the test draws a frame, which lets a test act between the request and the
// frame.
class Frames final : public FrameNotifier {
public:
    void afterNextFrame(std::function<void()> callback) override { waiting.push_back(std::move(callback)); }
    void draw() {
        // The list is moved out before any callback runs: one that asks for another frame is added
        // to `waiting`, waits for the next draw() and does not disturb this loop.
        auto due = std::move(waiting);
        waiting.clear();
        for (auto& callback : due) {
            callback();
        }
    }
    std::vector<std::function<void()>> waiting;
};

class SafeAudioPlayerTest : public ::testing::Test {
protected:
    ~SafeAudioPlayerTest() override {
        // No instance outlives its test in the process-wide registry.
        SafeAudioPlayer::disposeAllActive();
        // Runs the timeouts still due while `log` and the other members exist, since the print
        // callback writes into this fixture. One second is well past the 410 ms that a disposal
        // with every step hanging takes.
        clock->advance(1s);
    }

    std::unique_ptr<SafeAudioPlayer> makePlayer() {
        auto backend = std::make_unique<FakeBackend>(script);
        // Taken before ownership moves into the player; the raw pointer may be used only while
        // that player's backend lives.
        backends.push_back(backend.get());
        return std::make_unique<SafeAudioPlayer>(
            std::move(backend), AudioPlayerDependencies{clock, frames, [this](const QString& line) {
                                                            log.push_back(line.toStdString());
                                                        }});
    }

    // Initialised and through the turn of the event loop.
    std::unique_ptr<SafeAudioPlayer> readyPlayer(std::function<void()> onComplete = {}) {
        auto player = makePlayer();
        player->initialize("sounds/shift_sound.wav", std::move(onComplete));
        // Even a zero advance is needed: the set-up is put off by one turn and would otherwise not
        // have run.
        clock->advance(0ms);
        // Drops the set-up calls, so that tests list just what they cause themselves.
        script->calls.clear();
        return player;
    }

    std::shared_ptr<app::testing::ManualClock> clock = std::make_shared<app::testing::ManualClock>();
    std::shared_ptr<Frames> frames = std::make_shared<Frames>();
    std::shared_ptr<FakeBackend::Script> script = std::make_shared<FakeBackend::Script>();
    std::vector<FakeBackend*> backends;
    std::vector<std::string> log;
};

TEST_F(SafeAudioPlayerTest, InitializeLoadsTheAssetAfterOneTurnOfTheEventLoop) {
    auto player = makePlayer();
    player->initialize("sounds/box_this_lap.wav");
    EXPECT_THAT(script->calls, IsEmpty());
    clock->advance(0ms);
    EXPECT_THAT(script->calls, ElementsAre("setSource sounds/box_this_lap.wav", "releaseModeKeep",
                                           "lowLatency", "subscribe"));
    EXPECT_THAT(log, IsEmpty());
}

// The live dashboard's two sounds ship in the program's resources as plain
// PCM WAV, and a player given their asset paths loads and plays them.
TEST_F(SafeAudioPlayerTest, TheDashboardsSoundsShipWithTheProgramAndPlay) {
    script->resourcesOnly = true;
    for (const char* asset : {"sounds/shift_sound.wav", "sounds/box_this_lap.wav"}) {
        SCOPED_TRACE(asset);
        QFile file(QStringLiteral(":/halvex/assets/") + QString::fromLatin1(asset));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The 44 bytes are the RIFF head (12), the fmt chunk with its own head (8 + 16) and the
        // head of the data chunk (8). The fields checked below sit at fixed offsets in it, stored
        // little-endian.
        const QByteArray header = file.read(44);
        ASSERT_EQ(header.size(), 44);
        EXPECT_EQ(header.mid(0, 4), "RIFF");
        EXPECT_EQ(header.mid(8, 8), "WAVEfmt ");
        EXPECT_EQ(qFromLittleEndian<quint16>(header.constData() + 20), 1);     // PCM
        EXPECT_EQ(qFromLittleEndian<quint16>(header.constData() + 22), 1);     // mono
        EXPECT_EQ(qFromLittleEndian<quint32>(header.constData() + 24), 44100); // Hz
        EXPECT_GT(file.size(), 4000) << "a sound of some length";

        // Destroying the previous asset's player records its teardown in the same script, so the
        // list starts afresh for each asset.
        script->calls.clear();
        auto player = makePlayer();
        player->initialize(QString::fromLatin1(asset));
        clock->advance(0ms);
        player->play();
        EXPECT_THAT(script->calls, ElementsAre("setSource " + std::string(asset), "releaseModeKeep",
                                               "lowLatency", "subscribe", "resume"));
        EXPECT_TRUE(player->isPlaying());
    }
    script->calls.clear();
    auto missing = makePlayer();
    missing->initialize(QStringLiteral("sounds/none.wav"));
    clock->advance(0ms);
    // The failed load ends the set-up: no mode is set and nothing subscribes.
    EXPECT_THAT(script->calls, ElementsAre("setSource sounds/none.wav (missing)"));
}

TEST_F(SafeAudioPlayerTest, CallsThatWouldDoNothingNeverReachThePlayer) {
    auto uninitialised = makePlayer();
    uninitialised->play();
    uninitialised->stop();
    EXPECT_THAT(script->calls, IsEmpty()) << "an instance never initialised is not registered";

    auto player = readyPlayer();
    player->pause();
    EXPECT_THAT(script->calls, IsEmpty()) << "pause while stopped";
    player->play();
    player->play();
    EXPECT_THAT(script->calls, ElementsAre("resume")) << "play while playing does not restart";
    EXPECT_TRUE(player->isPlaying());
    player->pause();
    EXPECT_TRUE(player->isPaused());

    player->dispose();
    // Lets the disposal finish before the list is cleared; its delayed "release" would otherwise
    // appear among the calls checked below.
    clock->advance(1s);
    script->calls.clear();
    player->play();
    player->pause();
    player->stop();
    EXPECT_THAT(script->calls, IsEmpty()) << "after dispose";
    EXPECT_TRUE(player->isDisposed());
}

TEST_F(SafeAudioPlayerTest, DisposeDuringTheInitialYieldLeavesThePlayerUntouched) {
    auto player = makePlayer();
    player->initialize("sounds/shift_sound.wav");
    bool done = false;
    player->dispose([&] { done = true; });
    // Also passes the turn in which the set-up was due, so the missing "setSource" shows that the
    // set-up gave up.
    clock->advance(1s);
    EXPECT_TRUE(done);
    EXPECT_THAT(script->calls, ElementsAre("stop", "release")) << "no source, no subscription";
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(SafeAudioPlayerTest, DisposeWhileTheAssetLoadsSkipsTheRemainingSetUp) {
    script->hanging = {"setSource"};
    auto player = makePlayer();
    player->initialize("sounds/shift_sound.wav");
    clock->advance(0ms);
    player->dispose();
    clock->advance(1s);
    script->hanging.clear();
    // The load succeeds after the release. A set-up that did not check for disposal would go on
    // with "releaseModeKeep" here.
    script->pending.front()(std::nullopt);
    EXPECT_THAT(script->calls, ElementsAre("setSource sounds/shift_sound.wav", "stop", "release"))
        << "a released player is not configured or listened to";
}

TEST_F(SafeAudioPlayerTest, DisposeWaitsOnlyForAnsweringSteps) {
    auto player = readyPlayer();
    bool done = false;
    player->dispose([&] { done = true; });
    // Both calls are there before the clock moves: a step that answers at once leads straight to
    // the next.
    EXPECT_THAT(script->calls, ElementsAre("cancel", "stop"));
    clock->advance(9ms);
    EXPECT_FALSE(done);
    clock->advance(1ms);
    EXPECT_TRUE(done) << "only the 10 ms settle wait";
    EXPECT_THAT(script->calls, ElementsAre("cancel", "stop", "release"));
}

TEST_F(SafeAudioPlayerTest, StopThatNeverAnswersTimesOutAndTheReleaseStillHappens) {
    auto player = readyPlayer();
    // Set after readyPlayer(), so only the disposal meets the hanging step.
    script->hanging = {"stop"};
    bool done = false;
    player->dispose([&] { done = true; });
    clock->advance(99ms);
    EXPECT_THAT(log, IsEmpty());
    clock->advance(1ms);
    EXPECT_THAT(log, ElementsAre("Player stop timeout"));
    // The stop is given up at 100 ms and the 10 ms settle wait still follows, so the release comes
    // at 110 ms.
    clock->advance(10ms);
    EXPECT_THAT(script->calls, ElementsAre("cancel", "stop", "release"));
    EXPECT_TRUE(done);

    // A late answer changes nothing.
    for (auto& answer : script->pending) {
        answer(std::nullopt);
    }
    EXPECT_THAT(log, ElementsAre("Player stop timeout"));
}

TEST_F(SafeAudioPlayerTest, EveryStepHangingBoundsDisposeToAbout410Ms) {
    auto player = readyPlayer();
    script->hanging = {"cancel", "stop", "release"};
    bool done = false;
    player->dispose([&] { done = true; });
    // Of the 410 ms, the stop takes 100 and the settle wait 10, as the tests above show; the other
    // 300 are the bounds of cancel and release together.
    clock->advance(409ms);
    EXPECT_FALSE(done);
    clock->advance(1ms);
    EXPECT_TRUE(done);
    EXPECT_THAT(log, ElementsAre("State subscription cancel timeout", "Player stop timeout",
                                 "Player dispose timeout"));
}

TEST_F(SafeAudioPlayerTest, FailuresArePrintedAndNeverReachTheCaller) {
    auto player = readyPlayer();
    script->failing = {{"resume", "no device"}};
    player->play();
    script->throwing = {"stop", "release"};
    // Replaces the earlier map, so "resume" no longer fails. The disposal now meets one reported
    // error and two exceptions, and must carry on past each to reach its callback.
    script->failing = {{"cancel", "gone"}};
    bool done = false;
    player->dispose([&] { done = true; });
    clock->advance(1s);
    EXPECT_TRUE(done);
    EXPECT_THAT(log, ElementsAre("Error playing audio: no device", "Error canceling state subscription: gone",
                                 "Error stopping player during dispose: driver crashed",
                                 "Error disposing player: driver crashed"));
}

TEST_F(SafeAudioPlayerTest, FailedLoadIsPrintedAndTheInstanceStaysRegistered) {
    script->failing = {{"setSource", "missing asset"}};
    auto player = makePlayer();
    player->initialize("sounds/none.wav");
    clock->advance(0ms);
    EXPECT_THAT(log, ElementsAre("Error initializing SafeAudioPlayer: missing asset"));
    EXPECT_THAT(script->calls, ElementsAre("setSource sounds/none.wav"));
    player->play();
    // Unlike an instance that was never initialised, this one still passes play() on to the
    // backend.
    EXPECT_EQ(script->calls.back(), "resume");
}

TEST_F(SafeAudioPlayerTest, CompletionCallbackRunsAfterTheNextFrame) {
    int completions = 0;
    auto player = readyPlayer([&] { ++completions; });
    player->play();
    backends.back()->complete();
    EXPECT_EQ(completions, 0);
    frames->draw();
    EXPECT_EQ(completions, 1);
}

TEST_F(SafeAudioPlayerTest, CompletionCallbackDoesNotRunWhenDisposedBeforeTheFrame) {
    int completions = 0;
    auto player = readyPlayer([&] { ++completions; });
    player->play();
    backends.back()->complete();
    player->dispose();
    // The completion was reported before the disposal, so the check for disposal has to be made
    // when the frame comes, not just when the callback is queued.
    frames->draw();
    EXPECT_EQ(completions, 0);
}

TEST_F(SafeAudioPlayerTest, DisposeAllActiveWithNoInstancesCompletesAtOnce) {
    bool done = false;
    SafeAudioPlayer::disposeAllActive([&] { done = true; });
    // Checked without moving the clock: an empty registry answers within the call. This relies on
    // earlier tests leaving no instance behind.
    EXPECT_TRUE(done);
}

TEST_F(SafeAudioPlayerTest, DisposeAllActiveReleasesHangingInstancesSideBySide) {
    // None of these steps belongs to the set-up, so readyPlayer() still completes for each of the
    // three.
    script->hanging = {"cancel", "stop", "release"};
    std::vector<std::unique_ptr<SafeAudioPlayer>> players;
    for (int i = 0; i < 3; ++i) {
        players.push_back(readyPlayer());
    }
    bool done = false;
    SafeAudioPlayer::disposeAllActive([&] { done = true; });
    for (const auto& player : players) {
        EXPECT_TRUE(player->isDisposed()) << "every instance is marked at once";
    }
    clock->advance(409ms);
    EXPECT_FALSE(done);
    clock->advance(1ms);
    EXPECT_TRUE(done) << "about 410 ms for all, not three times that";

    bool again = false;
    SafeAudioPlayer::disposeAllActive([&] { again = true; });
    EXPECT_TRUE(again) << "the registry is empty afterwards";
}

TEST_F(SafeAudioPlayerTest, DestroyingAnUndisposedInstanceReleasesItsPlayer) {
    auto player = readyPlayer();
    player.reset();
    // The player object is already gone while the clock moves, so the teardown must keep what it
    // needs alive without it.
    clock->advance(1s);
    EXPECT_THAT(script->calls, ElementsAre("cancel", "stop", "release"));
    bool done = false;
    SafeAudioPlayer::disposeAllActive([&] { done = true; });
    EXPECT_TRUE(done);
}

} // namespace
} // namespace halvex::app
