#include "app/controllers/data_controller.h"

#include <utility>

namespace halvex::app {

DataController::DataController(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , engine_(std::move(dependencies.live)) {
    engine_.telemetryReceivingChanged = [this](bool receiving) { emit telemetryReceivingChanged(receiving); };
    engine_.raceOnChanged = [this](bool on) { emit raceOnChanged(on); };
    engine_.activeConnectionGameChanged = [this] { emit activeConnectionGameChanged(); };
    engine_.autoDetectEnabledChanged = [this](bool enabled) { emit autoDetectEnabledChanged(enabled); };
}

DataController::~DataController() {
    close();
}

QString DataController::activeConnectionGameName() const {
    return QString::fromUtf8(model::enumName(activeConnectionGame()).data());
}

} // namespace halvex::app
