// The preferences screen and its pickers over a settings store of the test's
// own (through the settings' properties, as the program binds them) and a
// port that records the overlay, telemetry and language calls in order.

#include "app/controllers/settings_properties.h"
#include "app/settings/preference_picker_presenter.h"
#include "app/settings/preferences_destination.h"
#include "app/settings/preferences_presenter.h"
#include "model/file_io.h"
#include "support/recording_crash_reporter.h"
#include "support/settings_in_folder.h"
#include "support/temp_folder.h"

#include <memory>
#include <string>
#include <vector>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using Json = nlohmann::ordered_json;

// Stands in for the program behind the preferences screen. It logs the calls that change something
// and imitates the overlay with one flag, which changes before the call returns, so a presenter
// that asks overlayRunning() right after a call sees the new state.
class FakePreferencesPort final : public PreferencesPort {
public:
    bool overlayRunning() const override { return running; }
    void toggleOverlay() override {
        calls.push_back("toggle overlay");
        // A running overlay stops whatever startsOverlay says; a stopped one ends up in the state
        // startsOverlay allows. With running false and startsOverlay false, a toggle leaves
        // running false, which is how a failed start looks to the presenter.
        running = running ? false : startsOverlay;
    }
    void endOverlay() override {
        calls.push_back("end overlay");
        running = false;
    }
    void initOverlay(bool editing) override {
        calls.push_back(editing ? "init overlay editing" : "init overlay");
        running = startsOverlay;
    }
    void restartTelemetry() override { calls.push_back("restart telemetry"); }
    void changeLanguage(const std::string& code) override { calls.push_back("language " + code); }

    bool running = false;
    // Whether a start of the overlay succeeds.
    bool startsOverlay = true;
    // The tests compare this log as a whole, so both a call too many and a wrong order fail.
    // PreferencesTest also adds "close picker" to it from a signal, which puts the closing of a
    // picker in sequence with the port's calls.
    std::vector<std::string> calls;
};

