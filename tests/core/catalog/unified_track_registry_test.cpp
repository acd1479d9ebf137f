/*
 * Pins the contents and lookups of a fixed table of track layouts, in which one row can carry a
 * separate number for each of several games. Tests look up rows by game and number or by id, and
 * list them all or for chosen games. Lookups answer with a pointer, null when nothing matches, and
 * lists hold pointers sorted by name. The expected totals are exact, so adding or removing a row
 * means updating the counts here, including those for each game.
 */
#include "catalog/unified_track_registry.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace halvex::catalog {
namespace {

using model::GameId;
using testing::ElementsAre;

struct OrdinalCase {
    GameId game;
    std::int64_t ordinal;
    std::optional<std::string> id; // nullopt: no track
    // Names a failing case by its game and number in the test output.
    friend void PrintTo(const OrdinalCase& c, std::ostream* os) {
        *os << model::enumName(c.game) << ' ' << c.ordinal;
    }
};

class FindByGameOrdinal : public testing::TestWithParam<OrdinalCase> {};

TEST_P(FindByGameOrdinal, GivesTheLayoutOrNull) {
    const auto* track = UnifiedTrackRegistry::findByGameOrdinal(GetParam().game, GetParam().ordinal);
    if (GetParam().id) {
        // ASSERT leaves the test on null, so the next line can dereference the pointer.
        ASSERT_NE(track, nullptr);
        EXPECT_EQ(track->id, *GetParam().id);
    } else {
        EXPECT_EQ(track, nullptr);
    }
}

// Numbers have meaning only together with a game: 0 gives three different layouts, while one
// layout answers to 10, 11 and 530. The null cases sit at the edges: -1 below the start, 28 just
// past the last number 27, and 33 and 38 at both ends of the gap between 32 and 39. The number 530
// under forzaHorizon5 shows that it isn't shared with forzaMotorsport.
INSTANTIATE_TEST_SUITE_P(Cases, FindByGameOrdinal,
                         testing::Values(OrdinalCase{GameId::f125, 10, "spa_francorchamps"},
                                         OrdinalCase{GameId::projectMotorRacing, 11, "spa_francorchamps"},
                                         OrdinalCase{GameId::forzaMotorsport, 530, "spa_francorchamps"},
                                         OrdinalCase{GameId::forzaMotorsport, 0, "laguna_seca_full"},
                                         OrdinalCase{GameId::projectMotorRacing, 0, "lime_rock_full"},
                                         OrdinalCase{GameId::f125, 0, "melbourne"},
                                         OrdinalCase{GameId::forzaMotorsport, 1663, "eaglerock_club_reverse"},
                                         OrdinalCase{GameId::f125, 41, "zandvoort_reverse"},
                                         OrdinalCase{GameId::projectMotorRacing, 27, "interlagos"},
                                         OrdinalCase{GameId::forzaMotorsport, -1, std::nullopt},
                                         OrdinalCase{GameId::f125, -1, std::nullopt},
                                         OrdinalCase{GameId::projectMotorRacing, -1, std::nullopt},
                                         OrdinalCase{GameId::f125, 33, std::nullopt},
                                         OrdinalCase{GameId::f125, 38, std::nullopt},
                                         OrdinalCase{GameId::projectMotorRacing, 28, std::nullopt},
                                         OrdinalCase{GameId::forzaMotorsport, 2, std::nullopt},
                                         OrdinalCase{GameId::forzaHorizon5, 530, std::nullopt},
                                         OrdinalCase{GameId::lmu, 0, std::nullopt}));

TEST(UnifiedTrackRegistry, HoldsEveryRowWithItsGameNumbers) {
    const auto all = UnifiedTrackRegistry::getAllTracks();
    ASSERT_EQ(all.size(), 113U);

    // Sets of views compare the text, not the address, so a set as large as the table proves that
    // no value occurs twice.
    std::set<std::string_view> ids;
    std::set<std::string_view> names;
    std::set<std::string_view> countries;
    std::vector<std::int64_t> forza;
    std::vector<std::int64_t> f1;
    std::vector<std::int64_t> pmr;
    for (const auto* track : all) {
        ids.insert(track->id);
        names.insert(track->name);
        countries.insert(track->country);
        // A row without numbers could not be reached through findByGameOrdinal.
        EXPECT_FALSE(track->gameOrdinals.empty()) << track->id;
        EXPECT_FALSE(track->existsInGame(GameId::forzaHorizon5));
        EXPECT_FALSE(track->existsInGame(GameId::lmu));
        // Whatever is neither of the first two games lands in pmr, where the exact count of 28
        // below would expose a stray one.
        for (const auto& [game, ordinal] : track->gameOrdinals) {
            EXPECT_TRUE(track->existsInGame(game));
            (game == GameId::forzaMotorsport ? forza : game == GameId::f125 ? f1 : pmr).push_back(ordinal);
        }
    }
    EXPECT_EQ(ids.size(), 113U);
    EXPECT_EQ(names.size(), 113U);
    EXPECT_EQ(countries.size(), 27U);
    // adjacent_find sees only neighbours, so the lists must be sorted first. The front, back and
    // index checks below rely on that order too. A repeated number would make a lookup by game and
    // number ambiguous.
    for (auto* list : {&forza, &f1, &pmr}) {
        std::sort(list->begin(), list->end());
        EXPECT_EQ(std::adjacent_find(list->begin(), list->end()), list->end()) << "a number occurs twice";
    }
    ASSERT_EQ(forza.size(), 73U);
    EXPECT_EQ(forza.front(), 0);
    EXPECT_EQ(forza.back(), 1663);
    ASSERT_EQ(f1.size(), 36U);
    // Sorted, distinct numbers with 32 at index 32 are exactly 0 to 32 if none is negative. The
    // last three follow after the gap, which makes 33 + 3 = 36.
    EXPECT_EQ(f1[32], 32);
    // The size assertion above keeps begin() + 33 within the list.
    EXPECT_THAT(std::vector<std::int64_t>(f1.begin() + 33, f1.end()), ElementsAre(39, 40, 41));
    ASSERT_EQ(pmr.size(), 28U);
    // In the same way, 28 distinct numbers ending at 27 leave no gap from 0 on, if none is
    // negative.
    EXPECT_EQ(pmr.back(), 27);
}

TEST(UnifiedTrackRegistry, KeepsARowsNumbersInGameOrder) {
    const auto* spa = UnifiedTrackRegistry::findById("spa_francorchamps");
    ASSERT_NE(spa, nullptr);
    EXPECT_EQ(spa->name, "Circuit de Spa-Francorchamps");
    EXPECT_EQ(spa->country, "BEL");
    // Comparing the whole map also proves that the row has no number for a further game.
    EXPECT_EQ(spa->gameOrdinals,
              (std::map<GameId, std::int64_t>{
                  {GameId::forzaMotorsport, 530}, {GameId::f125, 10}, {GameId::projectMotorRacing, 11}}));

    const auto* pits = UnifiedTrackRegistry::findById("silverstone_original_pits");
    ASSERT_NE(pits, nullptr);
    // The dash is written as an escape, so the expected text doesn't depend on how this source
    // file is encoded.
    EXPECT_EQ(pits->name, "Silverstone Circuit \u2013 Original Pits");
    EXPECT_EQ(pits->gameOrdinals, (std::map<GameId, std::int64_t>{{GameId::projectMotorRacing, 18}}));

    const auto* interlagos = UnifiedTrackRegistry::findById("interlagos");
    ASSERT_NE(interlagos, nullptr);
    EXPECT_EQ(interlagos->name, "Aut\u00F3dromo Jos\u00E9 Carlos Pace");
}

TEST(UnifiedTrackRegistry, ComparesIdsExactly) {
    // Neither letter case nor a trailing space is forgiven, and an empty id matches no row.
    EXPECT_EQ(UnifiedTrackRegistry::findById("Silverstone"), nullptr);
    EXPECT_EQ(UnifiedTrackRegistry::findById("silverstone "), nullptr);
    EXPECT_EQ(UnifiedTrackRegistry::findById(""), nullptr);
    ASSERT_NE(UnifiedTrackRegistry::findById("silverstone"), nullptr);
    EXPECT_EQ(UnifiedTrackRegistry::findById("silverstone")->name, "Silverstone Circuit");
}

// Gives the index of a name in the list. A missing name records a failure and gives the list's
// size, so a comparison that still happens to hold can't hide it.
std::ptrdiff_t positionOf(const std::vector<const UnifiedTrack*>& list, std::string_view name) {
    const auto it =
        std::find_if(list.begin(), list.end(), [&](const UnifiedTrack* t) { return t->name == name; });
    EXPECT_NE(it, list.end()) << name;
    return it - list.begin();
}

TEST(UnifiedTrackRegistry, SortsNamesByCodeUnits) {
    const auto all = UnifiedTrackRegistry::getAllTracks();
    // is_sorted accepts equal neighbours; that names are distinct is checked in
    // HoldsEveryRowWithItsGameNumbers.
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end(), [](const UnifiedTrack* a, const UnifiedTrack* b) {
        return a->name < b->name;
    }));
    EXPECT_EQ(all.front()->name, "Albert Park Circuit");
    EXPECT_EQ(all.back()->name, "Yas Marina Circuit (South)");
    // The names part at "E" (0x45) and "d" (0x64), so the capital comes first. An order that
    // ignores case would reverse them.
    EXPECT_LT(positionOf(all, "Autodromo Internazionale Enzo e Dino Ferrari"),
              positionOf(all, "Autodromo Internazionale del Mugello (Club)"));
    // After "(North" a space (0x20) meets a closing bracket (0x29), so the longer name comes
    // first.
    EXPECT_LT(positionOf(all, "Yas Marina Circuit (North Corkscrew)"),
              positionOf(all, "Yas Marina Circuit (North)"));
    // An accented letter sorts after every unaccented one.
    EXPECT_LT(positionOf(all, "Autodromo Nazionale Monza"),
              positionOf(all, "Aut\u00F3dromo Hermanos Rodr\u00EDguez"));
}

