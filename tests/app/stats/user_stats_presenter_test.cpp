// The "My Stats" presenter over a tiny database: the written figures and
// their changes, the game chips shared with the sessions list, the pickers
// and their extra steps, and the screenshot's save.

#include "app/sessions/session_filters_presenter.h"
#include "app/stats/user_stats_presenter.h"
#include "catalog/forza_car_catalog.h"
#include "catalog/pmr_car_registry.h"
#include "fake_file_pickers.h"
#include "sessions/sessions_screens_fixture.h"
#include "support/temp_folder.h"

#include <QFile>
#include <QImageReader>
#include <QVariantMap>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using namespace testing;
using library::UserStatsFigure;
using F = UserStatsFigure;

class UserStatsPresenterTest : public ::testing::Test, public SessionsScreensFixture {
protected:
    // Returns without waiting for the first read: a test that checks figures calls settle()
    // itself, while the chips and their labels can be read at once. With no car table passed in,
    // the division choice uses the catalogue's, which the last test replaces.
    std::unique_ptr<UserStatsPresenter> make() {
        return std::make_unique<UserStatsPresenter>(UserStatsPresenter::Dependencies{
            .services = access(),
            .storeSignals = &storeSignals,
            .texts = englishTexts(),
            .miles = [this] { return miles; },
            .displayLanguage = {},
            .cars = nullptr,
            .saveFilePicker = &saves,
            .shareSheet = &share,
            .mobileUi = false,
            .temporaryFolder = {},
            .failed = [this] { ++failures; },
        });
    }
    // The filters belong to the services and not to the presenter, so a test can set them before
    // make() and see them applied in the first read.
    library::LibraryFilters& filters() { return services().filters(); }

    // Matches either key, so one helper serves the tiles, found by label key, and the chips, found
    // by id such as "game:f125". An unknown key gives an empty map, whose values read as an empty
    // text or false.
    static QVariantMap entry(const QVariantList& list, const QString& key) {
        for (const auto& item : list) {
            const auto map = item.toMap();
            if (map.value(QStringLiteral("labelKey")).toString() == key ||
                map.value(QStringLiteral("id")).toString() == key) {
                return map;
            }
        }
        return {};
    }
    // Keeps the order on screen. The pickers that depend on the game come after the game chips,
    // which is why tests look at back().
    static std::vector<QString> chipIds(const UserStatsPresenter& p) {
        std::vector<QString> ids;
        for (const auto& chip : p.chips()) {
            ids.push_back(chip.toMap().value(QStringLiteral("id")).toString());
        }
        return ids;
    }

    bool miles = false;
    int failures = 0;
    FakeSaveFilePicker saves;
    FakeShareSheet share;
};

TEST(UserStatsTexts, DurationsAreWeeksDaysHoursAndMinutes) {
    // Units that are zero are left out, and seconds are dropped. 700,000 s are one week (604,800),
    // one day (86,400), two hours (7,200) and 1,600 s, which make 26 minutes. Nothing at all, or a
    // negative time, is written as 0min.
    const struct {
        double seconds;
        const char* en;
    } cases[] = {{0, "0min"}, {40, "0min"}, {3725, "1h 2min"}, {9000, "2h 30min"}, {700000, "1w 1d 2h 26min"},
                 {-5, "0min"}};
    for (const auto& c : cases) {
        EXPECT_EQ(UserStatsPresenter::durationText(c.seconds, "en").toStdString(), c.en) << c.seconds;
    }
    // German has unit words of its own, while Italian is written as English is.
    EXPECT_EQ(UserStatsPresenter::durationText(9000, "de").toStdString(), "2Std 30Min");
    EXPECT_EQ(UserStatsPresenter::durationText(9000, "it").toStdString(), "2h 30min");
}

