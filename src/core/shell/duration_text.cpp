/*
 * Writes durations in two forms. compactDurationText takes seconds and joins the non-zero units
 * with short signs; durationText takes minutes and writes whole words, dropping the finer units as
 * the duration grows. Each form has its own language table, searched by the base language code,
 * and both fall back to the table's first row. The order of units in a table must match the order
 * of the amounts computed from it.
 */
#include "shell/duration_text.h"

#include "model/numeric.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace halvex::shell {
namespace {

struct UnitWords {
    std::string_view singular;
    std::string_view plural;
};

// week, day, hour, minute; the words as they stand after the language's
// "ago" in the home page's title (German "vor" takes the dative: "Tagen").
struct LanguageUnits {
    std::string_view code;
    std::array<UnitWords, 4> units;
    std::string_view separator = ", ";
};

// English must stay first, because unitsFor returns the front row for a language it does not find.
// Rows without a separator of their own take the default comma.
constexpr std::array<LanguageUnits, 7> kLanguages{{
    {"en", {{{"week", "weeks"}, {"day", "days"}, {"hour", "hours"}, {"minute", "minutes"}}}},
    {"es", {{{"semana", "semanas"}, {"día", "días"}, {"hora", "horas"}, {"minuto", "minutos"}}}},
    {"pt", {{{"semana", "semanas"}, {"dia", "dias"}, {"hora", "horas"}, {"minuto", "minutos"}}}},
    {"zh", {{{"周", "周"}, {"天", "天"}, {"小时", "小时"}, {"分钟", "分钟"}}}, " "},
    {"de", {{{"Woche", "Wochen"}, {"Tag", "Tagen"}, {"Stunde", "Stunden"}, {"Minute", "Minuten"}}}},
    {"it", {{{"settimana", "settimane"}, {"giorno", "giorni"}, {"ora", "ore"}, {"minuto", "minuti"}}}},
    {"fr", {{{"semaine", "semaines"}, {"jour", "jours"}, {"heure", "heures"}, {"minute", "minutes"}}}},
}};

const LanguageUnits& unitsFor(std::string_view language) {
    // "pt_BR" and "pt-BR" both become "pt"; with no such mark the whole text is used. The
    // comparison is case-sensitive, so "DE" falls back to English.
    const auto base = language.substr(0, language.find_first_of("_-"));
    for (const auto& entry : kLanguages) {
        if (entry.code == base) {
            return entry;
        }
    }
    return kLanguages.front();
}

std::string part(std::int64_t number, const UnitWords& words) {
    return std::to_string(number) + " " + std::string(number == 1 ? words.singular : words.plural);
}

// weeks, days, hours, minutes, seconds.
struct CompactUnits {
    std::string_view code;
    std::array<std::string_view, 5> units;
};

// Portuguese and Chinese have no row here, so their compact text uses the English signs from the
// first row.
constexpr std::array<CompactUnits, 5> kCompactUnits{{
    {"en", {"w", "d", "h", "min", "s"}},
    {"es", {"w", "d", "h", "m", "s"}},
    {"de", {"W", "T", "Std", "Min", "Sek"}},
    {"it", {"set", "g", "h", "m", "s"}},
    {"fr", {"sem", "j", "h", "min", "s"}},
}};

const CompactUnits& compactUnitsFor(std::string_view language) {
    const auto base = language.substr(0, language.find_first_of("_-"));
    for (const auto& entry : kCompactUnits) {
        if (entry.code == base) {
            return entry;
        }
    }
    return kCompactUnits.front();
}

} // namespace

std::string compactDurationText(double seconds, std::string_view language) {
    const auto& units = compactUnitsFor(language).units;
    // A negative duration is raised to 0 and ends up as the zero text below.
    const std::int64_t whole = std::max<std::int64_t>(0, model::truncateOr<std::int64_t>(seconds, 0));
    constexpr std::int64_t kMinute = 60;
    constexpr std::int64_t kHour = 60 * kMinute;
    constexpr std::int64_t kDay = 24 * kHour;
    constexpr std::int64_t kWeek = 7 * kDay;
    // Each amount is what the next larger unit leaves over; weeks have no upper limit. 93,784
    // seconds give 0 weeks, 1 day, 2 hours, 3 minutes and 4 seconds, so the English text is "1d 2h
    // 3min 4s".
    const std::array<std::int64_t, 5> amounts{whole / kWeek, (whole / kDay) % 7, (whole / kHour) % 24,
                                              (whole / kMinute) % 60, whole % 60};
    std::string text;
    for (std::size_t unit = 0; unit < amounts.size(); ++unit) {
        if (amounts[unit] > 0) {
            if (!text.empty()) {
                text += ' ';
            }
            text += std::to_string(amounts[unit]);
            text += units[unit];
        }
    }
    // No amount above 0 means less than one whole second, written with the last unit: "0s", or
    // "0Sek" in German.
    return text.empty() ? "0" + std::string(units.back()) : text;
}

std::string durationText(std::int64_t minutes, std::string_view language) {
    const auto& units = unitsFor(language);
    const auto& words = units.units;
    if (minutes < 0) {
        // The magnitude of the most negative value does not fit; a date that
        // far off is not a real session's.
        const auto magnitude = minutes == INT64_MIN ? INT64_MAX : -minutes;
        // The magnitude is positive, so the call goes just one level deep: -90 gives "-1 hour".
        return "-" + durationText(magnitude, language);
    }
    // An index into the units: minutes below one hour, hours below one day, days from there on.
    // The remainder is dropped, not rounded: 11,600 minutes are 1 week, 1 day and 80 minutes,
    // written "1 week, 1 day".
    const std::size_t finest = minutes < 60 ? 3 : minutes < 1440 ? 2 : 1;
    const std::array<std::int64_t, 4> values{minutes / (7 * 1440), (minutes / 1440) % 7, (minutes / 60) % 24,
                                             minutes % 60};
    std::string text;
    for (std::size_t unit = 0; unit <= finest; ++unit) {
        if (values[unit] > 0) {
            if (!text.empty()) {
                text += units.separator;
            }
            text += part(values[unit], words[unit]);
        }
    }
    // Reached with an empty text only for 0 minutes, since from one hour and from one day upwards
    // some unit is above 0; the result is "0 minutes", in the plural.
    return text.empty() ? part(0, words[finest]) : text;
}

} // namespace halvex::shell
