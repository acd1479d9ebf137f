#pragma once

// The recording page's rules: the size factor and which columns fit, what a
// saved lap's row shows, which rows are highlighted, the distance covered in
// the running lap, the lap-progress bar with its sector colours, and the car
// header. The page is drawn by the app; everything it decides is here.
//
// Every number that is divided by or shown is guarded: an infinite or NaN
// distance is 0, a lap length that is not positive hides the bar, a sector sum
// that is not positive gives equal thirds, a segment's share is at least 1.

#include "model/enums.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace halvex::dashboards {

// ARGB colours of the recording page.
namespace recording_colors {
inline constexpr std::uint32_t purple = 0xFF613BBF;
inline constexpr std::uint32_t green = 0xFF00FF15;
inline constexpr std::uint32_t amber = 0xFFF5A40D;
inline constexpr std::uint32_t red = 0xFFF9172B;
inline constexpr std::uint32_t grey = 0xFF555555;
// The fastest lap's row and a session-best sector's text.
inline constexpr std::uint32_t bestLap = 0xFFAB47BC;
inline constexpr std::uint32_t white = 0xFFFFFFFF;
inline constexpr std::uint32_t positionDot = 0xFFFF4500;
} // namespace recording_colors

// The page's size factor: the width / 900 when the window's shortest side is
// over 600 logical pixels, else 1.2; the S1-S3 columns only in the first case.
struct RecordingPageScale {
    double scaleFactor = 1.2;
    bool sectorColumns = false;
};
RecordingPageScale recordingPageScale(double width, double height);

// A saved lap as its row shows it.
struct RecordedLapFigures {
    double lapTime = 0.0;
    double fuelConsumption = 0.0;  // in the game's lap fuel unit (fuel_units.h)
    double tireWear = 0.0;         // %, negative for a pit-stop lap
    std::vector<double> sectors{}; // three when known
};

struct LapRowTexts {
    std::string position{}; // the row's place in the list, from 1
    std::string time{};
    std::string fuel{};
    std::string tires{};
    std::array<std::string, 3> sectors{}; // "-" where the lap has no such sector
    std::array<std::uint32_t, 3> sectorColors{recording_colors::white, recording_colors::white,
                                              recording_colors::white};

    bool operator==(const LapRowTexts&) const = default;
};

// "REFUEL" when the consumption is negative (a sign test: -0.0 too, NaN not);
// else the figure in the game's lap fuel unit (fuel_units.h): F1 25 "1.85kg",
// Le Mans Ultimate and Project Motor Racing "3.4 L", the Forza games "1.2%".
std::string lapFuelText(double fuelConsumption, model::GameId game);
// "PITSTOP" when the wear is negative (a sign test), else "12.34%" (not
// finite: "0.00%").
std::string lapTireText(double tireWear);
// The row of the lap at `index` in the list. A sector equal to the session's
// best of that sector is purple.
LapRowTexts lapRowTexts(const RecordedLapFigures& lap, std::size_t index, model::GameId game,
                        const std::array<double, 3>& sessionBestSectors);
// Which rows are highlighted: none below three laps, else every lap whose time
// equals the fastest exactly.
std::vector<bool> highlightedLaps(const std::vector<double>& lapTimes);

// What the distance covered in the running lap is worked out from.
struct LapDistanceInputs {
    std::optional<double> currentLapLastSampleKm{}; // the lap in progress's last distance sample
    std::optional<double> lastLapLastSampleKm{};    // the last completed lap's
    double frameDistanceKm = 0.0;                   // the latest frame's distance as the game reports it
    double trackLengthKm = 0.0;                     // 0 when unknown
    std::int64_t lapNumber = 1;
};
// The lap's last sample, else the last lap's, else the frame's distance less
// the laps before this one; never NaN or negative, at most the track length.
double resolveLapDistanceKm(const LapDistanceInputs& in);

// The lap-progress bar over the sector ends B (km; B[2] the lap length).
struct LapProgressBar {
    bool shown = false;
    double lengthKm = 0.0;
    double positionKm = 0.0;
    double progress = 0.0;              // 0..1
    std::array<double, 3> fractions{};  // of the bar per sector
    std::array<int, 3> shares{1, 1, 1}; // round(f x 1000), at least 1: the layout's weights
    std::array<double, 2> marks{};      // the sector marks' x as fractions of the width

    bool operator==(const LapProgressBar&) const = default;
};
LapProgressBar lapProgressBar(const std::vector<double>& sectorBoundariesKm, double lapDistanceKm);
// The position dot's left edge in a bar `width` wide (a 14-px dot).
double positionDotLeft(double progress, double width);

// "2.30 km" or, in miles, "1.43 mi"; a value not over 0 or not finite "0.00 km".
std::string formatDistance(double km, model::SpeedUnit unit);

// What the bar's sector colours are worked out from: the live sectors.
struct RecordingSectorInputs {
    bool sectorsFrozen = false;
    std::array<int, 3> frozenSectorColors{0, 0, 0}; // 1 purple, 2 green, 3 amber, 4 red
    std::int64_t currentSector = 1;
    std::array<double, 3> currentLapSectors{};
    std::array<double, 3> lastLapSectors{};
    std::array<double, 3> bestLapSectors{};
    std::array<double, 3> sessionBestSectors{};
    model::ReferenceLapType referenceLap = model::ReferenceLapType::bestLap;
};
// While frozen the completed lap's codes; otherwise only completed sectors of
// the running lap are coloured: purple within 0.001 s of the session best,
// then against the reference green (faster), amber (under 0.05 s slower) or
// red; grey without a time or a reference.
std::uint32_t recordingSectorColor(const RecordingSectorInputs& in, std::size_t index);

// The car shown above the table. F1 25: a title and a subtitle. The other
// games: the car label's ordinal, class and performance index (the name the
// game reported for the games that report one).
struct CarHeaderInputs {
    bool f1 = false;
    std::string liveCarName{};
    std::int64_t sessionCarOrdinal = 0;
    std::string sessionCarClass{};
    std::string sessionCarPerformanceIndex{};
    // The latest frame's car, none before a frame.
    std::optional<std::int64_t> frameCarOrdinal{};
    std::string frameCarClass{};
    std::optional<std::string> frameCarPerformanceIndex{};
};
struct CarHeader {
    std::string title{};    // F1 25
    std::string subtitle{}; // F1 25; empty: none
    std::int64_t carOrdinal = 0;
    std::string carClass{};
    std::string carPerformanceIndex{};

    bool operator==(const CarHeader&) const = default;
};
// The other games take the session's car, else the latest frame's (never
// bytes of a raw datagram, whose layout is the game's own), else the live
// car name as the reported name.
CarHeader carHeader(const CarHeaderInputs& in);

} // namespace halvex::dashboards
