/*
 * Keeps the state of each sound in a shared Core, which timers and backend answers reach through
 * weak pointers, so a late answer finds either a live core or nothing. initialize registers the
 * core and loads the asset step by step; play, pause and stop act on registered cores alone.
 * Disposal takes the core out of the registry and into the disposing list, then cancels the
 * subscription, stops, settles and releases, with a timer bounding each wait. The list's strong
 * reference keeps the core alive until finishDisposal, even when its owner is already gone.
 */
#include "app/audio/safe_audio_player.h"

#include "app/audio/sound_effect_backend.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QTimer>

Q_LOGGING_CATEGORY(lcAudio, "halvex.audio")

namespace halvex::app {

// Has to be owned by a shared_ptr, since weak_from_this is how the callbacks find their way back.
// No lock guards the fields: everything runs on the UI thread.
struct SafeAudioPlayer::Core : std::enable_shared_from_this<Core> {
    std::unique_ptr<AudioPlayerBackend> backend;
    AudioPlayerDependencies deps;
    // Empty until the last load step has subscribed. Disposal empties it again and goes straight
    // to the stop when there was none.
    std::optional<int> subscription;
    std::function<void()> onComplete;
    // Set at the start of disposal and not cleared again. The backend reports its own disposed
    // state only once it is released, so this flag covers the time between.
    bool disposed = false;
    // Kept until the instance goes: a Qt timer must not be deleted from its
    // own time-out. At most a handful per instance.
    std::vector<std::unique_ptr<OneShotTimer>> timers;

    void log(const QString& line) const { deps.log(line); }

    // Runs `body`; anything it throws is printed after `prefix`.
    template <typename Body>
    bool guarded(const QString& prefix, Body&& body) {
        try {
            body();
            return true;
        } catch (const std::exception& error) {
            log(prefix + QString::fromUtf8(error.what()));
        } catch (...) {
            log(prefix + QStringLiteral("unknown error"));
        }
        // False means that the body itself threw; an error that arrives later through an answer
        // does not show here.
        return false;
    }

    // Answers of the backend that arrive after the instance is gone are dropped.
    AudioPlayerBackend::Done logFailure(QString prefix) {
        return [weak = weak_from_this(), prefix = std::move(prefix)](std::optional<QString> error) {
            if (auto self = weak.lock(); self && error) {
                self->log(prefix + *error);
            }
        };
    }

    void after(std::chrono::milliseconds delay, std::function<void(Core&)> then) {
        timers.push_back(deps.clock->createTimer());
        timers.back()->start(delay, [weak = weak_from_this(), then = std::move(then)] {
            // The lock holds the core for as long as `then` runs, so `then` may end the disposal
            // that was keeping it alive.
            if (auto self = weak.lock()) {
                then(*self);
            }
        });
    }

