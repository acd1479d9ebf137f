/*
 * Keeps the promotion history in a settings box, reading each key on its own so that one missing
 * or mistyped value does not lose the others.
 */
#include "app/home/home_ports.h"

#include "model/box.h"

namespace halvex::app {

shell::PromoHistory BoxPromoHistoryStore::read() const {
    shell::PromoHistory history;
    if (const auto shown = box_.get("shownOneTimeModalPromos"); shown && shown->is_array()) {
        // An element that is not a string is kept as its JSON text, so the number 7 becomes "7".
        for (const auto& id : *shown) {
            // Elements are taken as text.
            history.shownOneTime.push_back(id.is_string() ? id.get<std::string>() : id.dump());
        }
    }
    if (const auto id = box_.get("lastRecurrentModalPromoId"); id && id->is_string()) {
        history.lastRecurrentId = id->get<std::string>();
    }
    if (const auto date = box_.get("lastRecurrentModalPromoDate"); date && date->is_string()) {
        history.lastRecurrentDate = date->get<std::string>();
    }
    return history;
}

void BoxPromoHistoryStore::write(const shell::PromoHistory& history) {
    box_.put("shownOneTimeModalPromos", model::Box::Json(history.shownOneTime));
    // An absent value is skipped, not erased: the box keeps what it held under that key.
    if (history.lastRecurrentId) {
        box_.put("lastRecurrentModalPromoId", *history.lastRecurrentId);
    }
    if (history.lastRecurrentDate) {
        box_.put("lastRecurrentModalPromoDate", *history.lastRecurrentDate);
    }
}

} // namespace halvex::app
