#include "shell/duration_text.h"

#include <array>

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

} // namespace

std::string durationText(std::int64_t minutes, std::string_view language) {
    const auto& units = unitsFor(language);
    const auto& words = units.units;
    if (minutes < 0) {
        // The magnitude of the most negative value does not fit; a date that
        // far off is not a real session's.
        const auto magnitude = minutes == INT64_MIN ? INT64_MAX : -minutes;
        return "-" + durationText(magnitude, language);
    }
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
    return text.empty() ? part(0, words[finest]) : text;
}

} // namespace halvex::shell
