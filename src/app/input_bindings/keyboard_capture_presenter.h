#pragma once

// The key combination capture dialog's logic: any number of held modifier
// keys and one other key, shown while typed ("Ctrl + Shift + R", the arrows
// as "↑ ↓ ← →"), handed back once the key has been held for 200 ms, or on
// Confirm after a quicker tap.
//
// The dialog's page gives it the key events of its own focused item only;
// nothing else reaches it, and nothing of what it is given is kept after it
// closes. Key repeats are ignored. A non-modifier key-down locks the key with
// the modifiers held then and starts the 200 ms settle; any key-up cancels
// the settle; a later key-down replaces the locked combination.
//
// Main thread only.

#include "app/live/live_clock.h"
#include "model/crash_reporter.h"
#include "model/input_binding.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QObject>
#include <QString>

namespace halvex::app {

class KeyboardCapturePresenter : public QObject {
    Q_OBJECT
    // The combination shown; empty while waiting for input (the page shows
    // "Waiting for input..." then).
    Q_PROPERTY(QString combination READ combination NOTIFY changed)
    Q_PROPERTY(bool canConfirm READ canConfirm NOTIFY changed)

public:
    static constexpr std::chrono::milliseconds kSettle{200};

    // The Qt key and the modifiers as they were pressed.
    using Captured = std::function<void(int key, std::vector<model::ModifierKey> modifiers)>;

    struct Dependencies {
        std::shared_ptr<LiveClock> clock;               // required
        std::shared_ptr<model::CrashReporter> reporter; // required
        Captured onCaptured;                            // required
        std::function<void()> onCancelled;              // required
    };

    explicit KeyboardCapturePresenter(Dependencies dependencies, QObject* parent = nullptr);
    ~KeyboardCapturePresenter() override;

    QString combination() const { return combination_; }
    bool canConfirm() const { return capturedKey_.has_value(); }

    // The key events of the dialog's focused item (Qt::Key values).
    Q_INVOKABLE void keyPressed(int key, bool autoRepeat);
    Q_INVOKABLE void keyReleased(int key, bool autoRepeat);
    Q_INVOKABLE void confirm();
    Q_INVOKABLE void cancel();
    // The dialog closes: the settle stops, nothing more is handed back.
    void close();

signals:
    void changed();

private:
    void updateDisplay();
    void handBack(int key, std::vector<model::ModifierKey> modifiers);

    Dependencies deps_;
    std::unique_ptr<OneShotTimer> settle_;
    std::optional<int> capturedKey_;
    std::vector<model::ModifierKey> heldModifiers_;
    std::optional<int> lockedKey_;
    std::vector<model::ModifierKey> lockedModifiers_;
    QString combination_;
    bool confirmable_ = false;
    bool closed_ = false;
};

} // namespace halvex::app
