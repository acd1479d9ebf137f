/*
 * Runs the update action given at construction when the button is pressed; without one, the press
 * is only logged.
 */
#include "app/window/update_required_presenter.h"

#include "app/logging.h"

#include <utility>

namespace halvex::app {

UpdateRequiredPresenter::UpdateRequiredPresenter(std::function<void()> startUpdate, QObject* parent)
    : QObject(parent)
    , startUpdate_(std::move(startUpdate)) {}

void UpdateRequiredPresenter::update() {
    // Calling an empty std::function would throw std::bad_function_call.
    if (!startUpdate_) {
        qCInfo(lcShell) << "[Update] the update button has no action on this platform";
        return;
    }
    startUpdate_();
}

} // namespace halvex::app