    // Starts `step` and goes on with `next` when it answers or after `timeout`,
    // whichever comes first; the other is ignored. A time-out does not cancel
    // the step, it only stops waiting for it.
    void bounded(std::chrono::milliseconds timeout, const QString& timeoutLine, const QString& errorPrefix,
                 const std::function<void(AudioPlayerBackend::Done)>& step, std::function<void(Core&)> next) {
        // One flag shared by the timer and the answer; whichever comes first sets it. With a limit
        // of 100 ms, an answer after 30 ms runs `next` and the timer's later call returns at the
        // flag, while an answer after 150 ms finds `next` already run.
        auto finished = std::make_shared<bool>(false);
        auto proceed = [weak = weak_from_this(), finished,
                        next = std::move(next)](std::optional<QString> line) {
            if (*finished) {
                return;
            }
            *finished = true;
            if (auto self = weak.lock()) {
                if (line) {
                    self->log(*line);
                }
                next(*self);
            }
        };
        timers.push_back(deps.clock->createTimer());
        // Stays good while later steps add timers: when the vector grows it moves the unique_ptrs,
        // not the timers they own.
        OneShotTimer* timer = timers.back().get();
        // Started before the step is called, so the limit is in place even for a step that answers
        // within the call.
        timer->start(timeout, [proceed, timeoutLine] { proceed(timeoutLine); });
        const bool called = guarded(errorPrefix, [&] {
            step([proceed, errorPrefix](std::optional<QString> error) {
                proceed(error ? std::optional<QString>(errorPrefix + *error) : std::nullopt);
            });
        });
        // The exception has been logged by now, so the sequence goes on without a second line. If
        // the step had answered before it threw, the flag turns this into nothing.
        if (!called) {
            proceed(std::nullopt);
        }
        // True here when the step answered within the call or threw. For a later answer the timer
        // is left to run out against the flag.
        if (*finished) {
            timer->stop();
        }
    }
};

namespace {

using Core = SafeAudioPlayer::Core;

// The instances between initialize and dispose, in the order they registered.
std::vector<std::shared_ptr<Core>>& registry() {
    static std::vector<std::shared_ptr<Core>> instances;
    return instances;
}

// Instances whose release steps are still running, kept alive until they end.
std::vector<std::shared_ptr<Core>>& disposing() {
    static std::vector<std::shared_ptr<Core>> instances;
    return instances;
}

bool isRegistered(const Core* core) {
    const auto& instances = registry();
    return std::any_of(instances.begin(), instances.end(), [core](const auto& c) { return c.get() == core; });
}

void unregister(const Core* core) {
    std::erase_if(registry(), [core](const auto& c) { return c.get() == core; });
}

// Ends one disposal: the strong reference leaves the disposing list first, then `done` runs.
void finishDisposal(Core& core, const SafeAudioPlayer::Done& done) {
    auto& pending = disposing();
    const auto it =
        std::find_if(pending.begin(), pending.end(), [&core](const auto& c) { return c.get() == &core; });
    if (it != pending.end()) {
        // Dropped at the next turn of the event loop, not inside the timer
        // callback that got here.
        auto keep = std::move(*it);
        pending.erase(it);
        if (auto* app = QCoreApplication::instance()) {
            QTimer::singleShot(0, app, [keep] {});
        }
    }
    if (done) {
        done();
    }
}

// The last release step. An error or a time-out leads to finishDisposal as well, so a failing
// driver cannot hold back `done`. The step may capture the core by reference because bounded calls
// it before returning; what runs later gets its core from a lock.
void releasePlayer(Core& core, SafeAudioPlayer::Done done) {
    core.bounded(
        SafeAudioPlayer::kReleaseTimeout, QStringLiteral("Player dispose timeout"),
        QStringLiteral("Error disposing player: "),
        [&core](AudioPlayerBackend::Done answer) { core.backend->release(std::move(answer)); },
        [done](Core& self) { finishDisposal(self, done); });
}

void stopPlayer(Core& core, SafeAudioPlayer::Done done) {
    const auto settleThenRelease = [done](Core& self) {
        self.after(SafeAudioPlayer::kSettleDelay, [done](Core& settled) { releasePlayer(settled, done); });
    };
    // A player already released is not asked to stop, but still takes the settling wait and the
    // release, so `done` arrives by the same path.
    if (core.backend->state() == AudioPlayerState::disposed) {
        settleThenRelease(core);
        return;
    }
    core.bounded(
        SafeAudioPlayer::kStopTimeout, QStringLiteral("Player stop timeout"),
        QStringLiteral("Error stopping player during dispose: "),
        [&core](AudioPlayerBackend::Done answer) { core.backend->stop(std::move(answer)); },
        settleThenRelease);
}

// When every step hangs, `done` comes after 100 ms for the cancel, 100 for the stop, 10 to settle
// and 200 for the release, 410 ms in all; without a subscription the first 100 fall away.
void disposeCore(const std::shared_ptr<Core>& core, SafeAudioPlayer::Done done) {
    // First of all, so that every other call and pending callback does nothing.
    core->disposed = true;
    unregister(core.get());
    // Entered before the first step, because the owner may let go from here on and the pending
    // callbacks hold the core weakly.
    disposing().push_back(core);

    const bool started = core->guarded(QStringLiteral("Error disposing SafeAudioPlayer: "), [&] {
        // Taken out before the cancel call, so the same id cannot be cancelled twice.
        const auto subscription = std::exchange(core->subscription, std::nullopt);
        if (!subscription) {
            stopPlayer(*core, done);
            return;
        }
        core->bounded(
            SafeAudioPlayer::kCancelTimeout, QStringLiteral("State subscription cancel timeout"),
            QStringLiteral("Error canceling state subscription: "),
            [&core, id = *subscription](AudioPlayerBackend::Done answer) {
                core->backend->cancelSubscription(id, std::move(answer));
            },
            [done](Core& self) { stopPlayer(self, done); });
    });
    // Reached when something outside the guarded steps threw, such as the backend's state().
    // Without this the core would stay in the disposing list and `done` would not run.
    if (!started) {
        finishDisposal(*core, done);
    }
}

void listenForCompletion(Core& core) {
    core.subscription = core.backend->subscribe([weak = core.weak_from_this()](AudioPlayerState state) {
        auto self = weak.lock();
        if (!self || self->disposed || state != AudioPlayerState::completed || !isRegistered(self.get())) {
            return;
        }
        // A dispose can fall between the end of the sound and the next frame, so the conditions
        // are tested again after it. The callback is also read only then, so the one set last is
        // the one that runs.
        self->deps.frames->afterNextFrame([weak] {
            auto after = weak.lock();
            if (!after || after->disposed || !isRegistered(after.get()) || !after->onComplete) {
                return;
            }
            after->guarded(QStringLiteral("Error in audio completion: "), [&] { after->onComplete(); });
        });
    });
}

} // namespace

SafeAudioPlayer::SafeAudioPlayer()
    : SafeAudioPlayer(std::make_unique<SoundEffectBackend>()) {}

SafeAudioPlayer::SafeAudioPlayer(std::unique_ptr<AudioPlayerBackend> backend,
                                 AudioPlayerDependencies dependencies)
    : core_(std::make_shared<Core>()) {
    core_->backend = std::move(backend);
    core_->deps = std::move(dependencies);
    // Gaps are filled once here, so the rest of the code calls clock, frames and log without
    // testing them.
    if (!core_->deps.clock) {
        core_->deps.clock = systemLiveClock();
    }
    if (!core_->deps.frames) {
        core_->deps.frames = windowFrameNotifier();
    }
    if (!core_->deps.log) {
        core_->deps.log = [](const QString& line) { qCInfo(lcAudio).noquote() << line; };
    }
}

SafeAudioPlayer::~SafeAudioPlayer() {
    if (!core_->disposed) {
        // The core outlives this object: disposeCore puts it in the disposing list before the
        // member reference goes.
        disposeCore(core_, {});
    }
}

void SafeAudioPlayer::initialize(const QString& assetPath, std::function<void()> onComplete) {
    // Registered before anything loads, so disposeAllActive also reaches a sound whose load has
    // not begun. A repeated call keeps the single entry.
    if (!isRegistered(core_.get())) {
        registry().push_back(core_);
    }
    core_->onComplete = std::move(onComplete);

    core_->after(std::chrono::milliseconds(0), [assetPath](Core& core) {
        // Each step checks again: a dispose during a step leaves the player
        // without the later ones.
        const QString prefix = QStringLiteral("Error initializing SafeAudioPlayer: ");
        // Wraps the answer to one load step: an error is logged and ends the chain, a disposed
        // core ends it silently, and otherwise `then` starts the next step under the same guard.
        const auto unlessDisposed = [prefix](std::weak_ptr<Core> weak, std::function<void(Core&)> then) {
            return [weak = std::move(weak), prefix, then = std::move(then)](std::optional<QString> error) {
                auto self = weak.lock();
                if (!self) {
                    return;
                }
                if (error) {
                    self->log(prefix + *error);
                    return;
                }
                if (!self->disposed) {
                    self->guarded(prefix, [&] { then(*self); });
                }
            };
        };
        if (core.disposed) {
            return;
        }
        const auto weak = core.weak_from_this();
        core.guarded(prefix, [&] {
            // The order is source, release mode, low latency, then listening. A play that ends
            // before that last step, or after a step that failed, runs no completion callback.
            core.backend->setSource(assetPath, unlessDisposed(weak, [unlessDisposed, weak](Core& loaded) {
                                        loaded.backend->setReleaseModeKeep(
                                            unlessDisposed(weak, [unlessDisposed, weak](Core& kept) {
                                                kept.backend->setLowLatencyMode(unlessDisposed(
                                                    weak, [](Core& ready) { listenForCompletion(ready); }));
                                            }));
                                    }));
        });
    });
}

void SafeAudioPlayer::play() {
    const auto state = core_->backend->state();
    // A sound that is already playing is left to run on, so a repeated call does not restart it.
    if (core_->disposed || !isRegistered(core_.get()) || state == AudioPlayerState::playing ||
        state == AudioPlayerState::disposed) {
        return;
    }
    const QString prefix = QStringLiteral("Error playing audio: ");
    core_->guarded(prefix, [&] { core_->backend->resume(core_->logFailure(prefix)); });
}

void SafeAudioPlayer::pause() {
    if (isDisposed() || !isRegistered(core_.get()) || core_->backend->state() != AudioPlayerState::playing) {
        return;
    }
    const QString prefix = QStringLiteral("Error pausing audio: ");
    core_->guarded(prefix, [&] { core_->backend->pause(core_->logFailure(prefix)); });
}

void SafeAudioPlayer::stop() {
    // Unlike pause, this does not ask for a playing sound, so it also ends a paused one.
    if (core_->disposed || core_->backend->state() == AudioPlayerState::disposed ||
        !isRegistered(core_.get())) {
        return;
    }
    const QString prefix = QStringLiteral("Error stopping audio: ");
    core_->guarded(prefix, [&] { core_->backend->stop(core_->logFailure(prefix)); });
}

bool SafeAudioPlayer::isPlaying() const {
    // The core keeps its backend after disposal, so the state can still be read then.
    return core_->backend->state() == AudioPlayerState::playing;
}

bool SafeAudioPlayer::isPaused() const {
    return core_->backend->state() == AudioPlayerState::paused;
}

bool SafeAudioPlayer::isDisposed() const {
    return core_->disposed || core_->backend->state() == AudioPlayerState::disposed;
}

void SafeAudioPlayer::dispose(Done done) {
    disposeCore(core_, std::move(done));
}

void SafeAudioPlayer::disposeAllActive(Done done) {
    // A copy, because disposeCore removes each core from the registry while the loop runs.
    const auto instances = registry();
    if (instances.empty()) {
        if (done) {
            done();
        }
        return;
    }
    // Shared by the callbacks as a countdown: with three instances the first two leave 2 and 1,
    // and the third reaches 0 and calls `done`.
    auto remaining = std::make_shared<std::size_t>(instances.size());
    for (const auto& core : instances) {
        disposeCore(core, [remaining, done] {
            if (--*remaining == 0 && done) {
                done();
            }
        });
    }
}

} // namespace halvex::app
