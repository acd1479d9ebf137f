// The filter chips and pickers over the one filter state: labels and their
// count forms, the games picker's offer, the division's car list, the date
// range's one query, and the chips following a change while a picker is open.

#include "app/sessions/session_filters_presenter.h"
#include "app/sessions/sessions_menu_presenter.h"
#include "catalog/forza_car_catalog.h"
#include "sessions_screens_fixture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using namespace testing;
using library::DateFilterType;
using model::SessionType;

class SessionFiltersTest : public ::testing::Test, public SessionsScreensFixture {
protected:
    // The presenter takes its time from the harness clock, so advancing that clock moves the date
    // cut-offs. `excludePmr` is set for the picker of a strategy.
    std::unique_ptr<SessionFiltersPresenter> makeFilters(bool excludePmr = false) {
        return std::make_unique<SessionFiltersPresenter>(SessionFiltersPresenter::Dependencies{
            .services = access(),
            .storeSignals = &storeSignals,
            .texts = englishTexts(),
            .excludePmr = excludePmr,
            .now = [this] { return harness.clock.now(); },
        });
    }
    // The same state the chips read: a test changes it here, as another screen would, and then
    // looks at the presenter.
    library::LibraryFilters& filters() { return services().filters(); }
};

TEST_F(SessionFiltersTest, ChipsCountTheirChoicesInTheirOwnForms) {
    auto chips = makeFilters();
    // The tags chip has three forms: its plain name with nothing chosen, a singular for one and a
    // plural from two on. The car and class chips below put the count in brackets instead.
    EXPECT_EQ(chips->chipLabel(FilterPicker::tags), "Tags");
    filters().setSelectedSessionTypes({SessionType::race});
    EXPECT_EQ(chips->chipLabel(FilterPicker::tags), "1 Tag");
    filters().setSelectedSessionTypes({SessionType::race, SessionType::qualy});
    EXPECT_EQ(chips->chipLabel(FilterPicker::tags), "2 Tags");

    // Set while no game is chosen: the labels depend on the choices alone, even where the chip row
    // would not show these chips.
    filters().setSelectedPmrCars({3});
    filters().setSelectedPmrClasses({"GT3"});
    filters().setSelectedLmuCars({4});
    filters().setSelectedLmuClasses({"LMDh", "GTE"});
    EXPECT_EQ(chips->chipLabel(FilterPicker::pmrCars), "PMR Cars (1)");
    EXPECT_EQ(chips->chipLabel(FilterPicker::pmrClasses), "PMR Classes (1)");
    EXPECT_EQ(chips->chipLabel(FilterPicker::lmuCars), "LMU Cars (1)");
    EXPECT_EQ(chips->chipLabel(FilterPicker::lmuClasses), "LMU Classes (2)");

    // No date choice reads as 90 days. \"All time\" has to be chosen and is not the same as having
    // no choice.
    filters().setDateFilterType(std::nullopt);
    EXPECT_EQ(chips->chipLabel(FilterPicker::date), "Last 90 days");
    filters().setDateFilterType(DateFilterType::all);
    EXPECT_EQ(chips->chipLabel(FilterPicker::date), "All time");
}

TEST_F(SessionFiltersTest, TheChipRowFollowsTheActiveGames) {
    auto chips = makeFilters();
    using P = FilterPicker;
    // These four show whatever the games are; the chips of an active game come after them, so the
    // common ones keep their places.
    const std::vector<P> base{P::tags, P::date, P::games, P::tracks};
    auto withForza = base;
    withForza.insert(withForza.end(), {P::carClass, P::division});
    EXPECT_EQ(chips->chipOrder(), withForza); // no game chosen: Forza Motorsport is active
    filters().setSelectedGames({GameId::projectMotorRacing});
    auto withPmr = base;
    withPmr.insert(withPmr.end(), {P::pmrCars, P::pmrClasses});
    EXPECT_EQ(chips->chipOrder(), withPmr);
    // F1 25 adds no chips of its own, and the Project Motor Racing ones go with their game.
    filters().setSelectedGames({GameId::f125});
    EXPECT_EQ(chips->chipOrder(), base);
}

TEST_F(SessionFiltersTest, TheGamesPickerNeverOffersHorizonNorPmrForAStrategy) {
    services().handle().setCurrentUser(
        signedIn("u1", std::nullopt, true)); // Horizon is visible to beta testers
    auto plain = makeFilters();
    plain->open(FilterPicker::games);
    const auto offered = plain->rowLabels();
    EXPECT_EQ(std::count(offered.begin(), offered.end(), "Forza Horizon 5"), 0);
    // Exactly one, so a game listed twice would fail as well. It also shows that the game is
    // missing below because of the strategy and not because of the user.
    EXPECT_EQ(std::count(offered.begin(), offered.end(), "Project Motor Racing"), 1);

    filters().setSelectedGames({GameId::projectMotorRacing});
    // Made after the game was chosen, so the presenter starts with a choice its own picker does
    // not offer.
    auto strategy = makeFilters(true);
    strategy->open(FilterPicker::games);
    const auto forStrategy = strategy->rowLabels();
    EXPECT_EQ(std::count(forStrategy.begin(), forStrategy.end(), "Project Motor Racing"), 0);
    EXPECT_EQ(std::count(forStrategy.begin(), forStrategy.end(), "Forza Horizon 5"), 0);
    // The earlier choice stays and is counted.
    EXPECT_EQ(strategy->chipLabel(FilterPicker::games), "1 Game");
}

