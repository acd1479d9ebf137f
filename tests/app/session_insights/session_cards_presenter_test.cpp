// The session card grid's presenter over a settings store of its own and
// the manual clock: the headline values, the tyre cards in each unit (and
// the tyre colours the widget draws from them), the speed and distance in
// kilometres and miles, a unit changed while open, the pit loss in German,
// the track data card for a beta tester and its copy with the check mark,
// and the share picture's cards, none selectable.

#include "app/live_views/tire_colors.h"
#include "app/session_insights/session_cards_presenter.h"
#include "manual_clock.h"
#include "support/recording_crash_reporter.h"
#include "support/settings_in_folder.h"
#include "support/temp_folder.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using namespace std::chrono_literals;

// Keeps each text instead of only the last, so a test can count the copies as well as read them.
class FakeClipboard final : public Clipboard {
public:
    void setText(const QString& text) override { texts.push_back(text); }
    std::vector<QString> texts;
};

// A race whose numbers are picked so that the cards' conversions and rounding show. Tests that
// need another result change single fields of a copy.
analysis::SessionInsightsState raceState() {
    analysis::SessionInsightsState s;
    s.session = model::FMSession(model::ObjectId::generate(), "u1", model::Timestamp{}, model::Timestamp{},
                                 std::string("race"), "forzaMotorsport");
    s.session.trackOrdinal = 110;
    // The three sectors add up to 101.45, the theoretical best set below: 31.2 + 40.5 + 29.75.
    s.session.bestSectors = {31.2, 40.5, 29.75};
    for (int i = 0; i < 3; ++i) {
        auto lap = model::FMLap::empty();
        lap.lapNumber = i + 1;
        lap.distanceTraveled = 4.65;
        s.laps.push_back(lap);
    }
    // The first lap has no time. It counts as a lap, so the laps card shows 3, but it must stay
    // out of the average: (92.5 + 93.5) / 2 = 93.0, where counting it would give 62.0.
    s.lapTimes = {0.0, 92.5, 93.5};
    s.bestLapTime = 92.5;
    s.theoreticalBest = 101.45;
    s.totalTime = 3'725.0;
    s.finishPosition = 3;
    s.positionsGained = 5;
    // Celsius: 95 on the left and 90 on the right, close enough together that only the right
    // conversion gives the two sides their different colours.
    s.avgTireTempFL = 95.0;
    s.avgTireTempFR = 90.0;
    s.avgTireTempRL = 95.0;
    s.avgTireTempRR = 90.0;
    s.minTireTemp = 70.0;
    s.maxTireTemp = 101.0;
    // The two ends of the wear scale on the front tyres, 100 percent on the left and none on the
    // right.
    s.avgTireWearFL = 100.0;
    s.avgTireWearFR = 0.0;
    s.avgSuspensionFL = 1.0;
    s.avgSuspensionFR = 1.0;
    s.avgSuspensionRL = 1.0;
    s.avgSuspensionRR = 1.0;
    // Kilometres, while the speeds below are in miles per hour. Each unit setting therefore
    // converts one of them and leaves the other as it is.
    s.totalDistance = 12.5;
    s.averageSpeeds = {100.0};
    s.maxSpeeds = {150.0};
    // Four decimals, to show the rounding to three. It is kept apart from the stop time below,
    // which the track data card uses.
    s.pitTimeLoss = 23.4567;
    s.pitStopTime = 23.4;
    return s;
}

// Owns all that the presenter is given pointers to. Members are destroyed in reverse order, so the
// presenter, declared last, goes while the settings, the clipboard and the clock still exist, and
// the folder goes after the settings stored in it.
struct Fixture {
    test_support::TempFolder folder;
    std::shared_ptr<test_support::RecordingCrashReporter> reporter =
        std::make_shared<test_support::RecordingCrashReporter>();
    model::SharedPreferences settings{test_support::settingsInFolder(folder.path(), reporter)};
    std::shared_ptr<testing::ManualClock> clock = std::make_shared<testing::ManualClock>();
    FakeClipboard clipboard;
    // Read through a callback, like beta below, so a test can change it on a living presenter; the
    // next show() picks it up.
    std::string language = "en";
    bool beta = false;
    std::unique_ptr<SessionCardsPresenter> presenter;

    // The presenter gets addresses of members and lambdas that hold this, so a Fixture has to stay
    // where it was built. The tests keep it as a local variable.
    explicit Fixture(model::TextLookup texts = {}) {
        presenter = std::make_unique<SessionCardsPresenter>(SessionCardsPresenter::Dependencies{
            .settings = &settings,
            .clipboard = &clipboard,
            .clock = clock,
            .texts = std::move(texts),
            .language = [this] { return language; },
            .betaTester = [this] { return beta; },
        });
    }

