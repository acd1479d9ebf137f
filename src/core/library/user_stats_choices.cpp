/*
 * Supplies the statistics screen with its choices and its formatted figures. The class lists come
 * from the car catalogues, so a class that no catalogue knows is not offered. The functions keep
 * no state except the Project Motor Racing list, which is built once. The text functions turn
 * unusable numbers into zero rather than failing.
 */
#include "library/user_stats_choices.h"

#include "catalog/lmu_car_registry.h"
#include "catalog/pmr_car_registry.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <set>

namespace halvex::library {

std::string divisionText(CarDivision division) {
    std::string text(model::enumName(division));
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

std::string_view divisionTableName(CarDivision division) {
    switch (division) {
    case CarDivision::gt3:
        return "Forza GT3";
    case CarDivision::gt2:
        return "Forza GT2";
    case CarDivision::gt4:
        return "Forza GT4";
    case CarDivision::tcr:
        return "Forza Touring Cars";
    case CarDivision::nascar:
        return "NASCAR";
    }
    return {};
}

const std::vector<std::string>& f1FormulaChoices() {
    return f1ClassLabels();
}

const std::vector<std::string>& pmrClassChoices() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::vector<std::string> choices = [] {
        // The order the classes are usually listed in; the catalogue decides
        // which exist.
        static constexpr std::string_view kOrder[] = {
            "LMDh",    "GT3",           "GT4", "GTE",        "GT4 F1",     "AUS V8",
            "MX-5",    "MX5 Plus",      "GT",  "N-GT",       "LMP",        "GT1",
            "Group C", "Sports Car 70", "GTO", "992 Trophy", "964 Trophy", "Track Day"};
        const auto catalogue = catalog::PmrCarOrdinalRegistry::allClasses();
        std::vector<std::string> list;
        for (const auto name : kOrder) {
            if (std::find(catalogue.begin(), catalogue.end(), name) != catalogue.end()) {
                list.emplace_back(name);
            }
        }
        for (const auto name : catalogue) {
            // The search covers names just appended too, so a class the catalogue repeats is added
            // once.
            if (std::find(list.begin(), list.end(), name) == list.end()) {
                list.emplace_back(name);
            }
        }
        return list;
    }();
    return choices;
}

std::vector<std::string> lmuClassChoices() {
    // The set both sorts the classes and drops the duplicates of cars that share one.
    std::set<std::string> classes;
    for (const auto& car : catalog::LmuCarOrdinalRegistry::allCars()) {
        classes.emplace(car.vehicleClass);
    }
    return {classes.begin(), classes.end()};
}

int statsDays(DateFilterType range) {
    switch (range) {
    case DateFilterType::all:
        return 3650;
    case DateFilterType::last7days:
        return 7;
    case DateFilterType::last30days:
        return 30;
    case DateFilterType::last90days:
        return 90;
    case DateFilterType::last180days:
        return 180;
    case DateFilterType::last365days:
        return 365;
    }
    return 7;
}

std::string durationText(double seconds, std::string_view language) {
    struct Units {
        const char* week;
        const char* day;
        const char* hour;
        const char* minute;
    };
    // Only the part before the first "-" or "_" counts: "de-AT" and "de_AT" both give "de", and a
    // plain "de" is taken whole. The comparison is case-sensitive.
    const std::string_view code = language.substr(0, language.find_first_of("-_"));
    const Units units = code == "de"   ? Units{"W", "T", "Std", "Min"}
                        : code == "zh" ? Units{"周", "天", "小时", "分钟"}
                                       : Units{"w", "d", "h", "min"};
    // NaN, infinity and negative times count as 0, which also keeps the cast to an integer
    // defined.
    const auto whole = std::isfinite(seconds) && seconds > 0 ? static_cast<std::int64_t>(std::trunc(seconds))
                                                             : std::int64_t{0};
    // Weeks are not wrapped, the smaller units are. For 700000 s: 1 week, 8 days % 7 = 1, 194
    // hours % 24 = 2, 11666 minutes % 60 = 26, giving "1w 1d 2h 26min" in English; the last 40 s
    // are dropped.
    const std::int64_t amounts[] = {whole / 604800, whole / 86400 % 7, whole / 3600 % 24, whole / 60 % 60};
    const char* names[] = {units.week, units.day, units.hour, units.minute};
    std::string text;
    for (std::size_t i = 0; i < 4; ++i) {
        if (amounts[i] != 0) {
            text += (text.empty() ? "" : " ") + std::to_string(amounts[i]) + names[i];
        }
    }
    return text.empty() ? std::string("0") + units.minute : text;
}

std::string fixedText(double value, int decimals) {
    if (!std::isfinite(value)) {
        value = 0.0;
    }
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    // No "-0" for a value that rounds to zero.
    std::string result(text);
    // With one decimal, -0.04 prints as "-0.0" and becomes "0.0", while -0.06 prints as "-0.1" and
    // keeps its sign because a digit other than 0 is found.
    if (result.front() == '-' && result.find_first_not_of("-0.") == std::string::npos) {
        result.erase(0, 1);
    }
    return result;
}

} // namespace halvex::library
