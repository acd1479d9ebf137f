/*
 * Writes the type of a tapped row to the lap or session the picker was built with, then asks the
 * page to close. The page draws rows() and sends back an index, which choose() looks up in the
 * matching choices, so both must keep the same order. The store's services are fetched at the tap,
 * not held.
 */
#include "app/sessions/type_pickers.h"

#include "app/widgets/type_choices.h"

#include <utility>

namespace halvex::app {

SelectLapTypePresenter::SelectLapTypePresenter(StoreServicesAccess services, model::FMLap lap,
                                               QObject* parent)
    : QObject(parent)
    , services_(std::move(services))
    , lap_(std::move(lap)) {}

QVariantList SelectLapTypePresenter::rows() const {
    return lapTypeChoiceRows();
}

void SelectLapTypePresenter::choose(int row) {
    const auto choices = lapTypeChoices();
    // With nine choices, rows 0 to 8 pass; -1 and 9 skip the edit and still reach the close
    // request.
    if (row >= 0 && static_cast<std::size_t>(row) < choices.size()) {
        // An empty accessor and a null result are both tolerated: nothing is written, yet the
        // picker closes.
        if (auto* services = services_ ? services_() : nullptr) {
            services->edits().setLapType(lap_, choices[static_cast<std::size_t>(row)].type);
        }
    }
    emit closeRequested();
}

void SelectLapTypePresenter::close() {
    emit closeRequested();
}

SelectSessionTypePresenter::SelectSessionTypePresenter(StoreServicesAccess services, model::FMSession session,
                                                       bool editing, QObject* parent)
    : QObject(parent)
    , services_(std::move(services))
    , session_(std::move(session))
    , editing_(editing) {}

// The page reads this once as a constant property, which holds because editing_ is set in the
// constructor and not changed after.
QString SelectSessionTypePresenter::titleKey() const {
    return editing_ ? QStringLiteral("selectSessionTypeTitleEditing")
                    : QStringLiteral("selectSessionTypeTitle");
}

QVariantList SelectSessionTypePresenter::rows() const {
    return sessionTypeChoiceRows();
}

void SelectSessionTypePresenter::choose(int row) {
    const auto choices = sessionTypeChoices();
    if (row >= 0 && static_cast<std::size_t>(row) < choices.size()) {
        if (auto* services = services_ ? services_() : nullptr) {
            services->edits().setSessionType(session_, choices[static_cast<std::size_t>(row)].type);
        }
    }
    emit closeRequested();
}

void SelectSessionTypePresenter::close() {
    emit closeRequested();
}

} // namespace halvex::app
