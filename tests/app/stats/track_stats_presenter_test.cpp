// The track list and the track statistics presenters over a tiny database:
// the icons' order and the tap, the game switch over Suzuka (Forza
// Motorsport's 37, F1 25's 13), the written figures and units, the tables'
// rows and their scroll together, and the reload when the store changes.

#include "app/stats/select_track_presenter.h"
#include "app/stats/track_stats_presenter.h"
#include "catalog/display_helpers.h"
#include "library/user_stats_choices.h"
#include "sessions/sessions_screens_fixture.h"
#include "shell/connection_screen_rules.h"

#include <QSignalSpy>
#include <QVariantMap>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using namespace testing;

constexpr std::int64_t kForzaSuzuka = 37;
constexpr std::int64_t kF1Suzuka = 13;

// Gives the first map with this label key. When there is none, the result is an empty map and
// value() turns that into an empty text, so an absent card fails its comparison instead of
// crashing the test.
QVariantMap entry(const QVariantList& list, const QString& key) {
    for (const auto& item : list) {
        const auto map = item.toMap();
        if (map.value(QStringLiteral("labelKey")).toString() == key) {
            return map;
        }
    }
    return {};
}

QString value(const QVariantList& list, const char* key) {
    return entry(list, QString::fromLatin1(key)).value(QStringLiteral("value")).toString();
}

// Collects one value from every row in list order. toString() writes a bool as "true" or "false",
// which is how the segments' selected flags are compared.
std::vector<QString> field(const QVariantList& list, const char* name) {
    std::vector<QString> values;
    for (const auto& item : list) {
        values.push_back(item.toMap().value(QString::fromLatin1(name)).toString());
    }
    return values;
}

class TrackStatsPresenterTest : public ::testing::Test, public SessionsScreensFixture {
protected:
    // Waits with settle() before returning, so the first read is done and the figures can be
    // checked straight away. Without lmu the presenter gets no class choice. The unit is asked for
    // through a callback on miles, so a test sets that flag before it calls make().
    std::unique_ptr<TrackStatsPresenter> make(std::int64_t ordinal, GameId game,
                                              std::optional<std::vector<std::string>> lmu = std::nullopt) {
        auto presenter = std::make_unique<TrackStatsPresenter>(
            TrackStatsPresenter::Dependencies{.services = access(),
                                              .storeSignals = &storeSignals,
                                              .texts = englishTexts(),
                                              .miles = [this] { return miles; },
                                              .displayLanguage = {},
                                              .dateLocale = QLocale(QLocale::English)},
            TrackStatsPresenter::Track{
                .trackOrdinal = ordinal, .gameId = game, .lmuCarClasses = std::move(lmu)});
        settle();
        return presenter;
    }

    // A race on the track with laps of these times, each 5.8 km further.
    FMSession race(GameId game, std::int64_t track, std::vector<double> times, std::string carClass = "A",
                   std::int64_t finish = 4) {
        // Each race gets an hour of its own: stored is raised before it is used, so a test's first
        // race is at kDay plus one hour, its second at plus two.
        auto session = makeSession("u1", kDay + std::chrono::hours(++stored), game, track);
        session.carClass = std::move(carClass);
        session.finishedPosition = finish;
        std::vector<FMLap> laps;
        for (std::size_t i = 0; i < times.size(); ++i) {
            auto lap = makeLap("u1", static_cast<std::int64_t>(i + 1), session.date, 0);
            lap.lapTime = times[i];
            // The distance is a running total over the session, not the length of the lap: two
            // laps hold 5.8 and 11.6, so the session's distance is 11.6 km and not the sum of both
            // values.
            lap.distanceTraveled = 5.8 * static_cast<double>(i + 1);
            laps.push_back(lap);
        }
        return storeSession(db(), session, laps);
    }

    bool miles = false;
    int stored = 0;
};

