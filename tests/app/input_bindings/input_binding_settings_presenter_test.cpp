// The input binding settings page's presenter over a real input binding
// manager (fake hotkeys, pads and controllers) on the manual clock: the
// master switch, the rows, the captures with their time-outs and results,
// the resume after a capture and at the page's close, deleting and
// restoring.

#include "app/input_bindings/input_binding_settings_presenter.h"
#include "input/input_rig.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

namespace halvex::app {
namespace {

using namespace std::chrono_literals;
using model::GamepadButton;
using model::InputBinding;
using model::InputType;
using model::ModifierKey;
using model::OverlayAction;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Drives the settings page's presenter through its own calls, then checks the rows it publishes,
// the snackbars it sends and the state of the real manager behind it. A typical test calls open(),
// edits a row, feeds in a key, pad or controller press through the fakes, and moves the shared
// clock to reach a time-out or the delayed resume. Rows are addressed by plain ints made from the
// enum values, which double as positions in the presenter's lists. shown() empties the collected
// snackbars, so a check sees just those that came since the previous one.
int action(OverlayAction a) {
    return static_cast<int>(a);
}
// row() uses this number as an index into sections(), so reordering the enum or the sections would
// make the tests read the wrong one.
int type(InputType t) {
    return static_cast<int>(t);
}

// The rig is a base class, so its settings, clock and fakes are built before the members below and
// outlive presenter_, which holds pointers to them.
class InputBindingSettingsPresenterTest : public ::testing::Test, protected testing::InputRig {
protected:
    void SetUp() override {
        // make() returns a reference, and the fixture keeps it as a plain pointer without owning
        // the manager.
        manager_ = &make(testing::kMainActions);
        manager_->onInit();
        manager_->enableNativeInputCaptureOnDemand({});
    }

    // A second call in one test acts as the page opened again over the same manager. The new
    // presenter is built before the assignment destroys the old one, so both exist for a moment.
    // No texts are given, so labels that need one read as their keys.
    InputBindingSettingsPresenter& open() {
        presenter_ =
            std::make_unique<InputBindingSettingsPresenter>(InputBindingSettingsPresenter::Dependencies{
                .manager = manager_,
                .settings = &settings,
                .clock = clock,
                .reporter = reporter,
                .snackbar = [this](Snackbar snackbar) { snackbars_.push_back(std::move(snackbar)); },
                .texts = {},
            });
        return *presenter_;
    }

    // The row's fields: assigned, assignment, capturing.
    QVariantMap row(OverlayAction a, InputType t) const {
        // Two lookups by position: the section by input type, then the row by action. sections()
        // is asked anew on each call, so the result is the current state and not a snapshot from
        // open().
        const QVariantMap section = presenter_->sections().at(type(t)).toMap();
        return section.value(QStringLiteral("rows")).toList().at(action(a)).toMap();
    }
    std::string assignment(OverlayAction a, InputType t) const {
        return row(a, t).value(QStringLiteral("assignment")).toString().toStdString();
    }

    // "title|message|tone" of each snackbar shown, in order.
    std::vector<std::string> shown() {
        std::vector<std::string> lines;
        // The exchange leaves the member empty while the loop walks the old vector, whose lifetime
        // the range-for extends to its end. A second call with no new snackbar returns an empty
        // list.
        for (const Snackbar& s : std::exchange(snackbars_, {})) {
            // Checked here so that a snackbar placed elsewhere fails whichever test collected it.
            EXPECT_EQ(s.placement, Snackbar::Placement::top);
            std::string line =
                s.titleKey + "|" + s.messageKey + "|" + std::to_string(static_cast<int>(s.tone));
            // Parameters follow in their container's order, so an expected line has to list
            // actionName before bindingName.
            for (const auto& [name, value] : s.messageParams) {
                line += "|" + name + "=" + value;
            }
            lines.push_back(line);
        }
        return lines;
    }
    // Formats a tone the way shown() does, so that expected lines need no bare numbers.
    static std::string tone(Snackbar::Tone t) { return std::to_string(static_cast<int>(t)); }