    // Setting a state is not enough to read it back: the cards follow on the next frame of the
    // manual clock, so one frame is passed here.
    void show(analysis::SessionInsightsState state) {
        presenter->setState(std::make_shared<const analysis::SessionInsightsState>(std::move(state)));
        clock->advance(SessionCardsPresenter::kFrame);
    }

    // Gives an empty map for a card that is not shown. Tests use this to check that a card is
    // absent, but a misspelt name looks the same and yields empty strings.
    QVariantMap card(const QString& name) const {
        for (const auto& c : presenter->cards()) {
            if (c.toMap().value("card").toString() == name) {
                return c.toMap();
            }
        }
        return {};
    }

    // Index 0 is the front left tyre and 1 the front right. The index must exist, as at() does no
    // fallback for a card without tyres.
    QVariantMap tyre(const QString& cardName, int index) const {
        return card(cardName).value("tyres").toList().at(index).toMap();
    }

    QStringList rowValues(const QString& cardName) const {
        QStringList values;
        for (const auto& r : card(cardName).value("rows").toList()) {
            values << r.toMap().value("value").toString();
        }
        return values;
    }
};

// Feeds a tyre from a card to the function that works out the widget's look, so the tests check
// the colour a user would see and not only the numbers in the map.
TyreWidgetLook lookOf(const QVariantMap& tyre) {
    TyreWidgetInput input;
    input.tireWear = tyre.value("tireWear").toDouble();
    input.isLeft = tyre.value("isLeft").toBool();
    input.isCelsius = tyre.value("isCelsius").toBool();
    input.scale = 0.8;
    if (tyre.value("tireTemp").isValid()) {
        input.tireTemp = tyre.value("tireTemp").toDouble();
    }
    if (tyre.value("suspensionTravel").isValid()) {
        input.suspensionTravel = tyre.value("suspensionTravel").toDouble();
    }
    return tyreWidgetLook(input);
}

TEST(SessionCardsPresenter, HeadlineValues) {
    Fixture f;
    f.show(raceState());
    const auto position = f.card("finalPosition");
    EXPECT_EQ(position.value("value").toString(), "#3");
    EXPECT_EQ(position.value("change").toString(), "up");
    EXPECT_EQ(position.value("changeText").toString(), "5");
    EXPECT_EQ(position.value("changeColor").toString(), "#ff33d17a"); // green
    EXPECT_EQ(f.card("laps").value("value").toString(), "3");
    // 3725 s is 3600 + 120 + 5, hence 1 h, 2 min and 5 s.
    EXPECT_EQ(f.card("duration").value("value").toString(), "1h 2min 5s");
    EXPECT_EQ(f.card("bestLap").value("value").toString(), "01:32.500");
    EXPECT_EQ(f.card("averageLap").value("value").toString(), "01:33.000");
    EXPECT_EQ(f.card("worstLap").value("value").toString(), "01:33.500");
    EXPECT_EQ(f.card("bestTheoreticalLap").value("value").toString(), "01:41.450");
    EXPECT_EQ(f.rowValues("bestSectors"), (QStringList{"31.200", "40.500", "29.750"}));

    auto lost = raceState();
    lost.finishPosition = 5;
    // The sign moves into the direction: -3 becomes "down" with the text "3", without a minus.
    lost.positionsGained = -3;
    // Changed before show(), since the cards take the language when they are built. The same 3725
    // s then reads with the German units.
    f.language = "de";
    f.show(lost);
    auto level = raceState();
    level.positionsGained = 0;
    EXPECT_EQ(f.card("finalPosition").value("change").toString(), "down");
    EXPECT_EQ(f.card("finalPosition").value("changeText").toString(), "3");
    EXPECT_EQ(f.card("finalPosition").value("changeColor").toString(), "#fff9172b"); // red
    EXPECT_EQ(f.card("duration").value("value").toString(), "1Std 2Min 5Sek");

    // No places gained or lost leaves both the direction and the text empty, rather than showing a
    // zero.
    f.show(level);
    EXPECT_EQ(f.card("finalPosition").value("change").toString(), "");
    EXPECT_EQ(f.card("finalPosition").value("changeText").toString(), "");
}

