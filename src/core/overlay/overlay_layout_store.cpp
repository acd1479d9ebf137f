#include "overlay/overlay_layout_store.h"

#include "model/required.h"

#include <cmath>
#include <utility>

namespace halvex::overlay {

BoxLayoutStore::BoxLayoutStore(std::shared_ptr<model::Box> box)
    : box_(model::required(std::move(box), "BoxLayoutStore", "the layout's box")) {}

std::optional<double> BoxLayoutStore::number(std::string_view key) const {
    const auto value = box_->get(key);
    if (!value || !value->is_number()) {
        return std::nullopt;
    }
    const double number = value->get<double>();
    return std::isfinite(number) ? std::optional<double>(number) : std::nullopt;
}

void BoxLayoutStore::setNumber(std::string_view key, double value) {
    if (std::isfinite(value)) {
        // A failed disk write is the box's to report; the value stays in memory.
        (void)box_->put(key, value);
    }
}

} // namespace halvex::overlay