    // Null while no key capture is open, and the cast keeps null as null, so tests can compare the
    // result with nullptr.
    KeyboardCapturePresenter* dialog() const {
        return static_cast<KeyboardCapturePresenter*>(presenter_->keyCapture());
    }
    // Presses the keys in order, releases none, and lets the settle time run out, which makes the
    // dialog hand back the combination. It needs an open key capture, and that capture is over
    // when it returns.
    void typeHeld(std::initializer_list<int> keys) {
        for (int key : keys) {
            dialog()->keyPressed(key, false);
        }
        clock->advance(KeyboardCapturePresenter::kSettle);
    }

    // Means something only once startRecording has a keyboard binding, which it lacks at the
    // start. A test has to capture or add one before it can read false as "paused".
    bool hotkeysRegistered() const { return hotkeys->find("startRecording_keyboard") != nullptr; }

    InputBindingManager* manager_ = nullptr;
    std::unique_ptr<InputBindingSettingsPresenter> presenter_;
    std::vector<Snackbar> snackbars_;
};

// Also pins the starting bindings that later tests lean on: toggleOverlay holds Ctrl + Shift + R,
// and startRecording has no key.
TEST_F(InputBindingSettingsPresenterTest, ThreeSectionsOfSevenRowsShowTheFirstBindingOfEach) {
    open();
    const QVariantList sections = presenter_->sections();
    ASSERT_EQ(sections.size(), 3);
    for (const QVariant& section : sections) {
        EXPECT_EQ(section.toMap().value(QStringLiteral("rows")).toList().size(), 7);
    }
    EXPECT_EQ(sections.at(1).toMap().value(QStringLiteral("titleKey")).toString(),
              QStringLiteral("inputTypeGamepad"));
    EXPECT_EQ(row(OverlayAction::toggleOverlay, InputType::keyboard).value("titleKey").toString(),
              QStringLiteral("overlayActionToggleOverlay"));
    EXPECT_EQ(assignment(OverlayAction::toggleOverlay, InputType::keyboard), "Ctrl + Shift + R");
    EXPECT_EQ(assignment(OverlayAction::increaseTotalLaps, InputType::gamepad), "DPAD_UP");
    EXPECT_FALSE(row(OverlayAction::startRecording, InputType::keyboard).value("assigned").toBool());
}

TEST_F(InputBindingSettingsPresenterTest, WithTheSwitchOffEditingSaysSoButDeleteAndResetWork) {
    // One call has to reach three places: the stored setting, the presenter's own value and the
    // manager's capture.
    open().setHotkeysEnabled(false);
    EXPECT_FALSE(settings.hotkeysEnabled());
    EXPECT_FALSE(presenter_->hotkeysEnabled());
    EXPECT_FALSE(manager_->captureActive());

    presenter_->edit(action(OverlayAction::toggleOverlay), type(InputType::keyboard));
    EXPECT_FALSE(presenter_->capturing());
    EXPECT_THAT(shown(), ElementsAre("inputBindingSettingsHotkeysDisabledTitle|"
                                     "inputBindingSettingsHotkeysDisabledMessage|" +
                                     tone(Snackbar::Tone::notice)));

    // Asking only poses the question; the binding goes when confirmQuestion() runs. Reset further
    // down takes the same two steps.
    presenter_->askDelete(action(OverlayAction::toggleOverlay), type(InputType::keyboard));
    EXPECT_EQ(presenter_->question().value("text").toString(),
              QStringLiteral("inputBindingSettingsDeleteBindingContent"));
    presenter_->confirmQuestion();
    EXPECT_FALSE(row(OverlayAction::toggleOverlay, InputType::keyboard).value("assigned").toBool());
    presenter_->askReset();
    presenter_->confirmQuestion();
    // The binding deleted just above is back, so the reset restores missing defaults too.
    EXPECT_EQ(assignment(OverlayAction::toggleOverlay, InputType::keyboard), "Ctrl + Shift + R");
    EXPECT_THAT(shown(), ElementsAre("inputBindingSettingsBindingDeletedTitle|"
                                     "inputBindingSettingsBindingDeletedMessage|" +
                                         tone(Snackbar::Tone::accent),
                                     "inputBindingSettingsSettingsRestoredTitle|"
                                     "inputBindingSettingsSettingsRestoredMessage|" +
                                         tone(Snackbar::Tone::accent)));

    // The manager captures again at once here; the clock is not moved, unlike the resume after a
    // key capture.
    presenter_->setHotkeysEnabled(true);
    EXPECT_TRUE(manager_->captureActive());
}

TEST_F(InputBindingSettingsPresenterTest, AKeyCaptureStoresTheCombinationAndResumesTheManager300MsLater) {
    open().edit(action(OverlayAction::startRecording), type(InputType::keyboard));
    ASSERT_NE(dialog(), nullptr);
    EXPECT_TRUE(row(OverlayAction::startRecording, InputType::keyboard).value("capturing").toBool());

    // Shift goes down first, yet the stored text reads Ctrl + Shift + S: the label has a fixed
    // modifier order, whatever order the keys were pressed in.
    typeHeld({Qt::Key_Shift, Qt::Key_Control, Qt::Key_S});
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(assignment(OverlayAction::startRecording, InputType::keyboard), "Ctrl + Shift + S");
    EXPECT_FALSE(presenter_->capturing());
    EXPECT_THAT(
        shown(),
        ElementsAre("inputBindingSettingsBindingUpdatedTitle|inputBindingSettingsBindingUpdatedMessage|" +
                    tone(Snackbar::Tone::accent) + "|bindingName=Ctrl + Shift + S"));
    // The delay counts from the end of the capture, which typeHeld() has just reached. At 299 ms
    // the hotkeys are still out, and at 300 ms they are back.
    clock->advance(InputBindingSettingsPresenter::kResumeDelay - 1ms);
    EXPECT_FALSE(hotkeysRegistered());
    clock->advance(1ms);
    EXPECT_TRUE(hotkeysRegistered());
}

TEST_F(InputBindingSettingsPresenterTest, AnInputBoundToAnotherActionIsRefusedNamingThatAction) {
    // This row is empty, so the capture would add a new binding, and that is the case in which an
    // input already in use is refused.
    open().edit(action(OverlayAction::startRecording), type(InputType::keyboard));
    typeHeld({Qt::Key_Control, Qt::Key_Shift, Qt::Key_R}); // toggleOverlay's
    EXPECT_FALSE(row(OverlayAction::startRecording, InputType::keyboard).value("assigned").toBool());
    EXPECT_THAT(shown(), ElementsAre("inputBindingSettingsAlreadyAssignedTitle|"
                                     "inputBindingSettingsAlreadyAssignedMessage|" +
                                     tone(Snackbar::Tone::error) +
                                     "|actionName=overlayActionToggleOverlay|bindingName=Ctrl + Shift + R"));
}

TEST_F(InputBindingSettingsPresenterTest, ARowThatHasABindingIsReassignedInPlaceEvenToABoundInput) {
    const auto before = manager_->bindings().size();
    open().edit(action(OverlayAction::increaseTotalLaps), type(InputType::keyboard));
    typeHeld({Qt::Key_Down}); // decreaseTotalLaps has it too
    // The row already had a key, so its entry is replaced: the count stays the same and the entry
    // keeps its place at index 2.
    EXPECT_EQ(manager_->bindings().size(), before);
    EXPECT_EQ(manager_->bindings()[2],
              InputBinding::keyboard(OverlayAction::increaseTotalLaps, "Arrow Down"));
}

TEST_F(InputBindingSettingsPresenterTest, TheUpArrowIsStoredAsArrowUp) {
    open().edit(action(OverlayAction::pauseRecording), type(InputType::keyboard));
    typeHeld({Qt::Key_Alt, Qt::Key_Up});
    // A binding for an empty row is appended, so it is the last one. Its stored name is the words
    // "Arrow Up", not the arrow sign the dialog shows.
    EXPECT_EQ(manager_->bindings().back(),
              InputBinding::keyboard(OverlayAction::pauseRecording, "Arrow Up", {ModifierKey::alt}));
    EXPECT_EQ(assignment(OverlayAction::pauseRecording, InputType::keyboard), "Alt + Arrow Up");
}

TEST_F(InputBindingSettingsPresenterTest, EditingAnotherRowWhileOneCapturesDoesNothing) {
    open().edit(action(OverlayAction::startRecording), type(InputType::keyboard));
    KeyboardCapturePresenter* first = dialog();
    presenter_->edit(action(OverlayAction::pauseRecording), type(InputType::gamepad));
    // The same pointer shows that the first dialog was neither closed nor replaced by the second
    // edit.
    EXPECT_EQ(dialog(), first);
    EXPECT_FALSE(row(OverlayAction::pauseRecording, InputType::gamepad).value("capturing").toBool());
}

TEST_F(InputBindingSettingsPresenterTest, ACaptureWithoutInputTimesOutAfter30S) {
    open().edit(action(OverlayAction::startRecording), type(InputType::keyboard));
    // No key is pressed, so only the time-out can end the capture: still open at 29,999 ms, over
    // at 30,000.
    clock->advance(29'999ms);
    EXPECT_TRUE(presenter_->capturing());
    clock->advance(1ms);
    EXPECT_FALSE(presenter_->capturing());
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_THAT(shown(), ElementsAre("inputBindingSettingsCaptureTimeoutTitle|"
                                     "inputBindingSettingsCaptureTimeoutMessage|" +
                                     tone(Snackbar::Tone::error)));
}

TEST_F(InputBindingSettingsPresenterTest, AGamepadRowReadsTheFirstPad) {
    // Pads must be set before edit(), which opens the first of them straight away.
    pads->pads = {4, 6};
    open().edit(action(OverlayAction::startRecording), type(InputType::gamepad));
    ASSERT_FALSE(pads->opened.empty());
    EXPECT_EQ(pads->opened.back().pad, 4);
    // A button needs no settle time: the binding is stored without the clock moving.
    pads->last->press(GamepadButton::yButton);
    EXPECT_EQ(assignment(OverlayAction::startRecording, InputType::gamepad), "Y_BUTTON");
}

TEST_F(InputBindingSettingsPresenterTest, NoPadAndNoControllerEndsWithTheNoDeviceError) {
    open().edit(action(OverlayAction::startRecording), type(InputType::gamepad));
    // With both fakes empty the capture ends inside edit() itself, so no clock step is needed.
    EXPECT_FALSE(presenter_->capturing());
    EXPECT_THAT(shown(),
                ElementsAre("inputBindingSettingsErrorTitle|inputBindingSettingsNoDeviceErrorMessage|" +
                            tone(Snackbar::Tone::error)));
}

TEST_F(InputBindingSettingsPresenterTest, AControllerListThatNeverComesEndsWithTheErrorWithin8S) {
    controllers->controllers = {{1, "Wheel", platform::ControllerKind::wheel}};
    // The list request stays unanswered, so the capture can end only by its own time limits.
    controllers->holdAnswers = true;
    open().edit(action(OverlayAction::startRecording), type(InputType::wheel));
    clock->advance(4'999ms);
    EXPECT_TRUE(presenter_->capturing());
    EXPECT_THAT(shown(), IsEmpty());
    // 4,999 + 3,001 ms makes 8 s. The test fixes that as an upper limit and does not pin the exact
    // moment of the error.
    clock->advance(3'001ms);
    EXPECT_FALSE(presenter_->capturing());
    EXPECT_THAT(shown(),
                ElementsAre("inputBindingSettingsErrorTitle|inputBindingSettingsNoDeviceErrorMessage|" +
                            tone(Snackbar::Tone::error)));
}

TEST_F(InputBindingSettingsPresenterTest, AGamepadRowWithoutAPadButWithAWheelEndsAsAWheelBinding) {
    // No pad is set, so the gamepad row falls through to the controllers and finds the wheel.
    controllers->controllers = {{1, "Simagic Alpha", platform::ControllerKind::wheel}};
    open().edit(action(OverlayAction::startRecording), type(InputType::gamepad));
    ASSERT_TRUE(controllers->subscribed());
    controllers->press("button2");
    // The result lands in the wheel section although a gamepad row was edited. The label is a bare
    // text key because open() passes no texts.
    EXPECT_EQ(assignment(OverlayAction::startRecording, InputType::wheel), "directInputButtonName");
    EXPECT_EQ(manager_->bindings().back(),
              InputBinding::wheel(OverlayAction::startRecording, "WHEEL_SQUARE_BUTTON"));
    EXPECT_FALSE(row(OverlayAction::startRecording, InputType::gamepad).value("assigned").toBool());
}

TEST_F(InputBindingSettingsPresenterTest, ASilentWheelTimesOut15SAfterListeningBegan) {
    controllers->controllers = {{1, "Wheel", platform::ControllerKind::wheel}};
    open().edit(action(OverlayAction::startRecording), type(InputType::wheel));
    ASSERT_TRUE(controllers->subscribed());
    // The fake answers without the clock moving, so listening starts at time zero and 14,999 + 1
    // ms is the limit.
    clock->advance(14'999ms);
    EXPECT_TRUE(presenter_->capturing());
    clock->advance(1ms);
    EXPECT_THAT(shown(), ElementsAre("inputBindingSettingsCaptureTimeoutTitle|"
                                     "inputBindingSettingsCaptureTimeoutMessage2|" +
                                     tone(Snackbar::Tone::warning)));
    // The time-out must also drop the subscription, or the wheel would go on being read after the
    // capture.
    EXPECT_FALSE(controllers->subscribed());
}

TEST_F(InputBindingSettingsPresenterTest, ClosingDuringOrJustAfterACaptureResumesTheManager) {
    // Gives startRecording a key, so that hotkeysRegistered() can tell a running manager from a
    // paused one.
    manager_->addBinding(InputBinding::keyboard(OverlayAction::startRecording, "S", {ModifierKey::control}));
    clock->advance(1s);
    ASSERT_TRUE(hotkeysRegistered());

    open().edit(action(OverlayAction::pauseRecording), type(InputType::keyboard));
    EXPECT_FALSE(hotkeysRegistered());
    presenter_->close(); // during the capture
    EXPECT_TRUE(hotkeysRegistered());

    open().edit(action(OverlayAction::pauseRecording), type(InputType::keyboard));
    dialog()->cancel();
    // 100 of the 300 ms have passed, so the resume is still pending when the page closes.
    clock->advance(100ms);
    EXPECT_FALSE(hotkeysRegistered());
    presenter_->close(); // before the 300 ms resume
    EXPECT_TRUE(hotkeysRegistered());
    // Runs past the moment the pending resume was due; the manager must still be capturing
    // afterwards.
    clock->advance(1s);
    EXPECT_TRUE(manager_->captureActive());
}

TEST_F(InputBindingSettingsPresenterTest, SwitchedOffDuringACaptureTheManagerStaysPaused) {
    open().edit(action(OverlayAction::startRecording), type(InputType::keyboard));
    // Switching off leaves the open dialog alone, so the capture still has to be cancelled by
    // hand.
    presenter_->setHotkeysEnabled(false);
    dialog()->cancel();
    // Well past the 300 ms resume, which must not bring the manager back while the switch is off.
    // The close() below must not either.
    clock->advance(1s);
    EXPECT_FALSE(manager_->captureActive());
    presenter_->close();
    EXPECT_FALSE(manager_->captureActive());
}

} // namespace
} // namespace halvex::app
