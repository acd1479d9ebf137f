/*
 * Answers car names and their revision number from the catalogue, as the default lookups of
 * LiveCoreServices.
 */
#include "live/live_services.h"

#include "catalog/display_helpers.h"
#include "catalog/forza_car_catalog.h"

#include <string_view>

namespace halvex::live {

std::string catalogueCarName(std::int64_t carOrdinal, const std::optional<std::string>& carName,
                             model::GameId game) {
    // The view borrows the caller's string, and an absent name stays absent.
    return catalog::getCarNameByGame(
        carOrdinal, carName ? std::optional<std::string_view>(*carName) : std::nullopt, game);
}

std::uint64_t catalogueCarNamesRevision() {
    return catalog::forzaMotorsportCars().revision();
}

} // namespace halvex::live