TEST(UserStatsTexts, DaysOfEachRangeAndTheOfferedClasses) {
    using library::DateFilterType;
    // "All" is a number of days too, ten years of 365, and not a range without a start.
    EXPECT_EQ(library::statsDays(DateFilterType::all), 3650);
    EXPECT_EQ(library::statsDays(DateFilterType::last7days), 7);
    EXPECT_EQ(library::statsDays(DateFilterType::last30days), 30);
    EXPECT_EQ(library::statsDays(DateFilterType::last90days), 90);
    EXPECT_EQ(library::statsDays(DateFilterType::last180days), 180);
    EXPECT_EQ(library::statsDays(DateFilterType::last365days), 365);

    // Exactly the names sessions can store: the decoder's formulas, the catalogue's classes.
    EXPECT_EQ(library::f1FormulaChoices(), library::f1ClassLabels());
    // The order counts as much as the names, since the picker's rows are chosen by index: row 2 is
    // F2 in the formula test below.
    EXPECT_EQ(library::f1FormulaChoices(),
              (std::vector<std::string>{"F1 Modern", "F1 Classic", "F2", "F1 Generic", "Beta", "Esports",
                                        "F1 World", "F1 Elimination"}));
    const auto catalogue = catalog::PmrCarOrdinalRegistry::allClasses();
    auto offered = library::pmrClassChoices();
    EXPECT_EQ(offered,
              (std::vector<std::string>{"LMDh", "GT3", "GT4", "GTE", "GT4 F1", "AUS V8", "MX-5", "MX5 Plus",
                                        "GT", "N-GT", "LMP", "GT1", "Group C", "Sports Car 70", "GTO",
                                        "992 Trophy", "964 Trophy", "Track Day"}));
    // The picker has its own order, so the names are sorted before they are compared with the
    // catalogue's. Equality then catches a class left out, added or listed twice.
    std::sort(offered.begin(), offered.end());
    EXPECT_EQ(offered, std::vector<std::string>(catalogue.begin(), catalogue.end()));

    using library::CarDivision;
    EXPECT_EQ(library::divisionText(CarDivision::tcr), "TCR");
    // The text on the chip and the name in the car table can differ. The table name is what a
    // car's row is matched by, so the two must not be swapped.
    EXPECT_EQ(library::divisionTableName(CarDivision::tcr), "Forza Touring Cars");
    EXPECT_EQ(library::divisionTableName(CarDivision::nascar), "NASCAR");
}

TEST_F(UserStatsPresenterTest, WritesTheFiguresWithTheirChanges) {
    filters().setSelectedGames({GameId::f125});
    const auto now = harness.clock.now();
    // This week: four races, one with a lap of 123.4 km; the week before: five.
    for (int i = 0; i < 9; ++i) {
        // The first four races are 2 to 5 hours old. The other five are 196 to 200 hours old, a
        // little over eight days, which puts them in the seven days before the current seven.
        // Session dates hold milliseconds, so the clock's time is cut to that.
        auto s = makeSession("u1", std::chrono::floor<std::chrono::milliseconds>(
                                       now - std::chrono::hours(i < 4 ? 2 + i : 24 * 8 + i)));
        // Fifth place in every race gives an average finish of 5.0 and no wins in either week.
        s.finishedPosition = 5;
        std::vector<FMLap> laps;
        // Only the newest race has a lap, so the distance, the time and the lap count all come
        // from this one.
        if (i == 0) {
            auto lap = makeLap("u1", 1, s.date, 0);
            lap.distanceTraveled = 123.4;
            lap.lapTime = 3725;
            laps.push_back(lap);
        }
        storeSession(db(), s, laps);
    }
    auto presenter = make();
    settle();
    EXPECT_EQ(presenter->data()[library::currentEntry(F::raceStarts)], 4);
    EXPECT_EQ(presenter->data()[library::previousEntry(F::raceStarts)], 5);

    const auto starts = entry(presenter->tiles(), "userStatsRaceStarts");
    EXPECT_EQ(starts.value("value").toString(), "4");
    EXPECT_TRUE(starts.value("changeShown").toBool());
    EXPECT_FALSE(starts.value("rise").toBool()); // a red down arrow
    // From five races to four is a change of 1 out of 5, or 20%. The text has no sign; the
    // direction is in rise alone.
    EXPECT_EQ(starts.value("changeText").toString(), "20.0%");
    const auto wins = entry(presenter->tiles(), "userStatsWins");
    EXPECT_EQ(wins.value("value").toString(), "0");
    EXPECT_FALSE(wins.value("changeShown").toBool()); // previous 0: nothing
    EXPECT_EQ(entry(presenter->tiles(), "userStatsAvgFinish").value("value").toString(), "5.0");
    EXPECT_EQ(entry(presenter->tiles(), "userStatsWinRate").value("value").toString(), "0.0%");
    EXPECT_EQ(entry(presenter->tiles(), "userStatsDistanceTraveled").value("value").toString(), "123.4km");
    EXPECT_EQ(entry(presenter->containers(), "userStatsTimeOnTrack").value("value").toString(), "1h 2min");
    EXPECT_EQ(entry(presenter->containers(), "userStatsLapsDriven").value("value").toString(), "1");

    // The unit is asked for again when the figures are next written, so choosing the range anew is
    // enough and no new presenter is needed. 123.4 km * 0.621371 is about 76.7 miles.
    miles = true;
    presenter->filterUserStats(library::DateFilterType::last7days);
    settle();
    EXPECT_EQ(entry(presenter->tiles(), "userStatsDistanceTraveled").value("value").toString(), "76.7mi");
}

