#pragma once

// What the overlay's timing panels and the race notification show, worked out
// from the overlay's record (overlay_state.h) without Qt: the delta panel (its
// rows, the live sector boxes and their colours, the live delta's bar), the
// delta bar (±1 s across its 500 px, 250 px a second each side of the
// centre), the lap list's rows, the mini dashboard's shift points and values
// with the shift sound's step, the starting-race inputs, and the sector
// notification with its final-lap banner and pit call.
//
// The sector comparison itself is the live core's (live::sectorColor, to the
// millisecond, purple only strictly below the best) and the shift points are
// live/shift_lights.h's, so both processes colour and shift alike; the
// overlay adds its own choice of reference and best around them.
//
// Colours are ARGB. Texts are what the panels write, apart from the words,
// which the panels look up by key.

#include "live/shift_lights.h"
#include "model/enums.h"
#include "model/shift_profile.h"
#include "overlay/overlay_state.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace halvex::overlay {

inline constexpr std::uint32_t kTimingTransparent = 0x00000000;
inline constexpr std::uint32_t kTimingPurple = 0xFF613BBF;
inline constexpr std::uint32_t kTimingGreen = 0xFF00FF15;
inline constexpr std::uint32_t kTimingAmber = 0xFFF5A40D;
inline constexpr std::uint32_t kTimingRed = 0xFFF9172B;

// The mini dashboard's maximum rpm while the datagram gives none.
inline constexpr double kOverlayFallbackMaxRpm = 15000.0;
// The delta bar's half width: one second of delta.
inline constexpr double kDeltaBarHalfWidth = 250.0;
// The lap list's length.
inline constexpr std::size_t kLapListRows = 10;
// A sector delta beyond this either way is shown as 0 (a spin, a reset).
inline constexpr double kSectorDeltaLimit = 30.0;

// Seconds with three decimals ("28.456"); a value that is not finite is 0.
std::string secondsText(double seconds);
// "+" or "-" and |d| with three decimals, "0.000" when d is zero (either
// sign); a value that is not finite counts as zero.
std::string deltaText(double delta);

// The colour of live-sector box `index` (0..2) of the delta panel:
// transparent before lap 1 or without a time; the reference is the one frozen
// at the last lap during the hold, else the `referenceLap` lap's sector, else
// the session's best sector; amber without a reference; purple strictly below
// the best (during the hold the best frozen with the lap); then green faster,
// amber less than 0.05 s slower, red slower.
std::uint32_t getSectorColor(const OverlayState& state, std::size_t index,
                             model::ReferenceLapType referenceLap);

struct SectorBox {
    std::string text; // the time, or "S1".."S3"
    bool timed = false;
    std::uint32_t color = kTimingTransparent; // the fill of a timed box
};

// The live delta's row of the delta panel: a bar of `fraction` of the row's
// width (full from 1 s), at the right edge unless the delta is negative
// (-0.0 too), red slower, green faster, transparent at 0.
struct DeltaRow {
    std::string text;
    double fraction = 0.0;
    bool anchorRight = true;
    std::uint32_t color = kTimingTransparent;
};

DeltaRow deltaRow(double liveDelta);

struct DeltaPanelValues {
    std::string optimal;
    std::array<std::string, 3> bestSectors;
    std::string bestLap;
    // The lap row: the shown lap, and the race length when it is above 1.
    int shownLap = 0;
    int totalLaps = 1;
    bool showTotalLaps = false;
    std::string current;
    std::array<SectorBox, 3> liveSectors;
    DeltaRow delta;
};

DeltaPanelValues deltaPanelValues(const OverlayState& state, model::ReferenceLapType referenceLap);

// The delta bar, in the inner area's pixels: a red bar from 250 - w to 250
// when slower, a green bar from 250 to 250 + w when faster, w = min(|d|, 1)
// × 250; none at 0.
struct DeltaBarValues {
    std::string text;
    double barX = kDeltaBarHalfWidth;
    double barWidth = 0.0;
    std::uint32_t color = kTimingTransparent;
};

DeltaBarValues deltaBarValues(double liveDelta);

// One row of the lap list: amber for a pit lap, else purple for a time equal
// to the best lap's exactly, else none (the panel's own dark fill).
struct LapRow {
    int lapNumber = 0;
    std::string lapTime;
    std::uint32_t fill = kTimingTransparent;
};

std::uint32_t lapRowFill(const OverlayLapSummary& lap, double bestLapTime);
// The newest ten laps, newest first; nothing while no lap was completed (a
// last lap time of 0). In editing mode the sample laps instead, as given.
std::vector<LapRow> lapListRows(const OverlayState& state, bool editing,
                                std::span<const OverlayLapSummary> sampleLaps);

struct ShiftPoints {
    double maxRpm = kOverlayFallbackMaxRpm;
    double shiftRpm = 0.0;
    double redlineRatio = 0.0;
};

// The mini dashboard's shift points: the maximum from the datagram (15000
// when it is not above 0); F1 25 at 0.92 and 0.95 of it; a profile that
// applies gives its maximum, redline and the gear's shift rpm; else the live
// core's automatic rules. `profile` is the one that applies
// (live::getOptimalShiftProfile).
ShiftPoints miniDashboardShiftPoints(double maxRpm, model::GameId game,
                                     const std::optional<model::ShiftProfile>& profile, int gearNumber,
                                     const live::EnginePeaks& peaks);

enum class ShiftSoundStep { start, pause, none };

// With the sound on: start it at or above the redline unless it plays,
// pause it below unless it is paused.
ShiftSoundStep shiftSoundStep(bool soundOn, double rpm, const ShiftPoints& points, bool playing, bool paused);

struct MiniDashboardValues {
    std::string gear;
    int racePosition = 0;
    bool isF1 = false;
    double rpm = 0.0;
    ShiftPoints points;
    std::string speed; // no decimals, in the unit asked for
    std::string rpmText;
    // The damage column: Forza Motorsport only; the engine shown damaged
    // unless in rivals mode.
    bool showDamage = false;
    bool engineDamaged = false;
    std::string fuelText;      // "62.5%"
    double fuelFraction = 0.0; // the gauge, 0..1
    bool fuelGlow = false;
};

MiniDashboardValues miniDashboardValues(const OverlayState& state, const ShiftPoints& points,
                                        model::SpeedUnit speedUnit);

struct StartingInputsValues {
    // 0: none chosen, 1 Soft, 2 Medium, 3 Hard.
    int selectedTire = 0;
    std::string totalLaps;
};

StartingInputsValues startingInputsValues(const OverlayState& state);

enum class NotificationBanner { none, finalLap, pitCall };

struct NotificationValues {
    bool visible = false;
    NotificationBanner banner = NotificationBanner::none;
    std::string sectorTime;
    bool deltaShown = false;
    std::string deltaText;
    std::uint32_t deltaColor = kTimingTransparent;
};

// The index (0..2) of the sector completed last: sector 1 while sector 2 is
// in progress, sector 2 during sector 3, else sector 3.
std::size_t lastCompletedSectorIndex(int currentSector);
// The plan or the fuel calls for a stop on this lap, none was just made, it
// is not the final lap and not rivals mode.
bool pitCallDue(const OverlayState& state);
NotificationValues raceNotificationValues(const OverlayState& state, model::ReferenceLapType referenceLap,
                                          bool editing);

} // namespace halvex::overlay