TEST(SelectTrackPresenterTest, IconsAreOrderedByTheGamesDisplayNames) {
    // The games go in out of name order, so the list cannot pass by coming back as it was given.
    const auto ordered =
        SelectTrackPresenter::gamesByDisplayName({GameId::forzaMotorsport, GameId::forzaHorizon5,
                                                  GameId::f125, GameId::projectMotorRacing, GameId::lmu});
    std::vector<std::string> names;
    for (const auto game : ordered) {
        names.emplace_back(shell::gameDisplayName(game));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"F1 25", "Forza Horizon 5", "Forza Motorsport",
                                               "Le Mans Ultimate", "Project Motor Racing"}));
}

TEST(SelectTrackPresenterTest, ListsEveryTrackByNameAndATapGivesTheFirstIconsGame) {
    SelectTrackPresenter presenter;
    const auto tracks = presenter.tracks();
    const auto all = catalog::UnifiedTrackRegistry::getAllTracks();
    ASSERT_EQ(static_cast<std::size_t>(tracks.size()), all.size());
    // Stays at -1 if no row has the name, and the assertion after the loop then stops the test
    // before the list is indexed with it.
    int suzuka = -1;
    for (int i = 0; i < tracks.size(); ++i) {
        const auto row = tracks[i].toMap();
        // Rows keep the registry's order, so an index passed to select() is also the track's index
        // in getAllTracks().
        EXPECT_EQ(row.value("name").toString().toStdString(), all[static_cast<std::size_t>(i)]->name);
        if (row.value("name").toString() == QStringLiteral("Suzuka International Racing Course")) {
            suzuka = i;
        }
    }
    ASSERT_GE(suzuka, 0);
    const auto row = tracks[suzuka].toMap();
    EXPECT_EQ(row.value("countryCode").toString(), "JPN");
    EXPECT_TRUE(row.value("tappable").toBool());
    // "F1 25" sorts before "Forza Motorsport", so the F1 icon is first and the tap below must give
    // ordinal 13 with F1 25, not 37.
    EXPECT_EQ(field(row.value("icons").toList(), "icon"), (std::vector<QString>{"F1_Icon", "FM_Icon"}));

    QSignalSpy selected(&presenter, &SelectTrackPresenter::trackSelected);
    EXPECT_TRUE(presenter.select(suzuka));
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.at(0).at(0).toLongLong(), kF1Suzuka);
    EXPECT_EQ(selected.at(0).at(1).toInt(), static_cast<int>(GameId::f125));
    // One below the first row and one past the last: both are refused by the return value, and the
    // signal count stays at 1.
    EXPECT_FALSE(presenter.select(-1));
    EXPECT_FALSE(presenter.select(static_cast<int>(tracks.size())));
    EXPECT_EQ(selected.count(), 1);
}

