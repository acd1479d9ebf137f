/*
 * Checks that a loader turns JSON text from a reader function into track definitions, keeps those
 * that loaded and answers null when one can't be loaded. The tests put fixtures into a
 * FixtureAssets, hand its reader to a TrackLoader and call loadTrack. The reader consults the live
 * maps on every call, so a test can add, swap or remove an asset between two loads and then count
 * how often the loader asked for it.
 */
#include "catalog/track_loader.h"
#include "support/checkout_path.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace halvex::catalog {
namespace {

// Throws on a missing fixture because several tests expect a null track: an empty text returned
// here would let them pass for the wrong reason.
std::string readFixture(const std::string& name) {
    std::ifstream in(test_support::fixturePath("tracks") / name, std::ios::binary);
    if (!in) {
        throw std::runtime_error("missing fixture " + name);
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Serves fixture files under asset paths and counts the reads of each path.
class FixtureAssets {
public:
    void serve(std::int64_t ordinal, const std::string& fixture) {
        // The key comes from the loader's own assetPath, so both sides agree on it. Serving an
        // ordinal again replaces the earlier text.
        files_[TrackLoader::assetPath(ordinal)] = readFixture(fixture);
    }
    void remove(std::int64_t ordinal) { files_.erase(TrackLoader::assetPath(ordinal)); }
    int reads(std::int64_t ordinal) const {
        // Uses find rather than the index operator, which would insert a zero and isn't allowed in
        // a const method.
        const auto it = reads_.find(TrackLoader::assetPath(ordinal));
        return it == reads_.end() ? 0 : it->second;
    }
    TrackAssetReader reader() {
        // The function holds a pointer to this object, which must stay in place and outlive any
        // loader that uses it. The tests therefore declare the assets before the loader.
        return [this](const std::string& path) -> std::optional<std::string> {
            // Counted before the lookup, so a read that finds nothing counts as well.
            ++reads_[path];
            const auto it = files_.find(path);
            return it == files_.end() ? std::nullopt : std::optional<std::string>(it->second);
        };
    }

private:
    std::map<std::string, std::string> files_;
    std::map<std::string, int> reads_;
};

TEST(TrackLoader, NamesTheAssetByOrdinal) {
    EXPECT_EQ(TrackLoader::assetPath(10), "assets/tracks/track_10.json");
    EXPECT_EQ(TrackLoader::assetPath(0), "assets/tracks/track_0.json");
}

TEST(TrackLoader, LoadsARealOutline) {
    FixtureAssets assets;
    assets.serve(10, "spa_francorchamps.json");
    TrackLoader loader(assets.reader());

    const auto spa = loader.loadTrack(10);
    ASSERT_NE(spa, nullptr);
    EXPECT_EQ(spa->name, "Circuit de Spa-Francorchamps");
    EXPECT_EQ(spa->trackOrdinal, 10);
    EXPECT_DOUBLE_EQ(spa->length, 7.004);
    ASSERT_EQ(spa->outline.size(), 153U);
    EXPECT_EQ(spa->outline.back().x, 0.0) << "the outline is closed";
    EXPECT_EQ(spa->outline.back().y, 0.0);
    EXPECT_DOUBLE_EQ(spa->outline.back().dist, 6953.9);
    ASSERT_EQ(spa->sectors.size(), 3U);
    // The last sector ends at 7004.0 while length is 7.004, so the two fields differ by a factor
    // of 1000.
    EXPECT_EQ(spa->sectors[2], (TrackSector{"Sector 3", 4900.0, 7004.0}));

    const auto points = spa->getNormalizedOutline();
    ASSERT_EQ(points.size(), 153U);
    // The size check above also guarantees that the iterators found here can be dereferenced.
    const auto [minX, maxX] = std::minmax_element(points.begin(), points.end(),
                                                  [](const auto& a, const auto& b) { return a.dx < b.dx; });
    const auto [minY, maxY] = std::minmax_element(points.begin(), points.end(),
                                                  [](const auto& a, const auto& b) { return a.dy < b.dy; });
    // Both axes must reach exactly 0 and 1, so each is scaled by its own range. One common scale
    // would leave the shorter axis below 1.
    EXPECT_EQ(minX->dx, 0.0);
    EXPECT_EQ(maxX->dx, 1.0);
    EXPECT_EQ(minY->dy, 0.0);
    EXPECT_EQ(maxY->dy, 1.0);
}

TEST(TrackLoader, ReadsAnAssetOnceAfterItLoaded) {
    FixtureAssets assets;
    assets.serve(1, "minimal.json");
    TrackLoader loader(assets.reader());

    const auto first = loader.loadTrack(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->length, 7.0);
    // With the asset gone, another read would find nothing, so the same pointer can only come from
    // what the loader kept.
    assets.remove(1);
    EXPECT_EQ(loader.loadTrack(1), first);
    EXPECT_EQ(assets.reads(1), 1);
}

TEST(TrackLoader, TriesAFailedAssetAgain) {
    FixtureAssets assets;
    TrackLoader loader(assets.reader());

    // Three calls, three reads: no asset, then a refused one, then a good one. A remembered
    // failure would stop the later calls from reading.
    EXPECT_EQ(loader.loadTrack(1), nullptr);
    assets.serve(1, "ordinal_as_float.json");
    EXPECT_EQ(loader.loadTrack(1), nullptr);
    assets.serve(1, "minimal.json");
    EXPECT_NE(loader.loadTrack(1), nullptr);
    EXPECT_EQ(assets.reads(1), 3);
}

TEST(TrackLoader, FilesADefinitionUnderTheOrdinalAskedFor) {
    FixtureAssets assets;
    assets.serve(4, "all_lists.json"); // says "trackOrdinal": 99
    TrackLoader loader(assets.reader());

    const auto loaded = loader.loadTrack(4);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->trackOrdinal, 99);
    EXPECT_EQ(loaded->innerPath.size(), 2U);
    EXPECT_EQ(loaded->sectors.size(), 2U);
    EXPECT_EQ(loaded->racingLine.size(), 1U);
    // Nothing is served for 99, and the track loaded for 4 must not turn up here although it calls
    // itself 99.
    EXPECT_EQ(loader.loadTrack(99), nullptr);
    EXPECT_EQ(loader.loadTrack(4), loaded);
}

TEST(TrackLoader, TakesNullOptionalListsAsEmpty) {
    FixtureAssets assets;
    assets.serve(2, "optional_lists_null.json");
    TrackLoader loader(assets.reader());

    const auto loaded = loader.loadTrack(2);
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->innerPath.empty());
    EXPECT_TRUE(loaded->sectors.empty());
    EXPECT_TRUE(loaded->racingLine.empty());
    // Writing the three empty lists beside name, trackOrdinal, length and outline would give seven
    // entries instead of four.
    EXPECT_EQ(loaded->toJson().size(), 4U);
}

struct FailureCase {
    std::string label;
    std::string fixture; // empty: no asset
    // GoogleTest finds this by argument-dependent lookup and prints the label for a failing case
    // instead of raw bytes.
    friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.label; }
};

