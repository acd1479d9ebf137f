#pragma once

// The content service's promotions and the rule that picks the modal
// promotion to offer after start-up.
//
// One-time promotions come first, in list order (newest first), each shown
// once; recurrent promotions take turns, at most one every three days,
// starting again from the first after the last one, or when the one shown
// last has gone. A last-shown date in the future (the clock was set back)
// ends the pause instead of holding it until that date.
//
// Promotions are outside input: their texts are shown as plain text, and a
// link is opened only when it is an http or https address (openablePromoLink).

#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace halvex::shell {

struct ModalPromo {
    std::string id;
    std::string title;
    std::string subtitle;
    std::string description;
    std::string buttonText;
    std::string url;
    std::string imageUrl;                   // the defaultImage's url
    bool oneTime = false;                   // anything but true is recurrent
    std::optional<std::string> buttonColor; // "#RRGGBB" as received

    bool operator==(const ModalPromo&) const = default;
};

struct BannerPromo {
    std::string id;
    std::string title;
    std::string subtitle;
    std::optional<std::string> backgroundColor;
    std::string buttonText;
    std::string buttonUrl;
    std::string iconUrl;
    std::optional<std::string> modalPromo; // id of the linked modal promotion

    bool operator==(const BannerPromo&) const = default;
};

// What the settings store keeps of shown promotions ("shownOneTimeModalPromos",
// "lastRecurrentModalPromoId", "lastRecurrentModalPromoDate").
struct PromoHistory {
    std::vector<std::string> shownOneTime;
    std::optional<std::string> lastRecurrentId;
    std::optional<std::string> lastRecurrentDate; // local time, ISO-8601

    bool operator==(const PromoHistory&) const = default;
};

// The promotions of a content answer's list; an element that is not an object
// or has no text id is left out, a missing text field reads as "".
std::vector<ModalPromo> modalPromosFromContent(const nlohmann::json& list);
std::vector<BannerPromo> bannerPromosFromContent(const nlohmann::json& list);

// The index of the promotion to offer now, or none.
std::optional<std::size_t> nextModalPromoToShow(const std::vector<ModalPromo>& promos,
                                                const PromoHistory& history, std::time_t now);

// The history after `promo` was shown at `now`.
PromoHistory markModalPromoShown(PromoHistory history, const ModalPromo& promo, std::time_t now);

// Local time as "2026-12-15T16:05:00"; and back (none for other text).
std::string localIsoTime(std::time_t when);
std::optional<std::time_t> parseLocalIsoTime(std::string_view text);

// Whether a promotion's link may be handed to the browser: http and https
// addresses with a host only.
bool openablePromoLink(std::string_view url);

} // namespace halvex::shell
