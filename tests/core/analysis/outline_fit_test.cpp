/*
 * Checks the fit of a track outline to a driven lap against laps whose placement is known
 * beforehand. A test reads an outline from JSON, makes a lap from it by resampling, mirroring,
 * turning, scaling and moving, and expects the fit to give the same values back. Further tests
 * cover another circuit's outline, lines too short to fit, the map in the unit square, and the
 * resampling on which the made laps rest. The last test loads the shipped track files from the
 * checkout.
 */
#include "analysis/outline_fit.h"
#include "catalog/track_loader.h"
#include "support/checkout_path.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <regex>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace halvex::analysis {
namespace {

// A file that can't be opened gives no value, while an empty one gives an empty string.
std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<Offset> outlineOf(const std::filesystem::path& file) {
    const auto text = readFile(file);
    // A gtest ASSERT can't stand in a function that returns a value. The test therefore goes on
    // after a missing file, and the parser gets an empty object.
    EXPECT_TRUE(text) << file;
    const auto definition =
        catalog::TrackDefinition::fromJson(nlohmann::ordered_json::parse(text.value_or("{}")));
    std::vector<Offset> points;
    for (const auto& p : definition.outline) {
        points.push_back({p.x, p.y});
    }
    return points;
}

std::vector<Offset> spa() {
    return outlineOf(test_support::fixturePath("tracks/spa_francorchamps.json"));
}

std::filesystem::path shippedTracks() {
    return test_support::checkoutPath("src/app/analysis/tracks");
}

// A lap over `outline` as a game would record it: resampled densely from
// `startShare` in the given direction, mirrored, turned, scaled and moved.
struct Placement {
    double rotation = 0.0;
    double scale = 1.0;
    bool mirrored = false;
    // Share of the closed outline's length, from 0 to 1, counted in the outline's own direction
    // even when the lap runs backwards.
    double startShare = 0.0;
    bool reversed = false;
    Offset translation;
};

std::vector<Offset> placedLap(std::span<const Offset> outline, const Placement& placement,
                              std::size_t points) {
    auto lap = resampleClosedLine(outline, points, placement.startShare, placement.reversed);
    for (auto& p : lap) {
        // Mirroring flips y before the turn. In the other order the same angle would describe
        // another placement, and the fit's rotation would not compare with it.
        const double y = placement.mirrored ? -p.dy : p.dy;
        const double c = std::cos(placement.rotation);
        const double s = std::sin(placement.rotation);
        // Both coordinates are worked out from the old point before the assignment, so the second
        // still reads the unturned p.dx.
        p = {placement.scale * (c * p.dx - s * y) + placement.translation.dx,
             placement.scale * (s * p.dx + c * y) + placement.translation.dy};
    }
    return lap;
}

// The remainder brings the difference into -pi to pi, so angles on both sides of the seam count as
// close: 3.1 and -3.1 differ by 6.2, which becomes about 0.083.
double angleApart(double a, double b) {
    return std::abs(std::remainder(a - b, 2.0 * std::numbers::pi));
}

// Shares run round a closed line, so 0.98 and 0.01 are 0.03 apart, not 0.97. Both must lie in 0 to
// 1, or 1 - d can turn negative.
double shareApart(double a, double b) {
    const double d = std::abs(a - b);
    return std::min(d, 1.0 - d);
}

TEST(OutlineFit, RecoversAKnownPlacementOfTheSpaOutline) {
    const auto outline = spa();
    ASSERT_GE(outline.size(), 100u);
    // The cases are plain, mirrored, and mirrored with reversed direction. Their rotations differ,
    // so the trace below names the case by its angle.
    const std::vector<Placement> placements{
        {.rotation = 0.6,
         .scale = 0.5,
         .mirrored = false,
         .startShare = 0.3,
         .reversed = false,
         .translation = {120, -40}},
        {.rotation = -2.1,
         .scale = 1.3,
         .mirrored = true,
         .startShare = 0.71,
         .reversed = false,
         .translation = {-5, 900}},
        {.rotation = 3.0,
         .scale = 0.9,
         .mirrored = true,
         .startShare = 0.05,
         .reversed = true,
         .translation = {0, 0}},
    };
    for (const auto& placement : placements) {
        SCOPED_TRACE(placement.rotation);
        const auto lap = placedLap(outline, placement, 5400);
        const auto fit = fitOutlineToLap(outline, lap);
        ASSERT_TRUE(fit);
        EXPECT_TRUE(outlineMatches(*fit));
        EXPECT_LT(fit->residualShare, 0.005);
        EXPECT_EQ(fit->mirrored, placement.mirrored);
        EXPECT_EQ(fit->reversed, placement.reversed);
        EXPECT_LT(angleApart(fit->rotation, placement.rotation), 0.02);
        EXPECT_NEAR(fit->scale, placement.scale, placement.scale * 0.01);
        // Within one of the fit's samples along the outline.
        EXPECT_LT(shareApart(fit->startShare, placement.startShare), 1.5 / kOutlineFitSamples);
        // The outline's first point lands where the placement put it.
        const Offset origin = fit->apply(outline.front());
        // A two-point line sampled from share 0 starts at its first point, so front() is the
        // outline's first point as placed. Start share and direction stay neutral, as they don't
        // change where that point lands.
        const Offset expected = placedLap(std::vector<Offset>{outline.front(), outline[1]},
                                          {.rotation = placement.rotation,
                                           .scale = placement.scale,
                                           .mirrored = placement.mirrored,
                                           .startShare = 0.0,
                                           .reversed = false,
                                           .translation = placement.translation},
                                          2)
                                    .front();
        EXPECT_LT(series::length(origin - expected), 20.0 * placement.scale);
        // The fitted outline starts where the lap does.
        const auto fitted = fittedOutline(outline, *fit);
        ASSERT_FALSE(fitted.empty());
        EXPECT_LT(series::length(fitted.front() - lap.front()), 40.0 * placement.scale);
    }
}

TEST(OutlineFit, RefusesAnotherCircuitsOutline) {
    const auto lap = placedLap(spa(),
                               {.rotation = 1.0,
                                .scale = 1.0,
                                .mirrored = false,
                                .startShare = 0.0,
                                .reversed = false,
                                .translation = {}},
                               5400);
    for (const char* other : {"track_11.json", "track_5.json", "track_7.json"}) {
        SCOPED_TRACE(other);
        const auto fit = fitOutlineToLap(outlineOf(shippedTracks() / other), lap);
        // Another circuit still yields a fit. The refusal comes from outlineMatches, so a caller
        // of fitOutlineToLap has to ask it, whereas fitTrackMap itself gives no map.
        ASSERT_TRUE(fit);
        EXPECT_FALSE(outlineMatches(*fit));
        EXPECT_FALSE(fitTrackMap(outlineOf(shippedTracks() / other), lap, false));
    }
}

TEST(OutlineFit, TooFewPointsGiveNoFit) {
    const std::vector<Offset> two{{0, 0}, {1, 1}};
    EXPECT_FALSE(fitOutlineToLap(two, spa()));
    EXPECT_FALSE(fitOutlineToLap(spa(), two));
    // Four points are enough in number, but they all coincide, so the line has no length to fit.
    const std::vector<Offset> still{{3, 3}, {3, 3}, {3, 3}, {3, 3}};
    EXPECT_FALSE(fitOutlineToLap(spa(), still));
}

TEST(OutlineFit, TheMapPutsBothLinesInOneBoxAndMirrorsThemTogether) {
    const auto outline = spa();
    const auto lap = placedLap(outline,
                               {.rotation = 0.4,
                                .scale = 0.8,
                                .mirrored = false,
                                .startShare = 0.2,
                                .reversed = false,
                                .translation = {}},
                               3000);
    for (const bool mirror : {false, true}) {
        const auto map = fitTrackMap(outline, lap, mirror);
        ASSERT_TRUE(map);
        ASSERT_EQ(map->lapLine.size(), lap.size());
        // Both lie in the unit square and over each other: each lap point is
        // near the outline.
        for (std::size_t i = 0; i < map->lapLine.size(); i += 97) {
            const Offset p = map->lapLine[i];
            EXPECT_GE(p.dx, 0.0);
            EXPECT_LE(p.dx, 1.0);
            double nearest = 1e9;
            for (const auto& q : map->outline) {
                nearest = std::min(nearest, series::length(q - p));
            }
            EXPECT_LT(nearest, 0.02) << i;
        }
        // The lap starts at 0.2 of the outline, so this holds only if the map's outline is
        // reordered to begin where the lap does.
        EXPECT_LT(series::length(map->outline.front() - map->lapLine.front()), 0.02);
        EXPECT_GT(map->aspectRatio, 0.0);
    }
    const auto plain = fitTrackMap(outline, lap, false);
    const auto turned = fitTrackMap(outline, lap, true);
    // Mirroring takes x to 1 - x within the same box, for the lap and the outline alike.
    EXPECT_NEAR(plain->lapLine[10].dx, 1.0 - turned->lapLine[10].dx, 1e-12);
    EXPECT_NEAR(plain->outline[10].dx, 1.0 - turned->outline[10].dx, 1e-12);
}

TEST(OutlineFit, ResamplesAClosedLineEvenlyFromItsStart) {
    // A square of side 1: perimeter 4.
    const std::vector<Offset> square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // Steps of 4 / 8 = 0.5: point 1 is halfway along the first side, and point 7, at 3.5, lies on
    // the side that closes the square.
    const auto forwards = resampleClosedLine(square, 8);
    ASSERT_EQ(forwards.size(), 8u);
    EXPECT_EQ(forwards[1], (Offset{0.5, 0}));
    EXPECT_EQ(forwards[7], (Offset{0, 0.5}));
    // The start share counts forwards even in reverse: 0.25 of 4 is 1, the corner (1, 0). From
    // there steps of 1 run back to (0, 0) and over the closing side to (0, 1).
    const auto backwards = resampleClosedLine(square, 4, 0.25, true);
    ASSERT_EQ(backwards.size(), 4u);
    EXPECT_EQ(backwards[0], (Offset{1, 0}));
    EXPECT_EQ(backwards[1], (Offset{0, 0}));
    EXPECT_EQ(backwards[2], (Offset{0, 1}));
    EXPECT_TRUE(resampleClosedLine(std::vector<Offset>{{1, 1}}, 4).empty());
    EXPECT_TRUE(resampleClosedLine(square, 0).empty());
}

// Every asset that ships loads through the loader as a valid definition
// under its own ordinal, with an outline the fit can use.
TEST(ShippedTrackAssets, EachLoadsUnderItsOrdinal) {
    catalog::TrackLoader loader([](const std::string& path) -> std::optional<std::string> {
        const std::string prefix = "assets/tracks/";
        if (!path.starts_with(prefix)) {
            return std::nullopt;
        }
        return readFile(shippedTracks() / path.substr(prefix.size()));
    });
    const std::regex name(R"(track_(\d+)\.json)");
    int assets = 0;
    for (const auto& entry : std::filesystem::directory_iterator(shippedTracks())) {
        std::smatch match;
        const std::string file = entry.path().filename().string();
        // The whole name must match, so the licence file is passed over. Group 1 holds the
        // ordinal's digits.
        if (!std::regex_match(file, match, name)) {
            continue;
        }
        ++assets;
        const std::int64_t ordinal = std::stoll(match[1].str());
        SCOPED_TRACE(file);
        const auto track = loader.loadTrack(ordinal);
        ASSERT_TRUE(track);
        EXPECT_EQ(track->trackOrdinal, ordinal);
        EXPECT_GT(track->length, 1.0);
        EXPECT_GE(track->outline.size(), 50u);
        EXPECT_TRUE(track->sectors.empty());
        EXPECT_EQ(track->outline.front(), (catalog::TrackPoint{0.0, 0.0, 0.0}));
    }
    // Without this, a directory with no matching file would pass, as the loop would check nothing.
    EXPECT_GT(assets, 0);
    EXPECT_TRUE(std::filesystem::exists(shippedTracks() / "LICENSE-f1-circuits.txt"));
}

} // namespace
} // namespace halvex::analysis
