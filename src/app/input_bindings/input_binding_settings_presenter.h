#pragma once

// The input binding settings page's logic, over the main window's input
// binding manager: the master switch ("hotkeysEnabled", stored at once and
// applied to the manager), three sections (keyboard, gamepad, wheel) of one
// row per action, and the capture of a row's input.
//
// A capture pauses the manager and runs until an input is captured, the
// dialog is cancelled, or a time-out: 30 s for any capture, 15 s once a wheel
// listens; a wheel capture that lists no device within 8 s ends with the
// no-device error. A keyboard row opens the key combination dialog
// (keyCapture); a gamepad row reads the first pad's 14 buttons, or listens
// to the wheels when no pad is connected (its result is a wheel binding
// then, and the gamepad row stays as it was); a wheel row listens to the
// wheels. The manager resumes 300 ms after the capture has ended, while the
// switch is on; a page closed during a capture, or before that resume, ends
// the capture and resumes the manager at once when the switch is on.
//
// A captured input replaces the row's binding, or is added; an input bound
// to another action already is refused, and the page says which action has
// it. Deleting a row's binding and restoring the defaults ask first, and
// work whatever the switch says. Every outcome is a snackbar at the top of
// the window, its bar's colour the kind: accent for the confirmations, grey
// for "Hotkeys Disabled", red for errors and the 30 s time-out, amber for
// the 15 s one.
//
// Main thread only.

#include "app/input/input_binding_manager.h"
#include "app/input/pad_poller.h"
#include "app/input_bindings/keyboard_capture_presenter.h"
#include "app/live/live_clock.h"
#include "app/navigation/snackbar_host.h"
#include "input/input_binding_list.h"
#include "model/crash_reporter.h"
#include "model/input_binding.h"
#include "model/shared_preferences.h"
#include "model/text_lookup.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QObject>
#include <QVariantList>
#include <QVariantMap>

namespace halvex::app {

class InputBindingSettingsPresenter : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool hotkeysEnabled READ hotkeysEnabled NOTIFY hotkeysEnabledChanged)
    // [{inputType, titleKey, rows: [{action, inputType, titleKey,
    //   descriptionKey, assigned, assignment, capturing}]}], keyboard,
    // gamepad, wheel; the actions in their order.
    Q_PROPERTY(QVariantList sections READ sections NOTIFY sectionsChanged)
    Q_PROPERTY(bool capturing READ capturing NOTIFY sectionsChanged)
    // The key combination dialog while a keyboard capture runs; null else.
    Q_PROPERTY(QObject* keyCapture READ keyCapture NOTIFY keyCaptureChanged)
    // The open question: {kind: "delete", text} (the text names the action
    // and the input type) or {kind: "reset"}; empty when none is asked.
    Q_PROPERTY(QVariantMap question READ question NOTIFY questionChanged)

public:
    static constexpr std::chrono::seconds kCaptureTimeout{30};
    static constexpr std::chrono::seconds kWheelListening{15};
    static constexpr std::chrono::seconds kWheelStartLimit{8};
    static constexpr std::chrono::milliseconds kResumeDelay{300};
    static constexpr std::chrono::seconds kLongSnackbar{8};

    struct Dependencies {
        InputBindingManager* manager = nullptr;         // required
        model::SharedPreferences* settings = nullptr;   // required
        std::shared_ptr<LiveClock> clock;               // required
        std::shared_ptr<model::CrashReporter> reporter; // required
        // The window's snackbars; empty: none shown.
        std::function<void(Snackbar)> snackbar;
        model::TextLookup texts; // the bindings' texts; empty: the keys
    };

    explicit InputBindingSettingsPresenter(Dependencies dependencies, QObject* parent = nullptr);
    ~InputBindingSettingsPresenter() override;

    bool hotkeysEnabled() const { return hotkeysEnabled_; }
    QVariantList sections() const { return sections_; }
    bool capturing() const { return capturing_.has_value(); }
    QObject* keyCapture() const { return keyCapture_.get(); }
    QVariantMap question() const;

    // The master switch.
    Q_INVOKABLE void setHotkeysEnabled(bool enabled);
    // A row's edit button: captures its input while the stored switch is on.
    Q_INVOKABLE void edit(int action, int inputType);
    // A row's delete button, and the reset button: ask first.
    Q_INVOKABLE void askDelete(int action, int inputType);
    Q_INVOKABLE void askReset();
    Q_INVOKABLE void confirmQuestion();
    Q_INVOKABLE void dismissQuestion();

    // The page goes: a running capture ends and the manager resumes when
    // the switch is on.
    void close();

signals:
    void hotkeysEnabledChanged();
    void sectionsChanged();
    void keyCaptureChanged();
    void questionChanged();

private:
    struct Question {
        bool reset = false;
        model::OverlayAction action = model::OverlayAction::toggleOverlay;
        model::InputType inputType = model::InputType::keyboard;
        int position = -1;
    };

    void startCapture(model::InputBinding binding);
    void startKeyboardCapture();
    void startControllerCapture();
    void startWheelCapture();
    void onKeyboardCaptured(int key, const std::vector<model::ModifierKey>& modifiers);
    void onControllerButtonCaptured(model::GamepadButton button);
    void onWheelButtonCaptured(const std::string& wheelButton);
    void store(model::InputBinding binding);
    void cancelCapture(bool updateState = true);
    void closeKeyCapture();
    void showHotkeysDisabled();
    void showNoDevicesError();
    void show(Snackbar snackbar);
    // The first binding of the action and input type: its position.
    std::optional<int> positionOf(model::OverlayAction action, model::InputType type) const;
    void rebuild();

    Dependencies deps_;
    input::InputBindingList::Subscription bindingsChanged_;
    bool hotkeysEnabled_ = true;
    // The binding being captured.
    std::optional<model::InputBinding> capturing_;
    std::unique_ptr<KeyboardCapturePresenter> keyCapture_;
    // The dialog closed last, kept until the next one: it may still be on
    // the stack that closed it.
    std::unique_ptr<KeyboardCapturePresenter> retiredKeyCapture_;
    std::unique_ptr<PadPoller> captureReader_;
    std::unique_ptr<OneShotTimer> captureTimeout_;
    std::unique_ptr<OneShotTimer> wheelStartLimit_;
    std::unique_ptr<OneShotTimer> resumeTimer_;
    // Whether this page paused the manager and has not resumed it yet.
    bool pausedManager_ = false;
    // Each wheel start's number: a late answer of an earlier one counts no more.
    int wheelStart_ = 0;
    std::optional<Question> question_;
    QVariantList sections_;
    bool closed_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace halvex::app
