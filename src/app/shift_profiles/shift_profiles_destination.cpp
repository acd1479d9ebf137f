/*
 * Builds the presenters of three kinds of page over one port and hands each to the page collection
 * together with its owner item. The shift-lights presenter leaves the profile to edit in a member
 * here, and the next editor takes it from there. Closing is one-way: from then on the factories
 * return null.
 */
#include "app/shift_profiles/shift_profiles_destination.h"

#include "app/home/pick_a_car_presenter.h"
#include "app/shift_profiles/edit_shift_profile_presenter.h"
#include "app/shift_profiles/shift_lights_presenter.h"

#include <stdexcept>
#include <utility>

namespace halvex::app {

ShiftProfilesDestination::ShiftProfilesDestination(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , deps_(std::move(dependencies)) {
    if (!deps_.port) {
        throw std::invalid_argument("the shift-profile screens need their port");
    }
}

ShiftProfilesDestination::~ShiftProfilesDestination() {
    close();
}

QObject* ShiftProfilesDestination::newShiftLights(QObject* owner) {
    if (closed_ || owner == nullptr) {
        return nullptr;
    }
    auto presenter = std::make_unique<ShiftLightsPresenter>(ShiftLightsPresenter::Dependencies{
        .port = deps_.port.get(),
        .chooseForEditor =
            [this](std::optional<model::ShiftProfile> profile) { editorProfile_ = std::move(profile); },
    });
    auto* made = presenter.get();
    return pages_.keep(*owner, std::move(presenter), [made] { made->close(); });
}

QObject* ShiftProfilesDestination::newProfileEditor(QObject* owner) {
    if (closed_ || owner == nullptr) {
        return nullptr;
    }
    // A plain move would leave the optional engaged around a moved-from profile; the exchange
    // empties it, so the next editor without a fresh choice starts with none.
    return pages_.keep(*owner,
                       std::make_unique<EditShiftProfilePresenter>(EditShiftProfilePresenter::Dependencies{
                           .port = deps_.port.get(),
                           .profile = std::exchange(editorProfile_, {}),
                           .snackbars = deps_.snackbars,
                       }));
}

QObject* ShiftProfilesDestination::newCarPicker(qint64 currentCode, QObject* owner) {
    if (closed_ || owner == nullptr) {
        return nullptr;
    }
    return pages_.keep(
        *owner, std::make_unique<PickACarPresenter>(currentCode, deps_.betaTester && deps_.betaTester()));
}

void ShiftProfilesDestination::close() {
    if (closed_) {
        return;
    }
    // Set before the pages close, so a call that comes back in meanwhile gets null or returns at
    // once.
    closed_ = true;
    pages_.closeAll();
}

} // namespace halvex::app
