/*
 * Plays one sound through QSoundEffect and turns its signals into the answers and state changes
 * that the safe player waits for. A step answers within the call, except a source that is still
 * loading, which answers when its status leaves Loading. The steps set the state themselves, and
 * the end of a play is taken from the effect's own signal; both go through setState, which tells
 * the listeners. A separate notifier delays a callback until a Qt Quick window has shown a frame.
 */
#include "app/audio/sound_effect_backend.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QObject>
#include <QQuickWindow>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

namespace halvex::app {
namespace {

const QString kAssetRoot = QStringLiteral("qrc:/halvex/assets/");

class WindowFrameNotifier final : public FrameNotifier {
public:
    void afterNextFrame(std::function<void()> callback) override {
        QQuickWindow* window = nullptr;
        for (QWindow* candidate : QGuiApplication::topLevelWindows()) {
            if ((window = qobject_cast<QQuickWindow*>(candidate)) != nullptr) {
                break;
            }
        }
        if (window == nullptr) {
            QTimer::singleShot(0, QCoreApplication::instance(), std::move(callback));
            return;
        }
        // frameSwapped comes from the render thread; the callback runs on this one.
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = QObject::connect(
            window, &QQuickWindow::frameSwapped, QCoreApplication::instance(),
            [connection, callback = std::move(callback)] {
                // Disconnected before the callback runs, so a callback that asks for another frame
                // starts with a connection of its own.
                QObject::disconnect(*connection);
                callback();
            },
            Qt::QueuedConnection);
    }
};

} // namespace

std::shared_ptr<FrameNotifier> windowFrameNotifier() {
    static const auto notifier = std::make_shared<WindowFrameNotifier>();
    return notifier;
}

SoundEffectBackend::SoundEffectBackend()
    : effect_(std::make_unique<QSoundEffect>()) {
    QObject::connect(effect_.get(), &QSoundEffect::playingChanged, effect_.get(), [this] {
        // pause and stop change the state before they stop the effect, so the signal they cause
        // finds no `playing` and is not taken for a completed play. The null test covers a signal
        // sent while release destroys the effect.
        if (effect_ && !effect_->isPlaying() && state_ == AudioPlayerState::playing) {
            setState(AudioPlayerState::completed);
        }
    });
}

SoundEffectBackend::~SoundEffectBackend() = default;

void SoundEffectBackend::setSource(const QString& assetPath, Done done) {
    if (!effect_) {
        done(QStringLiteral("player released"));
        return;
    }
    // "sounds/shift_sound.wav" becomes "qrc:/halvex/assets/sounds/shift_sound.wav".
    effect_->setSource(QUrl(kAssetRoot + assetPath));
    const auto answer = [this, done] {
        if (effect_->status() == QSoundEffect::Error) {
            done(QStringLiteral("cannot load ") + effect_->source().toString());
        } else {
            done(std::nullopt);
        }
    };
    // A source that is settled at once may send no further status change, so it is answered here
    // rather than waited for.
    if (effect_->status() != QSoundEffect::Loading) {
        answer();
        return;
    }
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(effect_.get(), &QSoundEffect::statusChanged, effect_.get(),
                                   [this, connection, answer] {
                                       // The effect is the connection's context: if it is released
                                       // while loading, the connection goes with it and this step
                                       // stays unanswered.
                                       if (effect_->status() != QSoundEffect::Loading) {
                                           QObject::disconnect(*connection);
                                           answer();
                                       }
                                   });
}

void SoundEffectBackend::setReleaseModeKeep(Done done) {
    done(std::nullopt);
}

void SoundEffectBackend::setLowLatencyMode(Done done) {
    done(std::nullopt);
}

void SoundEffectBackend::resume(Done done) {
    if (!effect_) {
        done(QStringLiteral("player released"));
        return;
    }
    effect_->play();
    setState(AudioPlayerState::playing);
    done(std::nullopt);
}

void SoundEffectBackend::pause(Done done) {
    if (!effect_) {
        done(QStringLiteral("player released"));
        return;
    }
    setState(AudioPlayerState::paused);
    effect_->stop();
    done(std::nullopt);
}

void SoundEffectBackend::stop(Done done) {
    if (!effect_) {
        done(QStringLiteral("player released"));
        return;
    }
    setState(AudioPlayerState::stopped);
    effect_->stop();
    done(std::nullopt);
}

void SoundEffectBackend::release(Done done) {
    // The effect goes before the listeners hear of it, so a step they call in response finds none
    // and answers "player released".
    effect_.reset();
    setState(AudioPlayerState::disposed);
    done(std::nullopt);
}

int SoundEffectBackend::subscribe(StateListener listener) {
    const int id = nextSubscription_++;
    listeners_.emplace(id, std::move(listener));
    return id;
}

void SoundEffectBackend::cancelSubscription(int subscription, Done done) {
    listeners_.erase(subscription);
    done(std::nullopt);
}

void SoundEffectBackend::setState(AudioPlayerState state) {
    if (state == state_) {
        return;
    }
    // Stored before the listeners run, so one that asks for the state reads the new value.
    state_ = state;
    // A listener may cancel its subscription while it runs.
    const auto listeners = listeners_;
    for (const auto& [id, listener] : listeners) {
        // The copy may still hold a listener that an earlier one has just cancelled; this test
        // skips it.
        if (listeners_.contains(id)) {
            listener(state);
        }
    }
}

} // namespace halvex::app
