#include "app/controllers/data_controller.h"

#include <utility>

namespace halvex::app {

namespace {

std::unique_ptr<RecordingFace> makeRecording(const DataController::Dependencies& d,
                                             const std::string& userId) {
    if (d.dataFolder.empty() || d.live.neighbours.recorder != nullptr) {
        return nullptr;
    }
    return std::make_unique<RecordingFace>(RecordingFace::Dependencies{.settings = d.live.settings,
                                                                       .reporter = d.live.reporter,
                                                                       .clock = d.live.clock,
                                                                       .dataFolder = d.dataFolder,
                                                                       .databaseFile = d.databaseFile,
                                                                       .userId = [&userId] { return userId; },
                                                                       .wallClock = {}});
}

} // namespace

LiveEngine::Dependencies DataController::withRecorder(LiveEngine::Dependencies live,
                                                      RecordingFace* recording) {
    if (recording != nullptr) {
        live.neighbours.recorder = &recording->recorder();
    }
    return live;
}

DataController::DataController(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , recording_(makeRecording(dependencies, userId_))
    , engine_(withRecorder(std::move(dependencies.live), recording_.get())) {
    if (recording_) {
        recording_->attach(engine_);
    }
    engine_.telemetryReceivingChanged = [this](bool receiving) { emit telemetryReceivingChanged(receiving); };
    engine_.raceOnChanged = [this](bool on) { emit raceOnChanged(on); };
    engine_.activeConnectionGameChanged = [this] { emit activeConnectionGameChanged(); };
    engine_.autoDetectEnabledChanged = [this](bool enabled) { emit autoDetectEnabledChanged(enabled); };
}

DataController::~DataController() {
    close();
}

void DataController::close() {
    engine_.close();
    if (recording_) {
        recording_->close();
    }
}

QString DataController::activeConnectionGameName() const {
    return QString::fromUtf8(model::enumName(activeConnectionGame()).data());
}

} // namespace halvex::app
