/*
 * Makes one settings presenter per page and hands it to pages_, which ties it to the page's item.
 * close() ends them all and bars new ones.
 */
#include "app/input_bindings/input_bindings_destination.h"

#include "app/input_bindings/input_binding_settings_presenter.h"
#include "model/required.h"

#include <utility>

namespace halvex::app {

InputBindingsDestination::InputBindingsDestination(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , deps_(std::move(dependencies)) {
    // The manager and the snackbars are not required: newPage() deals with a null of either.
    model::required(deps_.settings, "InputBindingsDestination", "the settings store");
    model::required(deps_.clock, "InputBindingsDestination", "the clock");
    model::required(deps_.reporter, "InputBindingsDestination", "the crash reporter");
}

InputBindingsDestination::~InputBindingsDestination() {
    close();
}

QObject* InputBindingsDestination::newPage(QObject* owner) {
    if (closed_ || owner == nullptr || deps_.manager == nullptr) {
        return nullptr;
    }
    // The presenter's callback keeps this plain pointer, so the snackbar host must outlive the
    // pages.
    SnackbarHost* snackbars = deps_.snackbars;
    auto presenter =
        std::make_unique<InputBindingSettingsPresenter>(InputBindingSettingsPresenter::Dependencies{
            .manager = deps_.manager,
            .settings = deps_.settings,
            .clock = deps_.clock,
            .reporter = deps_.reporter,
            .snackbar = snackbars != nullptr ? std::function<void(Snackbar)>(
                                                   [snackbars](Snackbar s) { snackbars->show(std::move(s)); })
                                             : std::function<void(Snackbar)>(),
            .texts = deps_.texts,
        });
    auto* made = presenter.get();
    return pages_.keep(*owner, std::move(presenter), [made] { made->close(); });
}

// The flag is set first, so a page asked for while the others close gets null. It can run twice,
// from the screen's close function and from the destructor.
void InputBindingsDestination::close() {
    closed_ = true;
    pages_.closeAll();
}

} // namespace halvex::app