TEST_F(TrackStatsPresenterTest, ATrackOfTwoGamesOpensOnTheListsGameAndSwitches) {
    // Two laps in one game and one in the other, so the laps figure alone tells which game's
    // statistics are loaded.
    race(GameId::f125, kF1Suzuka, {92.0, 91.0});
    race(GameId::forzaMotorsport, kForzaSuzuka, {130.0});
    auto presenter = make(kF1Suzuka, GameId::f125);
    EXPECT_EQ(presenter->selectedGame(), GameId::f125);
    EXPECT_EQ(presenter->selectedTrackOrdinal(), kF1Suzuka);
    const auto segments = presenter->segments();
    // The switch has an order of its own, FM before F1, unlike the icons of the track list.
    // Segment 0 is therefore Forza Motorsport although the screen opens on F1.
    EXPECT_EQ(field(segments, "label"), (std::vector<QString>{"FM", "F1"}));
    EXPECT_EQ(field(segments, "selected"), (std::vector<QString>{"false", "true"}));
    EXPECT_EQ(value(presenter->containers(), "userStatsLapsDriven"), "2");

    // "FM" loads Forza Motorsport's ordinal of the same track.
    QSignalSpy games(presenter.get(), &TrackStatsPresenter::gameChanged);
    presenter->chooseSegment(0);
    settle();
    EXPECT_EQ(games.count(), 1);
    EXPECT_EQ(presenter->selectedGame(), GameId::forzaMotorsport);
    EXPECT_EQ(presenter->selectedTrackOrdinal(), kForzaSuzuka);
    EXPECT_EQ(value(presenter->containers(), "userStatsLapsDriven"), "1");

    // The selected segment again, or no segment, does nothing: no switch, no read.
    race(GameId::forzaMotorsport, kForzaSuzuka, {128.0});
    // The race stored just before brings Forza Motorsport to two laps without the presenter
    // reading again. Any read caused by the calls below would turn the figure into 2, so the final
    // "1" shows that none took place.
    QSignalSpy busy(presenter.get(), &TrackStatsPresenter::busyChanged);
    presenter->chooseSegment(0);
    presenter->chooseSegment(2);
    presenter->chooseSegment(-1);
    settle();
    EXPECT_EQ(games.count(), 1);
    EXPECT_EQ(busy.count(), 0);
    EXPECT_EQ(value(presenter->containers(), "userStatsLapsDriven"), "1");
}

TEST_F(TrackStatsPresenterTest, ATrackOfOneGameOrNoneHasNoSwitch) {
    // Laguna Seca (Full) exists in Forza Motorsport alone; Forza Horizon 5 has no column.
    for (const auto& [ordinal, game] : {std::pair{std::int64_t{0}, GameId::forzaMotorsport},
                                        std::pair{std::int64_t{12}, GameId::forzaHorizon5},
                                        std::pair{std::int64_t{999999}, GameId::forzaMotorsport}}) {
        // Where there is nothing to switch to, the presenter keeps the very ordinal and game it
        // was given, even for 999999, and offers that game alone.
        auto presenter = make(ordinal, game);
        EXPECT_TRUE(presenter->segments().isEmpty()) << ordinal;
        EXPECT_EQ(presenter->availableGames(), std::vector<GameId>{game});
        EXPECT_EQ(presenter->selectedTrackOrdinal(), ordinal);
    }
}

TEST_F(TrackStatsPresenterTest, WritesTheFiguresWithTheirUnits) {
    // 40 s of laps in one race, 3,725 s in the other track's.
    race(GameId::forzaMotorsport, kForzaSuzuka, {20.0, 20.5}, "A", 1);
    // This race is on another track: its 3,725 s must not show up in Suzuka's time, and they give
    // the longer duration checked further down.
    race(GameId::forzaMotorsport, 0, {3725.0});
    auto presenter = make(kForzaSuzuka, GameId::forzaMotorsport);
    // Taken from the catalogue instead of written out, so the test checks the two decimals and the
    // unit and does not depend on the length itself.
    const double length = catalog::getTrackDistance(kForzaSuzuka, GameId::forzaMotorsport);
    const auto cards = presenter->containers();
    EXPECT_EQ(value(cards, "trackStatsTrackLength"),
              QString::fromStdString(library::fixedText(length, 2) + " km"));
    // Two laps end at 11.6 km, written without decimals as 12. Adding up the laps' running totals
    // would give 5.8 + 11.6 = 17.4 and show 17.
    EXPECT_EQ(value(cards, "trackStatsDistanceTraveled"), "12 km");
    // 20.0 + 20.5 = 40.5 s is less than a minute, and the seconds are dropped, not rounded up.
    EXPECT_EQ(value(cards, "userStatsTimeOnTrack"), "0min");
    const auto tiles = presenter->tiles();
    EXPECT_EQ(
        field(tiles, "labelKey"),
        (std::vector<QString>{"userStatsRaceStarts", "userStatsWins", "userStatsWinRate", "userStatsPodiums",
                              "userStatsPodiumRate", "userStatsPoles", "userStatsPoleRate",
                              "userStatsTotalLaps", "userStatsLapsLead", "userStatsLapsLeadRate"}));
    EXPECT_EQ(value(tiles, "userStatsWins"), "1");
    EXPECT_EQ(value(tiles, "userStatsWinRate"), "100.0%");
    EXPECT_EQ(value(tiles, "userStatsPoleRate"), "0.0%");
    // 3,725 s are one hour and 125 s, which is two minutes with 5 s dropped.
    EXPECT_EQ(value(make(0, GameId::forzaMotorsport)->containers(), "userStatsTimeOnTrack"), "1h 2min");

    miles = true;
    // A new presenter is made after the flag has changed, so the test says nothing of a screen
    // already open. 11.6 km * 0.621371 is about 7.2, written as 7 mi.
    const auto inMiles = make(kForzaSuzuka, GameId::forzaMotorsport)->containers();
    EXPECT_EQ(value(inMiles, "trackStatsTrackLength"),
              QString::fromStdString(library::fixedText(length * 0.621371, 2) + " mi"));
    EXPECT_EQ(value(inMiles, "trackStatsDistanceTraveled"), "7 mi");
}

