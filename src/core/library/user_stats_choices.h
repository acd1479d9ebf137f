#pragma once

// What the statistics screen offers and how it writes its figures: the
// Forza divisions with their names in the car table, the F1 25 formulas and
// the Project Motor Racing classes (both exactly the names sessions store in
// carClass), the days of each date range, the time on track as weeks, days,
// hours and minutes, and the fixed-decimal figures.

#include "library/library_filters.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace halvex::library {

enum class CarDivision { gt3, gt2, gt4, tcr, nascar };

} // namespace halvex::library

namespace halvex::model {

template <>
struct EnumNames<library::CarDivision> {
    static constexpr std::array names{"gt3"sv, "gt2"sv, "gt4"sv, "tcr"sv, "nascar"sv};
};

} // namespace halvex::model

namespace halvex::library {

// "GT3": the value's name in capitals.
std::string divisionText(CarDivision division);
// The division's name in the Forza car table: "Forza GT3", ..., "NASCAR".
std::string_view divisionTableName(CarDivision division);

// The F1 25 formulas as offered: the decoder's formula names (f1ClassLabels),
// "F1 Modern" to "F1 Elimination".
const std::vector<std::string>& f1FormulaChoices();

// The Project Motor Racing classes as offered: the catalogue's classes, those
// of the usual list ("LMDh", "GT3", ..., "Track Day") first in that order,
// then any other in the catalogue's order.
const std::vector<std::string>& pmrClassChoices();

// The Le Mans Ultimate classes as offered: the distinct classes of the
// catalogue's cars, sorted by plain comparison.
std::vector<std::string> lmuClassChoices();

// The days of each period: all 3650, then 7, 30, 90, 180, 365.
int statsDays(DateFilterType range);

// The time on track: whole seconds as weeks, days, hours and minutes, each
// non-zero amount followed by its abbreviation, joined by blanks ("1w 1d 2h
// 26min"); "0min" when every amount is 0. German and Chinese have their
// own abbreviations; every other language the English ones.
std::string durationText(double seconds, std::string_view language);

// The value with `decimals` decimals, rounded, no thousands separator.
std::string fixedText(double value, int decimals);

} // namespace halvex::library