TEST_F(SessionFiltersTest, TogglingAddsAtTheEndRemovesAndTheChipFollowsWhileOpen) {
    auto chips = makeFilters();
    chips->open(FilterPicker::tags);
    QSignalSpy chipsChanged(chips.get(), &SessionFiltersPresenter::chipsChanged);
    chips->toggle(3); // qualy
    chips->toggle(0); // race
    // The choices keep the order of the taps, not that of the rows: row 3 was tapped before row 0.
    EXPECT_EQ(filters().selectedSessionTypes(), (std::vector{SessionType::qualy, SessionType::race}));
    EXPECT_EQ(chips->chipLabel(FilterPicker::tags), "2 Tags");
    // A lower bound: each of the two taps must reach the chips while the picker is open, but
    // further signals do no harm.
    EXPECT_GE(chipsChanged.count(), 2);
    // Two taps on one row remove it and add it again at the end: qualy, race becomes race, then
    // race, qualy.
    chips->toggle(3);
    chips->toggle(3);
    EXPECT_EQ(filters().selectedSessionTypes(), (std::vector{SessionType::race, SessionType::qualy}));
    const auto rows = chips->rows();
    // The rows stay in their fixed order whatever the order of the choices; only their check marks
    // change.
    EXPECT_TRUE(rows[0].toMap()["checked"].toBool());
    EXPECT_FALSE(rows[1].toMap()["checked"].toBool());
}

TEST_F(SessionFiltersTest, RemovingTheLastDivisionGivesEveryCarBack) {
    auto chips = makeFilters();
    const auto cars = catalog::forzaMotorsportCars().table();
    chips->open(FilterPicker::division);
    chips->toggle(0);
    // Row 0 of the picker is the first division in the catalog, so the expected cars come from the
    // catalog rather than from a list written here.
    const std::vector<std::string> first{cars->divisions().front()};
    EXPECT_EQ(filters().selectedCarsInDivision(), cars->ordinalsInDivisions(first));
    // Were the first division to hold every car, the check after its removal would prove nothing.
    EXPECT_LT(filters().selectedCarsInDivision().size(), cars->ordinals().size());
    chips->toggle(0);
    EXPECT_TRUE(filters().selectedDivisions().empty());
    // No division chosen means every ordinal, not an empty list of cars.
    EXPECT_EQ(filters().selectedCarsInDivision(), cars->ordinals());
}

TEST_F(SessionFiltersTest, OneDateTapIssuesOneQueryThatSeesTheRangeAndItsCutOff) {
    // 1 June 2022: listed only for "All time".
    const model::Timestamp old(std::chrono::milliseconds(1'654'041'600'000));
    auto oldSession = makeSession("u1", old, GameId::forzaMotorsport);
    oldSession.name = "Old import";
    storeSession(db(), oldSession, 1);
    storeSession(db(), makeSession("u1", kDay - 1h, GameId::forzaMotorsport), 1);

    SessionsMenuPresenter list({.services = access(), .storeSignals = &storeSignals, .texts = englishTexts()},
                               {});
    settle();
    // The default range of 90 days leaves the old session out, so its later arrival can be due
    // only to the tap.
    ASSERT_EQ(list.sessions().size(), 1u);
    auto chips = makeFilters();
    chips->open(FilterPicker::date);
    EXPECT_TRUE(chips->single());
    QSignalSpy closing(chips.get(), &SessionFiltersPresenter::pickerCloseRequested);
    // Taken after the first load has settled, so only queries caused by the tap are counted.
    const auto before = list.queriesRun();
    chips->toggle(0); // "All time"
    // Only one range can hold at a time, so the tap that chooses it also asks to close the picker.
    EXPECT_EQ(closing.count(), 1);
    EXPECT_EQ(chips->picker(), "");
    settle();
    // The range and its cut-off change together. A query for each would count two, and the first
    // could run with the new range and the old cut-off.
    EXPECT_EQ(list.queriesRun(), before + 1);
    EXPECT_EQ(list.sessions().size(), 2u);
    EXPECT_EQ(filters().dateFilterType(), DateFilterType::all);

    // Choosing the same range again computes its cut-off anew.
    chips->open(FilterPicker::date);
    chips->toggle(1); // last 7 days
    const auto firstCut = filters().filterDateFrom();
    harness.clock.advance(1h);
    chips->open(FilterPicker::date);
    // The range is the same as before, yet its cut-off moves by the hour the clock has gained.
    // Skipping an unchanged choice would leave the old cut-off in force.
    chips->toggle(1);
    EXPECT_EQ(filters().filterDateFrom() - firstCut, std::chrono::hours(1));
}

TEST_F(SessionFiltersTest, TheTracksPickerFollowsTheGamesAndListsNoneForLeMansUltimate) {
    services().handle().setCurrentUser(signedIn("u1", std::nullopt, true));
    auto chips = makeFilters();
    chips->open(FilterPicker::tracks);
    // No game is chosen yet, and the picker still lists tracks.
    EXPECT_FALSE(chips->rows().isEmpty());
    EXPECT_FALSE(chips->rows()[0].toMap()["flag"].toString().isEmpty());
    // The picker stays open during the change, so its rows must follow the filter without being
    // opened again.
    filters().setSelectedGames({GameId::lmu});
    EXPECT_TRUE(chips->rows().isEmpty());
}

} // namespace
} // namespace halvex::app
