/*
 * Checks that a track name, once folded, finds its row only by a whole key, and that the key table
 * behind the lookup is well formed. The first tests go through the registry with sample names and
 * ordinals. The last one reads the row and key tables directly and compares them with what the
 * registry returns, so a bad new entry is reported by its key even if no sample name uses it.
 */
#include "catalog/lmu_track_registry.h"
#include "catalog/lmu_tracks_table.h"
#include "catalog/name_folding.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::catalog {
namespace {

struct ResolveCase {
    std::string name;
    std::optional<std::int64_t> ordinal; // nullopt: unknown track
    friend void PrintTo(const ResolveCase& c, std::ostream* os) { *os << '\'' << c.name << '\''; }
};

class LmuTrackResolve : public testing::TestWithParam<ResolveCase> {};

TEST_P(LmuTrackResolve, GivesTheTrackOrNull) {
    const auto* track = LmuTrackOrdinalRegistry::resolve(GetParam().name);
    if (GetParam().ordinal) {
        ASSERT_NE(track, nullptr);
        EXPECT_EQ(track->ordinal, *GetParam().ordinal);
    } else {
        EXPECT_EQ(track, nullptr) << track->name;
    }
}

// Extra words turn a hit into a miss: "Circuit de la Sarthe 2024" and "Sarthe" give null, though
// "Circuit de la Sarthe" is the name of row 4. Layouts are told apart by longer keys, as with 21
// and 22 for Spa. A lone dash folds to nothing and so counts as an empty name.
INSTANTIATE_TEST_SUITE_P(
    Names, LmuTrackResolve,
    testing::Values(
        ResolveCase{"Circuit de Spa-Francorchamps", 21}, ResolveCase{"Spa-Francorchamps", 21},
        ResolveCase{"Circuit De Spa-francorchamps Endurance", 22},
        ResolveCase{"Aut\u00F3dromo Jos\u00E9 Carlos Pace", 12}, ResolveCase{"Portim\u00E3o", 17},
        ResolveCase{"Le Mans \u2013 Mulsanne", 5}, ResolveCase{"Le Mans", 4}, ResolveCase{"LeMans", 4},
        ResolveCase{"Monza (Curva Grande)", 16}, ResolveCase{"SEBRING", 18},
        ResolveCase{"\u00A0 Bahrain GP\t", 0}, ResolveCase{"Paul Ricard - ELMS", 6}, ResolveCase{"COTA", 7},
        ResolveCase{"Interlagos", 12},
        // Capitals are lowered before the accents fold, so a capital accented letter counts.
        ResolveCase{"\u00CDMOLA", 11}, ResolveCase{"PORTIM\u00C3O", 17},
        ResolveCase{"Circuit de la Sarthe 2024", std::nullopt}, ResolveCase{"Sarthe", std::nullopt},
        ResolveCase{"Spa Francorchamps Endurance Circuit", std::nullopt}, ResolveCase{"", std::nullopt},
        ResolveCase{"   ", std::nullopt}, ResolveCase{"\u2013", std::nullopt}));

TEST(LmuTrackRegistry, FindsTracksByOrdinal) {
    for (std::int64_t ordinal = 0; ordinal <= 22; ++ordinal) {
        const auto* track = LmuTrackOrdinalRegistry::resolveByOrdinal(ordinal);
        ASSERT_NE(track, nullptr) << ordinal;
        EXPECT_EQ(track->ordinal, ordinal);
    }
    // The rows end at 22. The lowest 64-bit value is tried as well, so a range check that narrows
    // or shifts the ordinal first would show up.
    EXPECT_EQ(LmuTrackOrdinalRegistry::resolveByOrdinal(23), nullptr);
    EXPECT_EQ(LmuTrackOrdinalRegistry::resolveByOrdinal(-1), nullptr);
    EXPECT_EQ(LmuTrackOrdinalRegistry::resolveByOrdinal(std::numeric_limits<std::int64_t>::min()), nullptr);

    const auto* lusail = LmuTrackOrdinalRegistry::resolveByOrdinal(13);
    ASSERT_NE(lusail, nullptr);
    EXPECT_EQ(*lusail, (LmuTrackOrdinal{13, "Lusail International Circuit", 5.4, "QAT"}));
    const auto* sarthe = LmuTrackOrdinalRegistry::resolveByOrdinal(4);
    ASSERT_NE(sarthe, nullptr);
    EXPECT_EQ(*sarthe, (LmuTrackOrdinal{4, "Circuit de la Sarthe", 13.626, "FRA"}));
}

TEST(LmuTrackRegistry, KeysAreFoldedAndEachNameMeetsItsFirstKey) {
    const auto tracks = lmuTrackRows();
    const auto keys = lmuTrackNameKeys();
    ASSERT_EQ(tracks.size(), 23U);
    ASSERT_EQ(keys.size(), 58U);

    std::set<std::string_view> distinct;
    std::vector<std::optional<std::string_view>> firstKey(tracks.size());
    std::int64_t previous = 0;
    for (const auto& [key, ordinal] : keys) {
        // Folding a key again must leave it unchanged. Input is folded before it is compared, so a
        // key with a capital, an accent or a hyphen could never be reached.
        EXPECT_EQ(foldName(key), key) << "a key no name can fold to: " << key;
        EXPECT_TRUE(distinct.insert(key).second) << key;
        // previous starts at 0, so this also stops a negative ordinal before it is used as an
        // index below.
        ASSERT_GE(ordinal, previous) << "keys are grouped by track in ordinal order";
        previous = ordinal;
        auto& first = firstKey[static_cast<std::size_t>(ordinal)];
        // Only the first key of each track is kept; the loop over the rows compares it with the
        // folded track name.
        if (!first) {
            first = key;
        }
        const auto* track = LmuTrackOrdinalRegistry::resolve(key);
        ASSERT_NE(track, nullptr) << key;
        EXPECT_EQ(track->ordinal, ordinal) << key;
    }
    for (const auto& track : tracks) {
        ASSERT_TRUE(firstKey[static_cast<std::size_t>(track.ordinal)]) << track.name;
        EXPECT_EQ(foldName(track.name), *firstKey[static_cast<std::size_t>(track.ordinal)]);
        // Addresses are compared, not contents: the registry has to return the element of this
        // same table, not an equal copy.
        EXPECT_EQ(LmuTrackOrdinalRegistry::resolve(track.name), &track);
        EXPECT_EQ(track.countryCode.size(), 3U);
    }
}

} // namespace
} // namespace halvex::catalog