TEST_F(UserStatsPresenterTest, GameChipsShareTheLibrarysGameFilter) {
    auto presenter = make();
    // An empty filter shows every visible game selected; turning one off stores the others.
    EXPECT_TRUE(filters().selectedGames().empty());
    EXPECT_TRUE(entry(presenter->chips(), "game:f125").value("selected").toBool());
    presenter->tapChip("game:forzaMotorsport");
    // What is stored are the visible games that are left. Le Mans Ultimate is not among them, as
    // this user does not see it.
    EXPECT_EQ(filters().selectedGames(), (std::vector<GameId>{GameId::f125, GameId::projectMotorRacing}));

    // Turning off the only game keeps it.
    filters().setSelectedGames({GameId::f125});
    presenter->tapChip("game:f125");
    // An empty filter means every visible game, so taking out the last one would select them all;
    // the tap is ignored instead.
    EXPECT_EQ(filters().selectedGames(), std::vector<GameId>{GameId::f125});

    // A game chosen in the sessions list shows here at once.
    SessionFiltersPresenter list(
        {.services = access(), .storeSignals = &storeSignals, .texts = englishTexts()});
    int changes = 0;
    // Connected before the toggle, so the count shows that the presenter heard of a change made
    // through another presenter. How many signals one change sends is left open.
    QObject::connect(presenter.get(), &UserStatsPresenter::chipsChanged, [&] { ++changes; });
    list.open(FilterPicker::games);
    const auto rows = list.rowLabels();
    // Looks the row up by its text, so the test does not depend on the picker's order.
    const auto pmr = std::find(rows.begin(), rows.end(), "Project Motor Racing") - rows.begin();
    list.toggle(static_cast<int>(pmr));
    EXPECT_GT(changes, 0);
    EXPECT_TRUE(entry(presenter->chips(), "game:projectMotorRacing").value("selected").toBool());
}

TEST_F(UserStatsPresenterTest, ClassAndDivisionChoicesClearEachOther) {
    filters().setSelectedGames({GameId::forzaMotorsport});
    auto presenter = make();
    // Games that are not selected keep their chips, so they can be turned on again; the class and
    // division chips follow because Forza Motorsport is the only game chosen.
    EXPECT_EQ(chipIds(*presenter), (std::vector<QString>{"date", "game:forzaMotorsport", "game:f125",
                                                         "game:projectMotorRacing", "class", "division"}));
    EXPECT_EQ(presenter->chipLabel("class"), "userStatsFilterClass: userStatsFilterAll");

    ASSERT_TRUE(presenter->tapChip("class"));
    EXPECT_EQ(presenter->rowLabels().size(), 9u);
    // Several classes can be chosen together: each toggle adds to the choice, and the chip's label
    // lists them.
    presenter->toggleRow(4); // A
    presenter->toggleRow(5); // S
    EXPECT_EQ(presenter->chipLabel("class"), "userStatsFilterClass: A, S");
    EXPECT_TRUE(entry(presenter->chips(), "class").value("selected").toBool());
    presenter->closePicker();

    ASSERT_TRUE(presenter->tapChip("division"));
    EXPECT_EQ(presenter->rowLabels(), (std::vector<QString>{"GT3", "GT2", "GT4", "TCR", "NASCAR"}));
    presenter->toggleRow(0);
    // The classes A and S are gone as soon as a division is chosen, before the picker closes.
    EXPECT_EQ(presenter->chipLabel("class"), "userStatsFilterClass: userStatsFilterAll");
    EXPECT_EQ(presenter->chipLabel("division"), "userStatsFilterDivision: GT3");
    presenter->closePicker();

    // The same rule the other way round: choosing class E must clear the division GT3.
    ASSERT_TRUE(presenter->tapChip("class"));
    presenter->toggleRow(0); // E
    EXPECT_EQ(presenter->chipLabel("division"), "userStatsFilterDivision: userStatsFilterAll");
    EXPECT_EQ(presenter->chipLabel("class"), "userStatsFilterClass: E");

    // Forza Motorsport turned off: the class choice goes.
    presenter->closePicker();
    // F1 25 is turned on first because the only selected game cannot be turned off. The second tap
    // then leaves F1 25 alone, and the class choice, which belongs to Forza Motorsport, is
    // cleared.
    presenter->tapChip("game:f125");
    presenter->tapChip("game:forzaMotorsport");
    EXPECT_EQ(presenter->chipLabel("class"), "userStatsFilterClass: userStatsFilterAll");
}