TEST(UnifiedTrackRegistry, ListsTheTracksOfChosenGames) {
    const auto all = UnifiedTrackRegistry::getAllTracks();
    // An empty choice means no filter and gives the same rows in the same order, unlike a choice
    // of games that have no tracks, which gives an empty list.
    EXPECT_EQ(UnifiedTrackRegistry::getTracksForGames({}), all);

    const std::vector<GameId> lmu{GameId::lmu};
    const std::vector<GameId> fh5{GameId::forzaHorizon5};
    EXPECT_TRUE(UnifiedTrackRegistry::getTracksForGames(lmu).empty());
    EXPECT_TRUE(UnifiedTrackRegistry::getTracksForGames(fh5).empty());

    const std::vector<GameId> f1{GameId::f125};
    const auto f1Tracks = UnifiedTrackRegistry::getTracksForGames(f1);
    EXPECT_EQ(f1Tracks.size(), 36U);
    EXPECT_EQ(f1Tracks.front()->name, "Albert Park Circuit");

    // A row needs just one of the chosen games, so adding a game without tracks leaves the 28 rows
    // as they are.
    const std::vector<GameId> pmrAndLmu{GameId::projectMotorRacing, GameId::lmu};
    EXPECT_EQ(UnifiedTrackRegistry::getTracksForGames(pmrAndLmu).size(), 28U);

    const std::vector<GameId> f1AndPmr{GameId::f125, GameId::projectMotorRacing};
    const auto both = UnifiedTrackRegistry::getTracksForGames(f1AndPmr);
    // 36 + 28 minus the six layouts both games have (Spa, Silverstone, Monza, Interlagos,
    // Red Bull Ring, Imola).
    EXPECT_EQ(both.size(), 58U);
    // The union is sorted as a whole, not listed game by game.
    EXPECT_TRUE(std::is_sorted(both.begin(), both.end(), [](const UnifiedTrack* a, const UnifiedTrack* b) {
        return a->name < b->name;
    }));
}

} // namespace
} // namespace halvex::catalog
