/*
 * Turns the content service's JSON into promotion records, picks the modal promotion to offer and
 * records what was shown. The picking reads a history that the caller keeps: markModalPromoShown
 * returns the updated one, which has to be passed to the next nextModalPromoToShow for one-time
 * promotions to stay away and recurrent ones to rotate. The date in that history is written by
 * localIsoTime and read back by parseLocalIsoTime, so their formats must stay compatible.
 */
#include "shell/modal_promo_rules.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace halvex::shell {
namespace {

using Json = nlohmann::json;

// A field of another type, such as a number or null, reads as "" just like a missing one, so one
// odd field does not lose the whole promotion.
std::string text(const Json& object, const char* name) {
    const auto it = object.find(name);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The text under object[name][inner], or none.
std::optional<std::string> nested(const Json& object, const char* name, const char* inner) {
    const auto it = object.find(name);
    if (it == object.end() || !it->is_object()) {
        return std::nullopt;
    }
    const auto value = it->find(inner);
    if (value == it->end() || !value->is_string()) {
        return std::nullopt;
    }
    return value->get<std::string>();
}

// The order of the tests matters: on a const object, operator[] needs the key to exist, so
// contains has to come before it.
bool hasId(const Json& item) {
    return item.is_object() && item.contains("id") && item["id"].is_string();
}

} // namespace

std::vector<ModalPromo> modalPromosFromContent(const Json& list) {
    std::vector<ModalPromo> promos;
    if (!list.is_array()) {
        return promos;
    }
    for (const auto& item : list) {
        if (!hasId(item)) {
            continue;
        }
        ModalPromo promo;
        promo.id = text(item, "id");
        promo.title = text(item, "title");
        promo.subtitle = text(item, "subtitle");
        promo.description = text(item, "description");
        promo.buttonText = text(item, "buttonText");
        promo.url = text(item, "url");
        promo.imageUrl = nested(item, "defaultImage", "url").value_or("");
        // Only a JSON true counts; the number 1 or the text "true" leaves the promotion recurrent.
        // The type is tested first because get<bool> throws on other types.
        promo.oneTime =
            item.contains("oneTime") && item["oneTime"].is_boolean() && item["oneTime"].get<bool>();
        // Stays none when absent, unlike the image address above, so that a missing colour can be
        // told from an empty text.
        promo.buttonColor = nested(item, "buttonColor", "hex");
        promos.push_back(std::move(promo));
    }
    return promos;
}

std::vector<BannerPromo> bannerPromosFromContent(const Json& list) {
    std::vector<BannerPromo> promos;
    if (!list.is_array()) {
        return promos;
    }
    for (const auto& item : list) {
        if (!hasId(item)) {
            continue;
        }
        BannerPromo promo;
        promo.id = text(item, "id");
        promo.title = text(item, "title");
        promo.subtitle = text(item, "subtitle");
        promo.backgroundColor = nested(item, "backgroundColor", "hex");
        promo.buttonText = text(item, "buttonText");
        promo.buttonUrl = text(item, "buttonUrl");
        promo.iconUrl = nested(item, "icon", "url").value_or("");
        promo.modalPromo = nested(item, "modalPromo", "id");
        promos.push_back(std::move(promo));
    }
    return promos;
}

// One-time promotions are searched before the pause is looked at, so an unseen one is offered even
// right after a recurrent one. The result is an index into `promos`, valid only for that list.
std::optional<std::size_t> nextModalPromoToShow(const std::vector<ModalPromo>& promos,
                                                const PromoHistory& history, std::time_t now) {
    const auto& shown = history.shownOneTime;
    for (std::size_t i = 0; i < promos.size(); ++i) {
        if (promos[i].oneTime && std::find(shown.begin(), shown.end(), promos[i].id) == shown.end()) {
            return i;
        }
    }
    if (history.lastRecurrentDate) {
        // A stored date that cannot be read counts as no date, so it does not hold back the
        // recurrent promotions.
        if (const auto last = parseLocalIsoTime(*history.lastRecurrentDate)) {
            const auto seconds = static_cast<long long>(std::difftime(now, *last));
            const auto wholeDays = seconds / 86'400;
            // Whole days are cut off, not rounded: 71 hours are 255,600 seconds, which gives 2 and
            // still pauses, while 72 hours give 3 and end the pause.
            if (seconds >= 0 && wholeDays <= 2) {
                return std::nullopt;
            }
        }
    }
    std::vector<std::size_t> recurrent;
    for (std::size_t i = 0; i < promos.size(); ++i) {
        if (!promos[i].oneTime) {
            recurrent.push_back(i);
        }
    }
    if (recurrent.empty()) {
        return std::nullopt;
    }
    if (history.lastRecurrentId) {
        // Stops one short of the end, so the last entry finds no successor and falls through to
        // the first. With recurrent promotions p1, p2, p3, a stored p2 gives p3, while p3 or an
        // unknown id gives p1.
        for (std::size_t k = 0; k + 1 < recurrent.size(); ++k) {
            if (promos[recurrent[k]].id == *history.lastRecurrentId) {
                return recurrent[k + 1];
            }
        }
    }
    return recurrent.front();
}

// A one-time promotion leaves the recurrent id and date alone, so showing one neither starts a
// pause nor moves the rotation. Its id is added once, however often this is called.
PromoHistory markModalPromoShown(PromoHistory history, const ModalPromo& promo, std::time_t now) {
    if (promo.oneTime) {
        auto& shown = history.shownOneTime;
        if (std::find(shown.begin(), shown.end(), promo.id) == shown.end()) {
            shown.push_back(promo.id);
        }
    } else {
        history.lastRecurrentId = promo.id;
        history.lastRecurrentDate = localIsoTime(now);
    }
    return history;
}

std::string localIsoTime(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    return text;
}

// A date alone is accepted and means local midnight. The copy gives sscanf the terminating zero
// that a view lacks.
std::optional<std::time_t> parseLocalIsoTime(std::string_view text) {
    const std::string copy(text.substr(0, 64));
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    double second = 0;
    int consumed = 0;
    const int fields =
        std::sscanf(copy.c_str(), "%4d-%2d-%2d%n", &year, &month, &day, &consumed); // NOLINT(cert-err34-c)
    // Ten characters must be consumed, so "2026-1-5", which has three fields but only eight
    // characters, is refused.
    if (fields != 3 || consumed != 10) {
        return std::nullopt;
    }
    if (copy.size() > 10) {
        int more = 0;
        if ((copy[10] != 'T' && copy[10] != ' ') ||
            std::sscanf(copy.c_str() + 11, "%2d:%2d:%lf%n", &hour, &minute, &second, &more) != 3) { // NOLINT
            return std::nullopt;
        }
    }
    // A second of 60 is let through for leap seconds. The day is not checked against its month:
    // mktime carries 31 February 2026 over to 3 March.
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second < 0 ||
        second >= 61) {
        return std::nullopt;
    }
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = static_cast<int>(second);
    // Lets mktime work out whether daylight saving time applies on that date; a fixed value could
    // shift the result by an hour.
    local.tm_isdst = -1;
    const std::time_t when = std::mktime(&local);
    if (when == static_cast<std::time_t>(-1)) {
        return std::nullopt;
    }
    return when;
}

bool openablePromoLink(std::string_view url) {
    std::string lowered(url.substr(0, 8));
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::size_t hostStart = 0;
    if (lowered.starts_with("https://")) {
        hostStart = 8;
    } else if (lowered.starts_with("http://")) {
        hostStart = 7;
    } else {
        return false;
    }
    if (url.size() <= hostStart) {
        return false;
    }
    const char first = url[hostStart];
    if (first == '/' || first == '?' || first == '#' || first == ':') {
        return false;
    }
    // No blanks or control characters anywhere.
    return std::none_of(url.begin(), url.end(),
                        [](char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7F; });
}

} // namespace halvex::shell