TEST_F(UserStatsPresenterTest, ClassChipsShowForOneGameAlone) {
    auto presenter = make();
    filters().setSelectedGames({GameId::f125, GameId::projectMotorRacing});
    // One presenter is used throughout: chips() follows the filter as it is at each call. With two
    // games chosen there is no class chip, since each game has classes of its own.
    EXPECT_EQ(chipIds(*presenter),
              (std::vector<QString>{"date", "game:forzaMotorsport", "game:f125", "game:projectMotorRacing"}));
    filters().setSelectedGames({GameId::f125});
    EXPECT_EQ(chipIds(*presenter).back(), "formula");
    filters().setSelectedGames({GameId::projectMotorRacing});
    EXPECT_EQ(chipIds(*presenter).back(), "pmrClass");
    ASSERT_TRUE(presenter->tapChip("pmrClass"));
    EXPECT_EQ(presenter->rowLabels().size(), 18u);

    // The user keeps the id and gets other rights, so the games on offer change but the account
    // does not.
    services().handle().setCurrentUser(signedIn("u1", std::nullopt, false, true)); // sees Le Mans Ultimate
    filters().setSelectedGames({GameId::lmu});
    EXPECT_EQ(chipIds(*presenter).back(), "lmuClass");
    EXPECT_EQ(presenter->chipLabel("lmuClass"), "LMU Class: userStatsFilterAll");
}

TEST_F(UserStatsPresenterTest, AFormulaChoiceCountsOnlyItsSessions) {
    filters().setSelectedGames({GameId::f125});
    const auto date = std::chrono::floor<std::chrono::milliseconds>(harness.clock.now() - 1h);
    // Three sessions at the same time that differ in formula alone: choosing F2 must bring the
    // count from 3 to 2, and the date range can have no part in it.
    for (const char* formula : {"F1 Modern", "F2", "F2"}) {
        auto s = makeSession("u1", date);
        s.carClass = formula;
        storeSession(db(), s);
    }
    auto presenter = make();
    settle();
    EXPECT_EQ(presenter->data()[library::currentEntry(F::raceStarts)], 3);
    ASSERT_TRUE(presenter->tapChip("formula"));
    presenter->toggleRow(2); // F2
    settle();
    EXPECT_EQ(presenter->data()[library::currentEntry(F::raceStarts)], 2);
    EXPECT_EQ(presenter->chipLabel("formula"), "userStatsFilterFormula: F2");

    // The date range: one choice, and the picker asks to close.
    presenter->closePicker();
    ASSERT_TRUE(presenter->tapChip("date"));
    EXPECT_TRUE(presenter->single());
    int closes = 0;
    // The presenter asks for the close and leaves it to the view. A picker with a single choice
    // must ask exactly once per choice.
    QObject::connect(presenter.get(), &UserStatsPresenter::pickerCloseRequested, [&] { ++closes; });
    presenter->toggleRow(0);
    EXPECT_EQ(presenter->dateFilter(), library::DateFilterType::all);
    EXPECT_EQ(presenter->chipLabel("date"), "userStatsFilterDate: userStatsFilterDateAll");
    EXPECT_EQ(closes, 1);
}