TEST_F(TrackStatsPresenterTest, TheTablesRowsAndNoClassTableWithoutClassEntries) {
    race(GameId::f125, kF1Suzuka, {92.5});
    auto f1 = make(kF1Suzuka, GameId::f125);
    EXPECT_TRUE(f1->classRows().isEmpty()); // no class heading
    ASSERT_EQ(f1->bestRows().size(), 1);
    const auto row = f1->bestRows().front().toMap();
    // 92.5 s are one minute and 32.5 s; minutes and seconds take two digits, the fraction three.
    EXPECT_EQ(row.value("lapTime").toString(), "01:32.500");
    EXPECT_EQ(row.value("performanceIndex").toString(), "???");
    // The row carries a text for the index even when there is none to show, so a view has to go by
    // this flag and not by the text being empty.
    EXPECT_FALSE(row.value("showPerformanceIndex").toBool());
    EXPECT_EQ(row.value("sessionType").toInt(), static_cast<int>(model::SessionType::race));
    // The test's first race, hence kDay plus one hour. fromMSecsSinceEpoch gives local time, so
    // the expected text is worked out here and holds in any time zone.
    const QDateTime date =
        QDateTime::fromMSecsSinceEpoch((kDay + std::chrono::hours(1)).time_since_epoch().count());
    EXPECT_EQ(row.value("date").toString(),
              QLocale(QLocale::English).toString(date, QStringLiteral("dd MMMM yyyy - hh:mm AP")));

    // The slower race in class S is stored first, so neither table can pass by showing the order
    // of storing: the best laps must put 129 s before 130 s.
    race(GameId::forzaMotorsport, kForzaSuzuka, {130.0}, "S");
    race(GameId::forzaMotorsport, kForzaSuzuka, {129.0}, "A");
    auto forza = make(kForzaSuzuka, GameId::forzaMotorsport);
    EXPECT_EQ(field(forza->classRows(), "carClass"), (std::vector<QString>{"A", "S"}));
    EXPECT_EQ(field(forza->bestRows(), "lapTime"), (std::vector<QString>{"02:09.000", "02:10.000"}));
    EXPECT_TRUE(forza->classRows().front().toMap().value("showPerformanceIndex").toBool());

    // Nothing stored: zeros and no table at all.
    auto empty = make(kForzaSuzuka + 1, GameId::forzaMotorsport);
    EXPECT_TRUE(empty->classRows().isEmpty());
    EXPECT_TRUE(empty->bestRows().isEmpty());
    EXPECT_EQ(value(empty->tiles(), "userStatsRaceStarts"), "0");
}