TEST(SessionCardsPresenter, TyreTemperaturesInTheUnitSet) {
    Fixture f;
    f.settings.setTempUnits(model::TempUnit::celsius);
    f.show(raceState());
    EXPECT_EQ(f.tyre("tireTemp", 0).value("pill").toString(), "95°");
    EXPECT_EQ(lookOf(f.tyre("tireTemp", 0)).fillColor, kTireGreen); // 203 °F
    EXPECT_EQ(f.tyre("tireTemp", 1).value("pill").toString(), "90°");
    EXPECT_EQ(lookOf(f.tyre("tireTemp", 1)).fillColor, kTireColdBlue); // 194 °F
    // The hottest reading comes first and the coldest second.
    EXPECT_EQ(f.rowValues("tireTemp"), (QStringList{"101°", "70°"}));

    // Fahrenheit, the default: the same tyres, the same colours.
    f.settings.setTempUnits(model::TempUnit::fahrenheit);
    // Two steps are needed after a change of settings: the event loop delivers what the change has
    // posted, and then a frame of the clock lets the cards be rebuilt.
    QCoreApplication::processEvents();
    f.clock->advance(SessionCardsPresenter::kFrame);
    // 95 × 9 / 5 + 32 = 203. The flag checked next goes with the value, so the widget does not
    // convert a Fahrenheit figure a second time and the colours stay the same.
    EXPECT_EQ(f.tyre("tireTemp", 0).value("pill").toString(), "203°");
    EXPECT_FALSE(f.tyre("tireTemp", 0).value("isCelsius").toBool());
    EXPECT_EQ(lookOf(f.tyre("tireTemp", 0)).fillColor, kTireGreen);
    EXPECT_EQ(lookOf(f.tyre("tireTemp", 1)).fillColor, kTireColdBlue);
}

TEST(SessionCardsPresenter, TyreWearAndSuspension) {
    Fixture f;
    f.show(raceState());
    const auto worn = lookOf(f.tyre("tireWear", 0));
    EXPECT_EQ(f.tyre("tireWear", 0).value("pill").toString(), "100.0%");
    // The fill stands for the tread that is left: at 100 percent wear nothing is drawn, while the
    // fresh tyre has some height.
    EXPECT_EQ(worn.fill.height, 0.0);
    EXPECT_EQ(worn.wearColor, kTireRed);
    const auto fresh = lookOf(f.tyre("tireWear", 1));
    EXPECT_EQ(f.tyre("tireWear", 1).value("pill").toString(), "0.0%");
    EXPECT_GT(fresh.fill.height, 0.0);
    EXPECT_EQ(fresh.wearColor, kTireWhite);
    for (int w = 0; w < 4; ++w) {
        const auto look = lookOf(f.tyre("tireWear", w));
        EXPECT_EQ(look.barColor, kTireTravelBlue) << w;
        // The suspension travel of 1.0 set for all four wheels is the full range, so the bar fills
        // its track. Comparing with the track keeps the check independent of the widget's scale.
        EXPECT_DOUBLE_EQ(look.bar.height, look.track.height) << w;
    }
}

TEST(SessionCardsPresenter, SpeedAndDistanceFollowTheSpeedUnit) {
    Fixture f;
    f.show(raceState());
    // The defaults: miles.
    EXPECT_EQ(f.card("distance").value("figure").toString(), "7.8");
    // 12.5 km is about 7.77 miles, shown as 7.8. The speed of 100 is already in miles per hour and
    // stays.
    EXPECT_EQ(f.card("distance").value("unit").toString(), "mi");
    EXPECT_EQ(f.card("averageSpeed").value("figure").toString(), "100");
    EXPECT_EQ(f.card("averageSpeed").value("unit").toString(), "MPH");

    // Created after the first show(), so it counts only what the unit change causes: one signal,
    // although several cards change.
    QSignalSpy changed(f.presenter.get(), &SessionCardsPresenter::changed);
    f.settings.setSpeedUnits(model::SpeedUnit::kilometer);
    QCoreApplication::processEvents();
    f.clock->advance(SessionCardsPresenter::kFrame);
    EXPECT_EQ(changed.count(), 1);
    // 100 mph is about 160.9 km/h, shown as 161; the top speed of 150 mph is about 241.4 and
    // becomes 241. The distance now needs no conversion.
    EXPECT_EQ(f.card("averageSpeed").value("figure").toString(), "161");
    EXPECT_EQ(f.card("averageSpeed").value("unit").toString(), "KM/H");
    EXPECT_EQ(f.rowValues("averageSpeed"), (QStringList{"241", "0"}));
    EXPECT_EQ(f.card("distance").value("figure").toString(), "12.5");
    EXPECT_EQ(f.card("distance").value("unit").toString(), "km");
}