TEST_F(UserStatsPresenterTest, SavesTheScreenshotWhereTheSaveDialogSays) {
    test_support::TempFolder folder;
    auto presenter = make();
    // Both windows give their smaller side: 720 for the wide one, 600 for the narrow one.
    EXPECT_EQ(presenter->screenshotWidth(1280, 720), 720);
    EXPECT_EQ(presenter->screenshotWidth(600, 900), 600);

    // Cancelled: nothing written, the capture ends.
    ASSERT_TRUE(presenter->beginCapture());
    // The refused call must not disturb the capture under way, which saveImage() then finishes.
    EXPECT_FALSE(presenter->beginCapture()); // one at a time
    QImage image(presenter->screenshotWidth(1280, 720), 1500, QImage::Format_ARGB32);
    image.fill(Qt::darkBlue);
    // No choice has been set on the fake picker yet, which stands for a cancelled dialog. The
    // capture has to end here too, or the next beginCapture() would be refused.
    presenter->saveImage(image);
    EXPECT_FALSE(presenter->capturing());
    ASSERT_EQ(saves.requests.size(), 1u);
    EXPECT_EQ(saves.requests[0].title, "Select where to save the screenshot");
    EXPECT_EQ(saves.requests[0].proposedName, "hx_stats.png");
    EXPECT_EQ(saves.requests[0].extension, "png");
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));

    // The path the user chose, whatever its name; an earlier screenshot
    // beside it stays as it was.
    const auto earlier = folder.path() / "hx_stats.png";
    {
        // The inner scope closes the file before the capture, so its seven bytes are on disk when
        // the size is checked below.
        QFile file(QString::fromStdString(earlier.string()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("earlier");
    }
    // Differs from the proposed name on purpose: a presenter that wrote under its own name would
    // overwrite the earlier file and change its size.
    saves.choice = folder.path() / "monza_week.png";
    ASSERT_TRUE(presenter->beginCapture());
    presenter->saveImage(image);
    EXPECT_FALSE(presenter->capturing());
    // Reads the file back to check that it is a PNG and has the size of the image passed in, so
    // nothing was scaled on the way.
    QImageReader reader(QString::fromStdString(saves.choice->string()));
    EXPECT_EQ(reader.format(), "png");
    EXPECT_EQ(reader.size(), QSize(720, 1500));
    EXPECT_EQ(std::filesystem::file_size(earlier), 7u);
    // Neither the cancelled dialog nor the successful save counts as a failure.
    EXPECT_EQ(failures, 0);

    // A place that cannot be written: told, and the capture ends.
    saves.choice = folder.path() / "missing" / "hx_stats.png";
    // The folder "missing" is never created, so the write cannot succeed. The failure is reported
    // once, and the capture ends as it does after a success.
    ASSERT_TRUE(presenter->beginCapture());
    presenter->saveImage(image);
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(presenter->capturing());
}

// The division choice reads the car table the catalogue holds at the tap:
// one the content service put in place after the screen opened counts.
TEST_F(UserStatsPresenterTest, ADivisionChoiceReadsTheCarTableInPlaceNow) {
    filters().setSelectedGames({GameId::forzaMotorsport});
    auto session = makeSession("u1", std::chrono::floor<std::chrono::milliseconds>(harness.clock.now() - 1h),
                               GameId::forzaMotorsport);
    session.carOrdinal = 990'001; // in no built-in row
    session.carClass = "A";
    storeSession(db(), session);
    // The filter holds the chosen division's cars as ordinals. Adding the unknown car by hand lets
    // its session count before any division is tapped, so the test starts from 1.
    auto inDivision = filters().selectedCarsInDivision();
    inDivision.push_back(990'001);
    filters().setSelectedCarsInDivision(std::move(inDivision));
    auto presenter = make();
    settle();
    ASSERT_EQ(presenter->data()[library::currentEntry(F::raceStarts)], 1);

    // The catalogue is shared by the whole process. The destructor puts the copied rows back even
    // when an assertion leaves the test early, so later tests see the built-in table. The
    // reference must be declared before builtIn, whose initial value is read through it.
    struct Replaced {
        catalog::ForzaCarCatalog& catalogue = catalog::forzaMotorsportCars();
        std::vector<catalog::ForzaCarRow> builtIn = catalogue.table()->rows();
        ~Replaced() { catalogue.replace(builtIn); }
    } replaced;
    // The table now has this single row, with the division under its table name "Forza GT3". The
    // presenter has already made its first read, so one that kept the earlier table would not find
    // the car and would count 0 after the tap.
    replaced.catalogue.replace({{"2024 Test GT3", "Test GT3", "Forza GT3", 990'001}});
    ASSERT_TRUE(presenter->tapChip("division"));
    presenter->toggleRow(0); // GT3
    settle();
    EXPECT_EQ(presenter->data()[library::currentEntry(F::raceStarts)], 1);
    // GT3 is turned off before GT2 is turned on. The table then has no car for the choice, and a
    // division without cars must count no sessions, not act as if nothing were chosen.
    presenter->toggleRow(0);
    presenter->toggleRow(1); // GT2: not that car
    settle();
    EXPECT_EQ(presenter->data()[library::currentEntry(F::raceStarts)], 0);
}

} // namespace
} // namespace halvex::app
