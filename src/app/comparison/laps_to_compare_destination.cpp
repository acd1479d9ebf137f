/*
 * Keeps the laps offered last and turns them into a presenter each time a page asks for one. A
 * later offer replaces the stored one and leaves presenters already made as they are. Closing is
 * final: it closes the kept presenters, and newPicker then returns null.
 */
#include "app/comparison/laps_to_compare_destination.h"

#include "model/required.h"

#include <utility>

namespace halvex::app {

LapsToCompareDestination::LapsToCompareDestination(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , deps_(std::move(dependencies)) {
    model::required(deps_.runner, "LapsToCompareDestination", "the analysis runner");
    model::required(deps_.reporter.get(), "LapsToCompareDestination", "the crash reporter");
}

LapsToCompareDestination::~LapsToCompareDestination() {
    close();
}

void LapsToCompareDestination::offerLaps(std::vector<model::FMLap> laps, model::FMLap currentLap) {
    // Only the figures are kept: the picker reads the first packets itself.
    for (auto& lap : laps) {
        lap.data = {};
    }
    offer_ = Offer{.laps = std::move(laps), .currentLap = std::move(currentLap)};
}

QObject* LapsToCompareDestination::newPicker(QObject* owner) {
    if (closed_ || owner == nullptr) {
        return nullptr;
    }
    // Copied, not moved out, so a second page opened without a new offer lists the same laps.
    Offer offer = offer_ ? *offer_ : Offer{.laps = {}, .currentLap = model::FMLap::empty()};
    auto presenter = std::make_unique<LapsToComparePresenter>(
        LapsToComparePresenter::Dependencies{
            .runner = deps_.runner,
            .reporter = deps_.reporter,
            .firstPackets =
                deps_.firstPackets ? deps_.firstPackets() : LapsToComparePresenter::FirstPackets{},
            .refuel = deps_.refuel,
            .openComparison = deps_.openComparison,
        },
        std::move(offer.laps), std::move(offer.currentLap));
    // Taken before the move below empties the unique_ptr; the closing callback needs the address.
    auto* made = presenter.get();
    return pages_.keep(*owner, std::move(presenter), [made] { made->close(); });
}

void LapsToCompareDestination::close() {
    // Set before the pages close, so a newPicker call made while they close already gets null.
    closed_ = true;
    pages_.closeAll();
}

} // namespace halvex::app
