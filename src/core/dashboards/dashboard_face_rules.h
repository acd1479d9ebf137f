#pragma once

// The built-in dashboard face's rules: its scale for the space it is given,
// and what each card shows (texts that carry no words, colours, which sector
// bars are lit). The face is drawn by the app; everything it decides is here.

#include "model/enums.h"

#include <array>
#include <cstdint>
#include <string>

namespace halvex::dashboards {

// ARGB colours that carry meaning on the face.
namespace face_colors {
inline constexpr std::uint32_t green = 0xFF00FF15;
inline constexpr std::uint32_t red = 0xFFF9172B;
inline constexpr std::uint32_t yellow = 0xFFF5A40D;
inline constexpr std::uint32_t purple = 0xFF613BBF;
inline constexpr std::uint32_t grey = 0xFF333333;
inline constexpr std::uint32_t neutralOrange = 0xFFFF4500;
inline constexpr std::uint32_t bestLapPurple = 0xFFAB47BC;
// The dark palette's roles.
inline constexpr std::uint32_t background = 0xFF1D1D1D;
inline constexpr std::uint32_t container = 0xFF333333;
inline constexpr std::uint32_t surface = 0xFFFFFFFF;
inline constexpr std::uint32_t secondarySurface = 0xFFE0E0E0;
} // namespace face_colors

// The face is laid out for 1280 x 720 logical pixels (926 x 428 in the wide
// layout, for windows wider than 1.85 : 1) and scales every size by one factor.
struct FaceScale {
    bool wide = false;
    double scale = 1.0;
    double outerPadding = 10.0; // left, right and bottom; twice it at the top in full screen
    double columnInset = 5.0;
};
FaceScale faceScale(double width, double height);

struct DeltaLook {
    std::string text;       // "0.000", "-0.250", "+0.123"
    std::uint32_t card = 0; // ARGB
    std::uint32_t textColor = 0;
};
// Delta to the reference lap, s, negative = faster; a value that is not a
// number shows as zero.
DeltaLook deltaLook(double delta);

enum class PitCallKind { laps, inThisLap, unknown };
struct PitCall {
    PitCallKind kind = PitCallKind::unknown;
    std::int64_t laps = 0; // for `laps`: the smaller of the two
    bool blinking = false;
};
// Laps until the next stop from the tyre life and the fuel, each -1 when not known.
PitCall pitCall(std::int64_t tireLifeLaps, std::int64_t fuelLaps);

struct FuelLook {
    std::string amount; // "81.2%" or "45.0 L"
    std::string laps;   // "-" when not known
    bool alarm = false; // one or two laps left: border and texts red
    std::uint32_t iconColor = 0;
};
// `fuel` is the fraction of a full tank, in litres for Project Motor Racing
// and Le Mans Ultimate.
FuelLook fuelLook(model::GameId game, double fuel, std::int64_t fuelLaps);

// Speed shown in the user's unit (no unit text), from mph.
std::int64_t shownSpeed(double mph, model::SpeedUnit unit);
// The unit the face writes beside the speed: "MPH" or "KM/H".
std::string speedUnitText(model::SpeedUnit unit);
// "0%" for no wear, else one decimal: "12.3%".
std::string wearText(double percent);
// Whole degrees with "°" and the user's unit letter, "88°C" or "190°F", so
// that a reader never has to guess the scale; "--°" when there is no number.
std::string temperatureText(double degrees, model::TempUnit unit);
// Whole seconds with "s".
std::string pitLossText(double seconds);

// What the sector bars read.
struct SectorInputs {
    std::int64_t lapNumber = 1;
    std::int64_t currentSector = 1;
    bool sectorsFrozen = false;
    std::array<double, 3> currentLapSectors{0.0, 0.0, 0.0};
    std::array<double, 3> lastLapSectors{0.0, 0.0, 0.0};
    std::array<double, 3> bestLapSectors{0.0, 0.0, 0.0};
    std::array<double, 3> sessionBestSectors{0.0, 0.0, 0.0};
    std::array<int, 3> frozenSectorColors{0, 0, 0}; // 1 best, 2 faster, 3 close, 4 slower
    model::ReferenceLapType referenceLap = model::ReferenceLapType::bestLap;
};
// Bar 1 lights once sector 2 is reached, bar 2 once sector 3 is, bar 3 only
// while the completed lap is held; each only with a time.
bool sectorLit(const SectorInputs& in, std::size_t index);
// The colour of sector `index` (0..2), whether lit or not.
std::uint32_t sectorColor(const SectorInputs& in, std::size_t index);
// The colour the bar is drawn in: its sector colour when lit, grey otherwise.
std::uint32_t sectorBarColor(const SectorInputs& in, std::size_t index);

} // namespace halvex::dashboards