TEST(SessionCardsPresenter, PitLossUnitIsTheLowerCasedTranslation) {
    // Translates one key and returns the others unchanged, so only the unit under test has a text
    // of its own.
    Fixture f([](std::string_view key, std::initializer_list<model::TextParam>) {
        return key == "sessionInsightsTrackTimeLossSec" ? std::string("Sekunden") : std::string(key);
    });
    f.show(raceState());
    EXPECT_EQ(f.card("trackTimeLoss").value("figure").toString(), "23.457");
    // The translation is lower-cased, and the space in front belongs to the unit, so it can be set
    // directly after the figure.
    EXPECT_EQ(f.card("trackTimeLoss").value("unit").toString(), " sekunden");
}

TEST(SessionCardsPresenter, TrackDataForABetaTesterAndItsCopy) {
    Fixture f;
    f.show(raceState());
    EXPECT_TRUE(f.card("trackData").isEmpty());
    // Without the card there is nothing to copy, and the call must leave the clipboard alone.
    f.presenter->copyTrackData();
    EXPECT_TRUE(f.clipboard.texts.empty());

    f.beta = true;
    f.show(raceState());
    EXPECT_EQ(f.card("trackData").value("label").toString(), "Track Data");
    // The length is a lap's distance, in kilometres even though the speed unit is still miles, and
    // the time is the stop time of 23.4, not the loss of 23.4567. Entry and exit have no value and
    // show a dash.
    EXPECT_EQ(f.rowValues("trackData"), (QStringList{"4.650 km", "-", "-", "23.400 s"}));

    f.presenter->copyTrackData();
    ASSERT_EQ(f.clipboard.texts.size(), 1u);
    // The copy starts with the track's ordinal and has plain numbers: 23.4 instead of "23.400 s",
    // and 0.0 where the card shows a dash.
    EXPECT_EQ(f.clipboard.texts[0], R"(110: {"length": 4.65, "entry": 0.0, "exit": 0.0, "time": 23.4})");
    f.clock->advance(SessionCardsPresenter::kFrame);
    EXPECT_TRUE(f.presenter->trackDataCopied());
    EXPECT_TRUE(f.card("trackData").value("copied").toBool());

    // A second copy within the 3 s: the first wait still clears the mark.
    f.clock->advance(1000ms);
    // One second and one frame after the first copy. If this restarted the wait, the mark would
    // last a second too long and the check at 3 s would fail.
    f.presenter->copyTrackData();
    // Brings the time since the first copy to 2999 ms: the frame and the 1000 ms already passed,
    // plus 2000 ms less that frame and 1 ms.
    f.clock->advance(2000ms - SessionCardsPresenter::kFrame - 1ms);
    EXPECT_TRUE(f.presenter->trackDataCopied());
    // The mark goes at 3 s; the cards show it on the next frame.
    f.clock->advance(1ms + SessionCardsPresenter::kFrame);
    EXPECT_FALSE(f.presenter->trackDataCopied());
    EXPECT_FALSE(f.card("trackData").value("copied").toBool());
    // The second copy did reach the clipboard; only the wait for the mark was left as it was.
    EXPECT_EQ(f.clipboard.texts.size(), 2u);

    // Closed before a wait ends: nothing changes any more.
    f.presenter->copyTrackData();
    f.clock->advance(SessionCardsPresenter::kFrame);
    ASSERT_TRUE(f.presenter->trackDataCopied());
    // Closing drops the pending wait. The mark then stays set after the full time has passed, and
    // the clock has no timer left that could call into a closed presenter.
    f.presenter->close();
    f.clock->advance(SessionCardsPresenter::kCopiedFor);
    EXPECT_TRUE(f.presenter->trackDataCopied());
    EXPECT_EQ(f.clock->activeTimers(), 0u);
}

TEST(SessionCardsPresenter, TheSharePictureHoldsTheSameCardsNoneSelectable) {
    Fixture f;
    // Makes the track data card part of the comparison as well.
    f.beta = true;
    f.show(raceState());
    const auto screen = f.presenter->cards();
    const auto picture = f.presenter->staggeredGrid(true);
    // Fatal, because the loop below uses one index for both lists.
    ASSERT_EQ(screen.size(), picture.size());
    EXPECT_EQ(f.presenter->sharingCards(), picture);
    for (qsizetype i = 0; i < screen.size(); ++i) {
        // Compared position by position, so the picture must have the same order as the screen and
        // not just the same cards.
        EXPECT_EQ(picture[i].toMap().value("card"), screen[i].toMap().value("card"));
        EXPECT_TRUE(screen[i].toMap().value("selectable").toBool());
        EXPECT_FALSE(picture[i].toMap().value("selectable").toBool());
    }
}

} // namespace
} // namespace halvex::app