TEST_F(TrackStatsPresenterTest, TheTwoTablesScrollTogetherOnANarrowCard) {
    auto presenter = make(kForzaSuzuka, GameId::forzaMotorsport);
    EXPECT_TRUE(presenter->tablesScroll(700));
    // 750 is the last width at which the tables scroll together; the limit itself is included.
    EXPECT_TRUE(presenter->tablesScroll(750));
    EXPECT_FALSE(presenter->tablesScroll(751));

    // Each table's page moves its scroller when asked, and that move reports
    // a scroll of its own, as a Flickable's contentX does.
    std::vector<std::pair<int, double>> moved;
    // The handler reports back from inside the signal. If the presenter took that echo for a new
    // scroll, the two tables would go on moving each other: 0 moves 1, whose report moves 0 again.
    QObject::connect(presenter.get(), &TrackStatsPresenter::scrollTableTo, [&](int table, double offset) {
        moved.emplace_back(table, offset);
        presenter->tableScrolled(table, offset);
    });
    presenter->tableScrolled(0, 120);
    // The second scroll starts from the other table and must still get through, so ignoring the
    // echo may last no longer than the move that caused it. Two scrolls thus give exactly two
    // moves.
    presenter->tableScrolled(1, 40);
    presenter->tableScrolled(2, 10); // no such table
    EXPECT_EQ(moved, (std::vector<std::pair<int, double>>{{1, 120.0}, {0, 40.0}}));
}

TEST_F(TrackStatsPresenterTest, ADeletionMadeElsewhereReloadsTheOpenScreen) {
    // The id of this race is needed for the deletion and the undo. It also has the faster lap, so
    // hiding it must change the best lap to 131 s, or 02:11.000.
    const auto first = race(GameId::forzaMotorsport, kForzaSuzuka, {130.0});
    race(GameId::forzaMotorsport, kForzaSuzuka, {131.0});
    auto presenter = make(kForzaSuzuka, GameId::forzaMotorsport);
    ASSERT_EQ(value(presenter->tiles(), "userStatsRaceStarts"), "2");

    // Hidden at once, as the lists hide it; back with the undo.
    services().deletions().deleteSessionUndoable(first);
    settle();
    EXPECT_EQ(value(presenter->tiles(), "userStatsRaceStarts"), "1");
    EXPECT_EQ(field(presenter->bestRows(), "lapTime"), std::vector<QString>{"02:11.000"});
    // The undo finds its deletion by this key, so the prefix and the hexadecimal id must match
    // what the deletion service uses.
    services().undo().undo("session:" + first.id.toHex());
    settle();
    EXPECT_EQ(value(presenter->tiles(), "userStatsRaceStarts"), "2");

    // Deleted for good once the undo window has passed.
    services().deletions().deleteSessionUndoable(first);
    // Seven seconds on the store's clock go past the undo window; settle() then lets the final
    // deletion and the reload finish.
    harness.clock.advance(7s);
    settle();
    EXPECT_EQ(value(presenter->tiles(), "userStatsRaceStarts"), "1");
    // The tile reads 1 while the session is merely hidden as well, so the database has to be asked
    // whether it is really gone.
    EXPECT_FALSE(db().session(first.id).has_value());
}

TEST_F(TrackStatsPresenterTest, LeMansUltimateClassesFromTheUserStatisticsApply) {
    // Both sessions share game, track and date and differ in class, so the class list is what can
    // bring the rows from two down to one.
    auto gt3 = makeSession("u1", kDay, GameId::lmu, 3);
    gt3.carClass = "GT3";
    storeSession(db(), gt3, 1);
    auto hyper = makeSession("u1", kDay, GameId::lmu, 3);
    hyper.carClass = "Hypercar";
    storeSession(db(), hyper, 1);
    EXPECT_EQ(make(3, GameId::lmu)->bestRows().size(), 2);
    EXPECT_EQ(make(3, GameId::lmu, std::vector<std::string>{"GT3"})->bestRows().size(), 1);
}

} // namespace
} // namespace halvex::app