// Builds the chain store, properties, presenter over a temporary folder. Each test calls open()
// itself, after it has set the port's state, because the mode and the device's language are fixed
// when the chain is built.
class PreferencesTest : public ::testing::Test {
protected:
    void open(bool mobileUi = false, std::string deviceLocale = "en_US.UTF-8") {
        // The old chain is taken down from its user end: the presenter points to the properties,
        // which were built over *prefs. Resetting prefs first would leave both with a store that
        // is gone.
        presenter.reset();
        properties.reset();
        prefs.reset();
        auto options = test_support::settingsInFolder(folder.path(), reporter);
        // The locale is captured by value because the function is moved into the store with the
        // options and outlives this call's parameter.
        options.deviceLocales = [deviceLocale] { return std::vector<std::string>{deviceLocale}; };
        prefs = std::make_unique<model::SharedPreferences>(std::move(options));
        properties = std::make_unique<SettingsProperties>(*prefs);
        presenter = std::make_unique<PreferencesPresenter>(PreferencesPresenter::Dependencies{
            .settings = properties.get(), .port = &port, .mobileUi = mobileUi});
        // Fatal mode ends the run as soon as the row model breaks the item model's rules, for
        // example with a wrong index or signal, so each test that opens the screen also checks the
        // model.
        tester = std::make_unique<QAbstractItemModelTester>(
            presenter->rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        QObject::connect(presenter.get(), &PreferencesPresenter::pickerCloseRequested,
                         [this] { port.calls.push_back("close picker"); });
    }

    // A role of the row that writes `key`.
    QVariant row(const char* key, PreferenceRowModel::Role role) const {
        // Rows are found by their key and not by their position, so the tests hold in both UI
        // modes, whose row counts differ (8 and 12).
        QAbstractItemModel* rows = presenter->rows();
        for (int i = 0; i < rows->rowCount(); ++i) {
            const QModelIndex index = rows->index(i, 0);
            if (rows->data(index, PreferenceRowModel::keyRole).toString() == QLatin1String(key)) {
                return rows->data(index, role);
            }
        }
        // An unknown key yields an invalid QVariant, which value() turns into an empty string and
        // checked() into false. The failure recorded here keeps an EXPECT_FALSE(checked(...)) from
        // passing just because the row is missing.
        ADD_FAILURE() << "no row " << key;
        return {};
    }
    QString value(const char* key) const { return row(key, PreferenceRowModel::valueKeyRole).toString(); }
    bool checked(const char* key) const { return row(key, PreferenceRowModel::checkedRole).toBool(); }

    // Reads the settings as they are on disk. The flush comes first so that writes still pending
    // are in the file; a file that does not exist counts as an empty object, so comparing with
    // Json::object() means that no setting was written.
    Json stored() {
        prefs->storage().flush();
        const auto bytes = model::readWholeFile(folder.path() / "SharedPreferences.json");
        return bytes ? Json::parse(*bytes) : Json::object();
    }

    // Members are destroyed from the last to the first, so the presenter goes before the port and
    // the properties it points to, and the store before its folder.
    test_support::TempFolder folder;
    std::shared_ptr<test_support::RecordingCrashReporter> reporter =
        std::make_shared<test_support::RecordingCrashReporter>();
    FakePreferencesPort port;
    std::unique_ptr<model::SharedPreferences> prefs;
    std::unique_ptr<SettingsProperties> properties;
    std::unique_ptr<PreferencesPresenter> presenter;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

TEST_F(PreferencesTest, AFreshStoreShowsTheDefaultsInEachUiMode) {
    // Set before open() so that the new presenter finds the overlay running; the overlay row is
    // expected to be on although nothing is stored for it.
    port.running = true;
    open(false);
    ASSERT_EQ(presenter->rows()->rowCount(), 8);
    EXPECT_EQ(value("refreshRate"), "hz60");
    EXPECT_EQ(value("displayLanguage"), "en");
    EXPECT_TRUE(checked("speedUnits"));
    EXPECT_TRUE(checked("tempUnits"));
    EXPECT_EQ(row("tempUnits", PreferenceRowModel::titleSuffixRole).toString(), QString::fromUtf8(" (°F)"));
    EXPECT_TRUE(checked("autoRecord"));
    // This row's value key is the setting's name joined to the value, "autoStopRecordingTime" +
    // "twoMinutes", whereas the refresh rate and the language show the bare value.
    EXPECT_EQ(value("autoStopRecordingTime"), "autoStopRecordingTimetwoMinutes");
    EXPECT_FALSE(checked("optimalShiftSound"));
    // The overlay started at launch.
    EXPECT_TRUE(checked("overlay"));

    // The second store uses the same folder. As the first one wrote nothing, the defaults apply
    // again, and the language now follows the new locale: "de_DE.UTF-8" gives "de".
    open(true, "de_DE.UTF-8");
    ASSERT_EQ(presenter->rows()->rowCount(), 12);
    EXPECT_EQ(value("displayLanguage"), "de");
    EXPECT_TRUE(checked("autoFullScreen"));
    EXPECT_FALSE(checked("flashFullScreen"));
    EXPECT_FALSE(checked("noFlashDashboard"));
    EXPECT_TRUE(checked("rpmLights"));
    EXPECT_TRUE(checked("boxBoxSound"));
    EXPECT_TRUE(port.calls.empty());
    // Showing defaults must not store them, not even the language taken from the device; otherwise
    // a later change of the device's language would no longer show.
    EXPECT_EQ(stored(), Json::object());
}

TEST_F(PreferencesTest, ASwitchIsStoredAtOnceInItsStoredForm) {
    open(true);
    // The spy is created after open(), so it counts the changes made by the four toggles alone,
    // one per switch.
    QSignalSpy changed(presenter->rows(), &QAbstractItemModel::dataChanged);
    presenter->toggle("speedUnits", false);
    presenter->toggle("tempUnits", false);
    presenter->toggle("autoRecord", false);
    presenter->toggle("boxBoxSound", false);
    EXPECT_EQ(changed.count(), 4);
    const Json file = stored();
    // The unit switches store a name and not a boolean: off becomes "kilometer" and "celsius". The
    // other two switches store plain false.
    EXPECT_EQ(file["speedUnits"], "kilometer");
    EXPECT_EQ(file["tempUnits"], "celsius");
    EXPECT_EQ(file["autoRecord"], false);
    EXPECT_EQ(file["boxBoxSound"], false);
    EXPECT_EQ(row("speedUnits", PreferenceRowModel::subtitleKeyRole), "preferencesSettingsKilometers");
    EXPECT_EQ(row("tempUnits", PreferenceRowModel::titleSuffixRole).toString(), QString::fromUtf8(" (°C)"));
    EXPECT_FALSE(checked("boxBoxSound"));

    // The copies are read once: a change made elsewhere shows at the next open.
    prefs->setRpmLights(false);
    EXPECT_TRUE(checked("rpmLights"));
    // The tester watches the row model of the presenter that is about to be replaced, so it goes
    // first.
    tester.reset();
    // The properties object stays the same, and it keeps its values until it is refreshed. The new
    // presenter therefore has to bring in the store's change itself for rpmLights to show as off.
    presenter = std::make_unique<PreferencesPresenter>(
        PreferencesPresenter::Dependencies{.settings = properties.get(), .port = &port, .mobileUi = true});
    EXPECT_FALSE(checked("rpmLights"));
    EXPECT_FALSE(checked("speedUnits"));
}

// Choosing the value already held must not be short-cut: the restart is wanted even when there is
// nothing to store. The expected log also fixes the order, with the overlay ended and started
// before the picker closes and telemetry restarted last.
TEST_F(PreferencesTest, TheCurrentRefreshRateChosenAgainStillRestartsTheOverlayAndTelemetry) {
    port.running = true;
    open(false);
    presenter->chooseRefreshRate("hz60");
    EXPECT_EQ(port.calls,
              (std::vector<std::string>{"end overlay", "init overlay", "close picker", "restart telemetry"}));
    // The value held already: the property has nothing to write.
    EXPECT_EQ(prefs->refreshRate(), model::HXRefreshRate::hz60);
    EXPECT_EQ(value("refreshRate"), "hz60");
    // "end overlay" sets running to false and "init overlay" sets it back to true, so the switch
    // must not be left showing the moment in between.
    EXPECT_TRUE(checked("overlay"));
}

TEST_F(PreferencesTest, ANewRefreshRateIsShownAndStoredBeforeTheOverlayRestarts) {
    port.running = true;
    open(false);
    presenter->chooseRefreshRate("hz10");
    EXPECT_EQ(value("refreshRate"), "hz10");
    EXPECT_EQ(stored()["refreshRate"], "hz10");
    EXPECT_EQ(prefs->refreshRate(), model::HXRefreshRate::hz10);
    // An assertion and not an expectation, because front() on an empty vector is undefined
    // behaviour.
    ASSERT_FALSE(port.calls.empty());
    EXPECT_EQ(port.calls.front(), "end overlay");
}

// A refresh rate restarts an overlay only if one is running and the UI is not the phone-style one.
// The loop covers a stopped overlay in both modes; the last part covers a running overlay in the
// phone-style UI.
TEST_F(PreferencesTest, WithoutARunningOverlayARefreshRateStartsNone) {
    for (const bool mobileUi : {false, true}) {
        port.calls.clear();
        port.running = false;
        open(mobileUi);
        presenter->chooseRefreshRate("hz30");
        EXPECT_EQ(port.calls, (std::vector<std::string>{"close picker", "restart telemetry"})) << mobileUi;
    }
    // The phone-style UI never touches the overlay.
    port.calls.clear();
    port.running = true;
    open(true);
    presenter->chooseRefreshRate("hz10");
    EXPECT_EQ(port.calls, (std::vector<std::string>{"close picker", "restart telemetry"}));
}

TEST_F(PreferencesTest, TheOverlaySwitchStoresTheStateReached) {
    port.running = true;
    open(false);
    // The port's toggle takes no target state, so the presenter has to ask for the state reached
    // and store that. Here running goes from true to false, and false is what the file gets.
    presenter->toggle("overlay", false);
    EXPECT_EQ(port.calls, std::vector<std::string>{"toggle overlay"});
    EXPECT_FALSE(checked("overlay"));
    EXPECT_EQ(stored()["overlay"], false);

    presenter->toggle("overlay", true);
    EXPECT_TRUE(checked("overlay"));
    EXPECT_EQ(stored()["overlay"], true);

    // A start that fails leaves the switch and the setting off.
    port.running = false;
    // Running was cleared by hand, as if the overlay had ended outside the screen, so the next
    // toggle is a start, and it fails. The file held true from the step before; finding false
    // there proves that the state reached was written and not the state asked for.
    port.startsOverlay = false;
    presenter->toggle("overlay", true);
    EXPECT_FALSE(checked("overlay"));
    EXPECT_EQ(stored()["overlay"], false);
}

TEST_F(PreferencesTest, AValueTheSettingCannotHoldLeavesTheRowAsItWas) {
    open(false);
    QSignalSpy changed(presenter->rows(), &QAbstractItemModel::dataChanged);
    // Each call is refused for a different reason: "hz120" is no known rate, "Off" differs from
    // "off" in case, "nl" is not among the languages offered, "refreshRate" is not a switch and
    // "unknown" has no row. The two toggles leave no trace in the log, so its three entries belong
    // to the three choices.
    presenter->chooseRefreshRate("hz120");
    presenter->chooseAutoStopRecordingTime("Off");
    presenter->chooseLanguage("nl");
    presenter->toggle("refreshRate", true);
    presenter->toggle("unknown", true);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(value("refreshRate"), "hz60");
    EXPECT_EQ(value("autoStopRecordingTime"), "autoStopRecordingTimetwoMinutes");
    EXPECT_EQ(value("displayLanguage"), "en");
    EXPECT_EQ(stored(), Json::object());
    // Each picker closes; nothing restarts.
    EXPECT_EQ(port.calls, (std::vector<std::string>{"close picker", "close picker", "close picker"}));
}

TEST_F(PreferencesTest, ALanguageOutsideTheSevenShowsItsCodeUntilOneIsChosen) {
    open(false, "nl_NL.UTF-8");
    EXPECT_EQ(value("displayLanguage"), "nl");
    presenter->chooseLanguage("es");
    EXPECT_EQ(value("displayLanguage"), "es");
    // The language is changed before the picker closes, and unlike a new refresh rate it does not
    // restart telemetry.
    EXPECT_EQ(port.calls, (std::vector<std::string>{"language es", "close picker"}));

    presenter->chooseAutoStopRecordingTime("off");
    EXPECT_EQ(value("autoStopRecordingTime"), "autoStopRecordingTimeoff");
    EXPECT_EQ(stored()["autoStopRecordingTime"], "off");
}

TEST_F(PreferencesTest, EachPickerRowAsksForItsPicker) {
    open(false);
    QSignalSpy asked(presenter.get(), &PreferencesPresenter::pickerRequested);
    // The last key belongs to a switch, which has no picker, so four calls give three requests.
    for (const char* key : {"refreshRate", "displayLanguage", "autoStopRecordingTime", "speedUnits"}) {
        presenter->openPicker(key);
    }
    ASSERT_EQ(asked.count(), 3);
    EXPECT_EQ(asked[0][0], "SelectRefreshRate");
    EXPECT_EQ(asked[1][0], "SelectLanguage");
    EXPECT_EQ(asked[2][0], "SelectAutoStopRecordingTime");
}

// The pickers as the screen object makes them for the preferences page
// opened last: the current value marked, a choice stored by that page,
// which then closes the picker.
class PickersTest : public ::testing::Test {
protected:
    // Opens the preferences page for every test, because the destination makes pickers only for a
    // page it has made before.
    PickersTest() {
        auto options = test_support::settingsInFolder(folder.path(), reporter);
        options.deviceLocales = [] { return std::vector<std::string>{"nl_BE.UTF-8"}; };
        prefs = std::make_unique<model::SharedPreferences>(std::move(options));
        auto fake = std::make_unique<FakePreferencesPort>();
        // The address is taken before the port is moved into the destination. It stays usable only
        // as long as the destination keeps the port.
        port = fake.get();
        destination = std::make_unique<PreferencesDestination>(
            PreferencesDestination::Dependencies{.settings = prefs.get(), .port = std::move(fake)});
        preferences = qobject_cast<PreferencesPresenter*>(destination->newPreferences(&page));
    }

    // Gives null when the destination makes no picker for the route, since qobject_cast passes
    // null on.
    PreferencePickerPresenter* picker(const char* route, QObject& owner) {
        return qobject_cast<PreferencePickerPresenter*>(destination->newPicker(&owner, route));
    }

    // Turns the choices into their marks in list order, so one comparison checks both which row is
    // marked and that no other is.
    static std::vector<bool> marks(const PreferencePickerPresenter& picker) {
        std::vector<bool> marked;
        for (const auto& choice : picker.choiceList()) {
            marked.push_back(choice.marked);
        }
        return marked;
    }

    test_support::TempFolder folder;
    std::shared_ptr<test_support::RecordingCrashReporter> reporter =
        std::make_shared<test_support::RecordingCrashReporter>();
    std::unique_ptr<model::SharedPreferences> prefs;
    FakePreferencesPort* port = nullptr;
    std::unique_ptr<PreferencesDestination> destination;
    QObject page;
    PreferencesPresenter* preferences = nullptr;
};

TEST_F(PickersTest, TheLanguagePickerMarksNoRowForAnotherLanguageAndReportsTheTappedCode) {
    ASSERT_NE(preferences, nullptr);
    QObject owner;
    auto* languages = picker("SelectLanguage", owner);
    ASSERT_NE(languages, nullptr);
    EXPECT_EQ(languages->titleKey(), "preferencesSettingsLanguage");
    // The device's "nl_BE.UTF-8" gives "nl", which is none of the seven languages, so no row may
    // be marked.
    EXPECT_EQ(marks(*languages), std::vector<bool>(7, false));
    EXPECT_EQ(languages->choiceList()[4].labelKey, "de");

    QSignalSpy closing(languages, &PreferencePickerPresenter::closeRequested);
    languages->select("de");
    // The log holds no "close picker" here, because this fixture does not connect the close signal
    // to it; the spy counts it instead.
    EXPECT_EQ(port->calls, std::vector<std::string>{"language de"});
    EXPECT_EQ(closing.count(), 1);
    // A value that is no choice's reports nothing.
    languages->select("nl");
    EXPECT_EQ(port->calls.size(), 1U);
}

TEST_F(PickersTest, TheMarkedRefreshRateStillReportsItsTap) {
    QObject owner;
    auto* rates = picker("SelectRefreshRate", owner);
    ASSERT_NE(rates, nullptr);
    // The third row is hz60, the default of a fresh store.
    EXPECT_EQ(marks(*rates), (std::vector<bool>{false, false, true}));
    QSignalSpy closing(rates, &PreferencePickerPresenter::closeRequested);
    rates->select("hz60");
    // The fake's overlay is not running at the start, so the tap leads to the telemetry restart
    // alone, without an end or init of the overlay.
    EXPECT_EQ(port->calls, std::vector<std::string>{"restart telemetry"});
    EXPECT_EQ(closing.count(), 1);
}

TEST_F(PickersTest, TheAutomaticStopPickerListsSevenTimesOffLast) {
    QObject owner;
    auto* times = picker("SelectAutoStopRecordingTime", owner);
    ASSERT_NE(times, nullptr);
    ASSERT_EQ(times->choices().size(), 7);
    EXPECT_EQ(times->choices().back().toMap().value("labelKey"), "autoStopRecordingTimeoff");
    // The fourth of the seven rows is marked, the default of two minutes. Choosing the first row
    // below moves the mark from index 3 to index 0 in the next picker.
    EXPECT_EQ(marks(*times), (std::vector<bool>{false, false, false, true, false, false, false}));
    times->select("thirtySeconds");
    EXPECT_EQ(prefs->autoStopRecordingTime(), model::AutoStopRecordingTime::thirtySeconds);
    // The next picker shows what the page holds now.
    QObject next;
    EXPECT_TRUE(picker("SelectAutoStopRecordingTime", next)->choiceList().front().marked);
}

TEST_F(PickersTest, ClosingAPickerReportsNothing) {
    QObject owner;
    auto* rates = picker("SelectRefreshRate", owner);
    QSignalSpy closing(rates, &PreferencePickerPresenter::closeRequested);
    rates->close();
    EXPECT_EQ(closing.count(), 1);
    EXPECT_TRUE(port->calls.empty());
    EXPECT_EQ(prefs->refreshRate(), model::HXRefreshRate::hz60);
    // A route without a picker gives null even while a preferences page is open.
    EXPECT_EQ(picker("NoSuchPicker", owner), nullptr);
}

TEST_F(PickersTest, NoPickerOpensWithoutAPreferencesPage) {
    QObject owner;
    {
        QObject other;
        // A second destination over the same store has no page of its own, so it makes no picker
        // although the fixture's destination could. After close() it makes no preferences page
        // either. It is declared after `other` and therefore destroyed before it.
        auto fresh = std::make_unique<PreferencesDestination>(PreferencesDestination::Dependencies{
            .settings = prefs.get(), .port = std::make_unique<FakePreferencesPort>()});
        EXPECT_EQ(fresh->newPicker(&other, "SelectLanguage"), nullptr);
        fresh->close();
        EXPECT_EQ(fresh->newPreferences(&other), nullptr);
    }
    EXPECT_NE(picker("SelectLanguage", owner), nullptr);
}

} // namespace
} // namespace halvex::app
