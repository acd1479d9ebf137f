/*
 * Turns a page's clicks into changes of the manager's bindings. edit() starts a capture, one of
 * three readers (key dialog, pad poller, wheels) passes its input to an on...Captured method, and
 * store() writes it. cancelCapture() is the common end, whether the input was stored or refused,
 * the user cancelled or the time ran out. rebuild() then derives the rows again from the manager's
 * list and capturing_. The manager stays paused a little longer than capturing_ is set, so
 * pausedManager_ tracks that on its own. Answers that come late are held back by alive_, closed_
 * and wheelStart_.
 */
#include "app/input_bindings/input_binding_settings_presenter.h"

#include "app/input/qt_keys.h"
#include "model/required.h"

#include <algorithm>
#include <utility>

namespace halvex::app {

namespace {

using model::GamepadButton;
using model::InputBinding;
using model::InputType;
using model::OverlayAction;

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

InputBindingSettingsPresenter::InputBindingSettingsPresenter(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , deps_(std::move(dependencies)) {
    // Checked before anything else, since the clock, the settings and the manager are used further
    // down in this constructor without a null check.
    model::required(deps_.manager, "InputBindingSettingsPresenter", "the input binding manager");
    model::required(deps_.settings, "InputBindingSettingsPresenter", "the settings store");
    model::required(deps_.clock, "InputBindingSettingsPresenter", "the clock");
    model::required(deps_.reporter, "InputBindingSettingsPresenter", "the crash reporter");
    // With a lookup in place, the methods below can call deps_.texts without asking whether it is
    // empty.
    if (!deps_.texts) {
        deps_.texts = model::keyAsText();
    }
    captureTimeout_ = deps_.clock->createTimer();
    wheelStartLimit_ = deps_.clock->createTimer();
    resumeTimer_ = deps_.clock->createTimer();
    hotkeysEnabled_ = deps_.settings->hotkeysEnabled();
    // A change of the list leads back to rebuild(), which is why confirmQuestion() does not
    // refresh the rows itself.
    bindingsChanged_ = deps_.manager->onBindingsChanged([this](input::BindingListChange) { rebuild(); });
    rebuild();
}

// close() comes first, as it hands the manager back while the members still exist. Late callbacks
// hold alive_ weakly and test the value as well as the pointer, because a lock taken further up
// the stack could keep the bool itself alive.
InputBindingSettingsPresenter::~InputBindingSettingsPresenter() {
    close();
    *alive_ = false;
}

// An empty map stands for no open question. A reset carries its kind alone; a delete resolves the
// action's and the input type's names first and sets both into the text.
QVariantMap InputBindingSettingsPresenter::question() const {
    if (!question_) {
        return {};
    }
    if (question_->reset) {
        return {{QStringLiteral("kind"), QStringLiteral("reset")}};
    }
    const std::string action = model::displayName(question_->action, deps_.texts);
    const std::string type = model::displayName(question_->inputType, deps_.texts);
    return {{QStringLiteral("kind"), QStringLiteral("delete")},
            {QStringLiteral("text"), qs(deps_.texts("inputBindingSettingsDeleteBindingContent",
                                                    {{"actionName", action}, {"inputTypeName", type}}))}};
}

void InputBindingSettingsPresenter::setHotkeysEnabled(bool enabled) {
    if (closed_) {
        return;
    }
    // The setting is written before the signal and before the manager is told, so whoever reads
    // the store in answer to either finds the new value. Only the signal depends on a change; the
    // store and the manager get the value each time.
    deps_.settings->setHotkeysEnabled(enabled);
    if (enabled != hotkeysEnabled_) {
        hotkeysEnabled_ = enabled;
        emit hotkeysEnabledChanged();
    }
    deps_.manager->applyHotkeysSettingChanged(enabled);
}

// The two numbers are the enum values rebuild() put into the row. A running capture blocks a
// second one, so one row at most is being captured. An assigned row starts from its present
// binding; an unassigned one from a fresh binding that carries just the action and the type.
void InputBindingSettingsPresenter::edit(int action, int inputType) {
    if (closed_ || capturing_) {
        return;
    }
    // The stored switch, not the page's copy: the overlay may not follow a
    // copy that was never stored.
    if (!deps_.settings->hotkeysEnabled()) {
        showHotkeysDisabled();
        return;
    }
    const auto overlayAction = static_cast<OverlayAction>(action);
    const auto type = static_cast<InputType>(inputType);
    InputBinding binding;
    binding.action = overlayAction;
    binding.inputType = type;
    if (const auto position = positionOf(overlayAction, type)) {
        binding = deps_.manager->bindings()[static_cast<std::size_t>(*position)];
    }
    startCapture(std::move(binding));
}

void InputBindingSettingsPresenter::startCapture(InputBinding binding) {
    if (!deps_.settings->hotkeysEnabled()) {
        showHotkeysDisabled();
        return;
    }
    deps_.manager->pauseCapture();
    pausedManager_ = true;
    // A new capture can start within the 300 ms after the last one ended. The pending resume would
    // then wake the manager in the middle of this capture.
    resumeTimer_->stop();
    capturing_ = std::move(binding);
    // Marks the row as capturing. The capturing property shares sectionsChanged, so this also
    // tells the page about it.
    rebuild();
    // Covers the whole capture, including the wait for native input and for a wheel to answer;
    // cancelCapture() stops it when the capture ends sooner.
    captureTimeout_->start(kCaptureTimeout, [this] {
        cancelCapture();
        show({.titleKey = "inputBindingSettingsCaptureTimeoutTitle",
              .messageKey = "inputBindingSettingsCaptureTimeoutMessage",
              .tone = Snackbar::Tone::error});
    });
    if (capturing_->inputType == InputType::keyboard) {
        startKeyboardCapture();
        return;
    }
    // The answer's text is not looked at: pads and wheels are tried whatever it says. By then the
    // presenter, the page or the capture may be gone, so all three are tested before
    // startControllerCapture() reads capturing_.
    deps_.manager->enableNativeInputCaptureOnDemand(
        [this, alive = std::weak_ptr<bool>(alive_)](const std::optional<std::string>&) {
            if (const auto live = alive.lock(); live && *live && capturing_ && !closed_) {
                startControllerCapture();
            }
        });
}

void InputBindingSettingsPresenter::startKeyboardCapture() {
    keyCapture_ = std::make_unique<KeyboardCapturePresenter>(KeyboardCapturePresenter::Dependencies{
        .clock = deps_.clock,
        .reporter = deps_.reporter,
        .onCaptured =
            [this](int key, std::vector<model::ModifierKey> modifiers) {
                onKeyboardCaptured(key, modifiers);
            },
        .onCancelled = [this] { cancelCapture(); },
    });
    emit keyCaptureChanged();
}

// Chooses between the first pad and the wheels. It needs capturing_ to be set. A failure to list
// the pads is reported and then counts as no pad, so a gamepad row goes on with the wheels instead
// of ending.
void InputBindingSettingsPresenter::startControllerCapture() {
    std::vector<platform::ControllerId> pads;
    try {
        pads = deps_.manager->pads().connectedPads();
    } catch (...) {
        deps_.reporter->captureException(std::current_exception(),
                                         model::CrashContext{"inputBindings", {{"step", "capturePads"}}});
    }
    if (pads.empty() || capturing_->inputType != InputType::gamepad) {
        startWheelCapture();
        return;
    }
    try {
        platform::PadReader::PressHandlers presses;
        // Each button of the enum gets a handler holding its own copy of the value, so the handler
        // alone tells which button was pressed.
        for (std::size_t i = 0; i < model::enumCount<GamepadButton>(); ++i) {
            const auto button = static_cast<GamepadButton>(i);
            presses[button] = [this, button] { onControllerButtonCaptured(button); };
        }
        captureReader_ = std::make_unique<PadPoller>(deps_.clock, deps_.manager->pads().openPad(pads.front()),
                                                     deps_.reporter);
        captureReader_->setHandlers(std::move(presses), [](const std::vector<GamepadButton>&) {});
        captureReader_->start();
    } catch (...) {
        deps_.reporter->captureException(std::current_exception(),
                                         model::CrashContext{"inputBindings", {{"step", "capturePad"}}});
        // Unlike a failed listing, a pad that cannot be opened or started ends the capture; the
        // wheels are not tried in its place.
        showNoDevicesError();
        cancelCapture();
    }
}

// Each start takes a number, and the first of answer, time limit or exception raises it, so that
// the others no longer match. Say this start is 1: if cancelCapture() raises the counter to 2, an
// answer for 1 is dropped, and the next start takes 3.
void InputBindingSettingsPresenter::startWheelCapture() {
    const int start = ++wheelStart_;
    // Armed before startCapture(), so that an answer given during that very call finds the limit
    // running and can stop it.
    wheelStartLimit_->start(kWheelStartLimit, [this, start] {
        if (start == wheelStart_) {
            ++wheelStart_; // a late answer counts no more
            showNoDevicesError();
            cancelCapture();
        }
    });
    const auto alive = std::weak_ptr<bool>(alive_);
    try {
        deps_.manager->wheels().startCapture(
            [this, alive](const std::string& wheelButton) {
                if (const auto live = alive.lock(); live && *live && capturing_) {
                    onWheelButtonCaptured(wheelButton);
                }
            },
            [this, alive, start](bool listening) {
                const auto live = alive.lock();
                if (!live || !*live || start != wheelStart_) {
                    return;
                }
                // The answer has been used: a second one for the same start would find another
                // number and return.
                ++wheelStart_;
                wheelStartLimit_->stop();
                if (listening && !closed_) {
                    // This is the timer that startCapture() set to 30 s, started anew with 15 s. A
                    // wheel that begins to listen after 3 s thus ends the capture at about 18 s,
                    // with the amber message instead of the red one.
                    captureTimeout_->start(kWheelListening, [this] {
                        cancelCapture();
                        show({.titleKey = "inputBindingSettingsCaptureTimeoutTitle",
                              .messageKey = "inputBindingSettingsCaptureTimeoutMessage2",
                              .tone = Snackbar::Tone::warning});
                    });
                    return;
                }
                showNoDevicesError();
                cancelCapture();
            });
    } catch (...) {
        deps_.reporter->captureException(std::current_exception(),
                                         model::CrashContext{"inputBindings", {{"step", "captureWheel"}}});
        // Retires the start before the error is shown, so an answer still under way for it cannot
        // report the missing device a second time.
        ++wheelStart_;
        wheelStartLimit_->stop();
        showNoDevicesError();
        cancelCapture();
    }
}

// The stored switch is read again because it may have been turned off since the capture began; the
// input is then dropped. The binding gets the stored name, not the dialog's label: the up arrow is
// kept as "Arrow Up" although the dialog shows "↑".
void InputBindingSettingsPresenter::onKeyboardCaptured(int key,
                                                       const std::vector<model::ModifierKey>& modifiers) {
    if (!capturing_ || !deps_.settings->hotkeysEnabled()) {
        return;
    }
    store(InputBinding::keyboard(capturing_->action, storedKeyName(key), modifiers));
}

void InputBindingSettingsPresenter::onControllerButtonCaptured(GamepadButton button) {
    if (!capturing_ || !deps_.settings->hotkeysEnabled()) {
        return;
    }
    store(InputBinding::controller(capturing_->action, button));
}

void InputBindingSettingsPresenter::onWheelButtonCaptured(const std::string& wheelButton) {
    if (!capturing_ || !deps_.settings->hotkeysEnabled()) {
        return;
    }
    // The binding is of the wheel type even when a gamepad row started the capture, so store()
    // looks up the action's wheel binding and leaves the gamepad one alone.
    store(InputBinding::wheel(capturing_->action, wheelButton));
}

// Replaces the binding with the same action and input type, or adds one when there is none, then
// tells the outcome and ends the capture. The lookup uses the new binding's own type, which need
// not be that of the row being captured.
void InputBindingSettingsPresenter::store(InputBinding binding) {
    if (binding.modifiers) {
        binding.modifiers = input::inStoredOrder(*binding.modifiers); // as the list keeps them
    }
    const std::string shown = binding.displayText(deps_.texts);
    bool stored = true;
    if (const auto position = positionOf(binding.action, binding.inputType)) {
        deps_.manager->updateBinding(*position, binding);
    } else {
        stored = deps_.manager->addBinding(binding);
    }
    if (stored) {
        show({.titleKey = "inputBindingSettingsBindingUpdatedTitle",
              .messageKey = "inputBindingSettingsBindingUpdatedMessage",
              .messageParams = {{"bindingName", shown}},
              .tone = Snackbar::Tone::accent});
    } else {
        // addBinding() refused, so the list is searched for the binding that has this input, to
        // name its action in the message. Without a match the name stays empty.
        const auto& bindings = deps_.manager->bindings();
        const auto holder = std::ranges::find_if(
            bindings, [&](const InputBinding& bound) { return input::sameInput(bound, binding); });
        const std::string action =
            holder != bindings.end() ? model::displayName(holder->action, deps_.texts) : std::string();
        show({.titleKey = "inputBindingSettingsAlreadyAssignedTitle",
              .messageKey = "inputBindingSettingsAlreadyAssignedMessage",
              .messageParams = {{"bindingName", shown}, {"actionName", action}},
              .tone = Snackbar::Tone::error});
    }
    cancelCapture();
}

// Stops the timers and readers, then ends in one of two ways. With updateState the rest waits for
// the wheels to report that they stopped, and the manager resumes after a delay. Without it, as
// close() calls it, all is done before returning, since nothing may be left to a later callback.
void InputBindingSettingsPresenter::cancelCapture(bool updateState) {
    captureTimeout_->stop();
    wheelStartLimit_->stop();
    // Makes the answer of a wheel start still under way count as late, even if another capture has
    // begun by then.
    ++wheelStart_;
    if (captureReader_) {
        captureReader_->stop();
        captureReader_.reset();
    }
    closeKeyCapture();
    if (!updateState) {
        // The page goes: the manager must not stay paused behind it.
        resumeTimer_->stop();
        capturing_.reset();
        deps_.manager->wheels().stopCapture();
        // Taking the flag and clearing it in one step lets the manager resume once per pause. The
        // flag is cleared even when the switch is off, and then the manager is not resumed from
        // here.
        if (std::exchange(pausedManager_, false) && deps_.settings->hotkeysEnabled()) {
            deps_.manager->resumeCapture();
        }
        return;
    }
    deps_.manager->wheels().stopCapture([this, alive = std::weak_ptr<bool>(alive_)] {
        const auto live = alive.lock();
        if (!live || !*live || closed_) {
            return;
        }
        resumeTimer_->start(kResumeDelay, [this] {
            if (std::exchange(pausedManager_, false) && deps_.settings->hotkeysEnabled()) {
                deps_.manager->resumeCapture();
            }
        });
        // Emptied here and not earlier, so edit() refuses a new capture until the wheels have
        // stopped; the rebuild then takes the mark off the row.
        capturing_.reset();
        rebuild();
    });
}

void InputBindingSettingsPresenter::closeKeyCapture() {
    if (!keyCapture_) {
        return;
    }
    // It may be handing back right now: it goes with this presenter, or
    // with the next dialog.
    keyCapture_->close();
    // The move destroys the dialog retired before this one and leaves keyCapture_ null, so the
    // page reads null when the signal arrives.
    retiredKeyCapture_ = std::move(keyCapture_);
    emit keyCaptureChanged();
}

void InputBindingSettingsPresenter::askDelete(int action, int inputType) {
    const auto overlayAction = static_cast<OverlayAction>(action);
    const auto type = static_cast<InputType>(inputType);
    const auto position = positionOf(overlayAction, type);
    if (closed_ || !position) {
        return;
    }
    question_ = Question{.reset = false, .action = overlayAction, .inputType = type, .position = *position};
    emit questionChanged();
}

void InputBindingSettingsPresenter::askReset() {
    if (closed_) {
        return;
    }
    question_ = Question{.reset = true};
    emit questionChanged();
}

void InputBindingSettingsPresenter::confirmQuestion() {
    // Taken out before anything is done, so a second confirm, or one called from a slot of the
    // signal below, finds no question and does nothing.
    const auto asked = std::exchange(question_, std::nullopt);
    if (!asked || closed_) {
        return;
    }
    emit questionChanged();
    if (asked->reset) {
        deps_.manager->resetToDefaults();
        show({.titleKey = "inputBindingSettingsSettingsRestoredTitle",
              .messageKey = "inputBindingSettingsSettingsRestoredMessage",
              .tone = Snackbar::Tone::accent});
        return;
    }
    deps_.manager->removeBinding(asked->position);
    show({.titleKey = "inputBindingSettingsBindingDeletedTitle",
          .messageKey = "inputBindingSettingsBindingDeletedMessage",
          .duration = kLongSnackbar,
          .tone = Snackbar::Tone::accent});
}

void InputBindingSettingsPresenter::dismissQuestion() {
    if (question_) {
        question_.reset();
        emit questionChanged();
    }
}

// Can be called repeatedly; the destructor calls it too. pausedManager_ is tested beside
// capturing_ for the 300 ms in which the capture is over but the manager still waits: without it,
// stopping the resume timer would leave the manager paused.
void InputBindingSettingsPresenter::close() {
    if (closed_) {
        return;
    }
    if (capturing_ || pausedManager_) {
        cancelCapture(false);
    }
    closed_ = true;
    question_.reset();
    resumeTimer_->stop();
    // Gives up the subscription, so later changes of the list no longer rebuild the rows of a
    // closed page.
    bindingsChanged_ = {};
}

void InputBindingSettingsPresenter::showHotkeysDisabled() {
    show({.titleKey = "inputBindingSettingsHotkeysDisabledTitle",
          .messageKey = "inputBindingSettingsHotkeysDisabledMessage",
          .tone = Snackbar::Tone::notice});
}

void InputBindingSettingsPresenter::showNoDevicesError() {
    show({.titleKey = "inputBindingSettingsErrorTitle",
          .messageKey = "inputBindingSettingsNoDeviceErrorMessage",
          .duration = kLongSnackbar,
          .tone = Snackbar::Tone::error});
}

// The one way out for messages: it puts each at the top, whatever the caller set, and drops it
// when no snackbar function was given.
void InputBindingSettingsPresenter::show(Snackbar snackbar) {
    if (!deps_.snackbar) {
        return;
    }
    snackbar.placement = Snackbar::Placement::top;
    deps_.snackbar(std::move(snackbar));
}

// The result is an index into the manager's list as it is now, so it is looked up afresh for each
// use; adding or removing a binding can shift it.
std::optional<int> InputBindingSettingsPresenter::positionOf(OverlayAction action, InputType type) const {
    const auto& bindings = deps_.manager->bindings();
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        if (bindings[i].action == action && bindings[i].inputType == type) {
            return static_cast<int>(i);
        }
    }
    return std::nullopt;
}

// Builds a row for every pair of input type and action, assigned or not, so the page's layout does
// not depend on the list. Titles and descriptions go out as keys, while the assignment is finished
// text made with deps_.texts.
void InputBindingSettingsPresenter::rebuild() {
    QVariantList sections;
    for (std::size_t t = 0; t < model::enumCount<InputType>(); ++t) {
        const auto type = static_cast<InputType>(t);
        QVariantList rows;
        for (std::size_t a = 0; a < model::enumCount<OverlayAction>(); ++a) {
            const auto action = static_cast<OverlayAction>(a);
            const auto position = positionOf(action, type);
            const bool capturingRow =
                capturing_ && capturing_->action == action && capturing_->inputType == type;
            rows.append(QVariantMap{
                {QStringLiteral("action"), static_cast<int>(a)},
                {QStringLiteral("inputType"), static_cast<int>(t)},
                {QStringLiteral("titleKey"), qs(model::displayName(action))},
                {QStringLiteral("descriptionKey"), qs(model::description(action))},
                {QStringLiteral("assigned"), position.has_value()},
                {QStringLiteral("assignment"),
                 position ? qs(deps_.manager->bindings()[static_cast<std::size_t>(*position)].displayText(
                                deps_.texts))
                          : QString()},
                {QStringLiteral("capturing"), capturingRow},
            });
        }
        sections.append(QVariantMap{{QStringLiteral("inputType"), static_cast<int>(t)},
                                    {QStringLiteral("titleKey"), qs(model::displayName(type))},
                                    {QStringLiteral("rows"), rows}});
    }
    // The signal is sent only for a real difference. A stored binding can cause two rebuilds, one
    // from the list's change and one from the end of the capture, and a rebuild that alters
    // nothing stays silent.
    if (sections != sections_) {
        sections_ = std::move(sections);
        emit sectionsChanged();
    }
}

} // namespace halvex::app