class TrackLoaderFails : public testing::TestWithParam<FailureCase> {};

TEST_P(TrackLoaderFails, WithNull) {
    FixtureAssets assets;
    // Without a served file the reader answers nullopt, which is the "no asset" case.
    if (!GetParam().fixture.empty()) {
        assets.serve(10, GetParam().fixture);
    }
    TrackLoader loader(assets.reader());
    EXPECT_EQ(loader.loadTrack(10), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Assets, TrackLoaderFails,
                         testing::Values(FailureCase{"no asset", ""},
                                         FailureCase{"trackOrdinal written 10.0", "ordinal_as_float.json"},
                                         FailureCase{"text that is not JSON", "truncated.json"},
                                         FailureCase{"a list at the top", "top_level_array.json"},
                                         FailureCase{"a sector that is not an object",
                                                     "sector_not_object.json"},
                                         FailureCase{"the README", "README.md"}));

TEST(TrackLoader, GivesNullWhenTheReaderThrowsOrIsMissing) {
    // The reader's exception must end inside loadTrack; if it escaped, the test would fail before
    // its comparison.
    TrackLoader throwing([](const std::string&) -> std::optional<std::string> {
        throw std::runtime_error("asset store gone");
    });
    EXPECT_EQ(throwing.loadTrack(10), nullptr);

    TrackLoader empty(nullptr);
    EXPECT_EQ(empty.loadTrack(10), nullptr);
}

} // namespace
} // namespace halvex::catalog
