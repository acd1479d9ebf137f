/*
 * Fills the gaps in the overlay's dependencies, then builds the controller and, on top of it, the
 * presenter. The registry owns the controller, while a raw pointer to it is kept here and handed
 * to the presenter. The presenter must therefore go first, and the destructor keeps that order.
 */
#include "app/overlay/overlay_composition.h"

#include "model/required.h"

#include <stdexcept>
#include <utility>

#include <QCoreApplication>

namespace halvex::app {

OverlayComposition::OverlayComposition(Dependencies d) {
    model::required(d.settings, "OverlayComposition", "the settings store");
    model::required(d.log, "OverlayComposition", "the overlay log");
    // Checked here because the controller's exit skips a null box without a word, and its data
    // would go unsaved.
    if (!d.layoutStore || !d.settingsBox) {
        throw std::invalid_argument("OverlayComposition needs the layout store and the settings box");
    }
    // The controller's constructor throws on an empty exit or binding factory, so both defaults
    // are in place before it is built.
    if (!d.exitProcess) {
        d.exitProcess = [](int code) {
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [code] { QCoreApplication::exit(code); }, Qt::QueuedConnection);
        };
    }
    if (!d.makeInputBindingManager) {
        d.makeInputBindingManager = [](InputActions::Options) {
            return std::make_unique<NullInputActions>();
        };
    }
    if (!d.makeSound) {
        d.makeSound = [] { return std::make_unique<SafeAudioSound>(); };
    }
    // The fields of d are copied, not moved, since the presenter below reads several of them
    // again.
    controller_ = &registry_.put(std::make_unique<OverlayController>(OverlayController::Dependencies{
        .clock = d.clock,
        .reporter = d.reporter,
        .settings = d.settings,
        .editing = d.editing,
        .endpoint = d.endpoint,
        .displayRefreshRateHz = d.displayRefreshRateHz,
        .handoffToken = d.handoffToken,
        .handoffAddress = QHostAddress(QHostAddress::LocalHost),
        .handoffPort = d.handoffPort,
        .sharedFolder = d.sharedFolder,
        .wallClockMs = d.wallClockMs,
        .makeInputBindingManager = d.makeInputBindingManager,
        .makeShiftProfileObserver = d.makeShiftProfileObserver,
        .stopFollowing = d.stopFollowing,
        .boxesToFlush = {d.layoutStore, d.settingsBox},
        .exitProcess = d.exitProcess,
    }));
    // makeSound runs twice, so the two sounds are separate objects.
    presenter_ = std::make_unique<MainOverlayPresenter>(MainOverlayPresenter::Dependencies{
        .controller = controller_,
        .settings = d.settings,
        .clock = d.clock,
        .reporter = d.reporter,
        .log = d.log,
        .layoutStore = d.layoutStore,
        .simulatedViewport = d.simulatedViewport,
        .platformName = d.platformName,
        .shiftSound = d.makeSound(),
        .boxSound = d.makeSound(),
        .feedTelemetryGraph = [controller = controller_] { controller->updateTelemetryGraph(); },
        .clearTelemetryGraph = [controller = controller_] { controller->clearTelemetryGraph(); },
        .afterFrame = {},
    });
    // If this throws, the destructor does not run; the members still go in reverse order,
    // presenter before registry.
    presenter_->start();
}

OverlayComposition::~OverlayComposition() {
    if (presenter_) {
        presenter_->close();
    }
    presenter_.reset();
    registry_.dispose();
}

} // namespace halvex::app
