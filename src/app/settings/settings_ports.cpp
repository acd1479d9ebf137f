/*
 * Puts the settings screens' two port interfaces over the data controller, the settings store and
 * the forwarding targets' edits. Reads and writes pass straight through, and the controller's
 * change signals are passed on as the ports' own, so a screen connects to its port alone. The
 * store's services and the targets' edits are asked for through functions at each call and not
 * kept, because the store may open or close while a port lives. The data controller and the
 * settings are held as plain pointers and must outlive the ports.
 */
#include "app/settings/settings_ports.h"

#include "library/session_store_services.h"
#include "model/required.h"

#include <stdexcept>
#include <utility>

namespace halvex::app {

DataControllerConnectionPort::DataControllerConnectionPort(Dependencies dependencies, QObject* parent)
    : ConnectionSettingsPort(parent)
    , deps_(std::move(dependencies)) {
    DataController& data = model::required(deps_.data, "DataControllerConnectionPort", "the data controller");
    model::required(deps_.settings, "DataControllerConnectionPort", "settings");
    // Signal to signal: the port emits its own signal whenever the controller does, and Qt drops
    // the connection when either object goes.
    connect(&data, &DataController::activeConnectionGameChanged, this,
            &ConnectionSettingsPort::activeConnectionGameChanged);
    connect(&data, &DataController::telemetryReceivingChanged, this,
            &ConnectionSettingsPort::telemetryReceivingChanged);
    connect(&data, &DataController::udpTargetsChanged, this, &ConnectionSettingsPort::udpTargetsChanged);
}

model::GameId DataControllerConnectionPort::activeConnectionGame() const {
    return deps_.data->activeConnectionGame();
}

bool DataControllerConnectionPort::autoDetectEnabled() const {
    return deps_.data->autoDetectEnabled();
}

bool DataControllerConnectionPort::telemetryReceiving() const {
    return deps_.data->telemetryReceiving();
}

std::vector<model::GameId> DataControllerConnectionPort::visibleGames() const {
    // An open store's filters decide. An empty function and a function that returns null both lead
    // to the fallback below, which asks the engine's beta rule about each game in the order of the
    // enumeration.
    if (library::SessionStoreServices* services = deps_.services ? deps_.services() : nullptr) {
        return services->filters().visibleGameIds();
    }
    std::vector<model::GameId> games;
    for (const model::GameId game : model::enumValues<model::GameId>()) {
        if (deps_.data->engine().beta().isAllowed(game)) {
            games.push_back(game);
        }
    }
    return games;
}

model::GameConnectionSettings DataControllerConnectionPort::connectionSettings(model::GameId game) const {
    return deps_.data->engine().getConnectionSettings(game);
}

void DataControllerConnectionPort::updateConnectionSettings(model::GameId game,
                                                            const model::GameConnectionSettings& settings) {
    deps_.data->updateConnectionSettings(game, settings);
}

void DataControllerConnectionPort::setAutoDetectGame(bool enabled) {
    deps_.data->setAutoDetectGame(enabled);
}

void DataControllerConnectionPort::setActiveConnectionGame(model::GameId game) {
    deps_.data->setActiveConnectionGame(game);
}

void DataControllerConnectionPort::restartTelemetry() {
    // The engine is asked at the call, because its source may start long after this port was made.
    LiveEngine& engine = deps_.data->engine();
    if (engine.sourceStarted()) {
        engine.restartTelemetry();
    }
}

bool DataControllerConnectionPort::udpForwarding() const {
    return deps_.settings->udpForwarding();
}

void DataControllerConnectionPort::setUdpForwarding(bool on) {
    deps_.settings->setUdpForwarding(on);
}

std::size_t DataControllerConnectionPort::udpTargetCount() const {
    // The same two cases of "no edits" as for the services: no function was given, or it returns
    // null for now. Both count as 0 targets.
    const UdpTargetEdits* edits = deps_.udpTargets ? deps_.udpTargets() : nullptr;
    return edits != nullptr ? edits->targets().size() : 0;
}

QStringList DataControllerConnectionPort::deviceAddresses() const {
    return deps_.deviceAddresses ? deps_.deviceAddresses() : QStringList();
}

StoredUdpTargetsPort::StoredUdpTargetsPort(Dependencies dependencies, QObject* parent)
    : UdpTargetsPort(parent)
    , deps_(std::move(dependencies)) {
    DataController& data = model::required(deps_.data, "StoredUdpTargetsPort", "the data controller");
    model::required(deps_.settings, "StoredUdpTargetsPort", "settings");
    // Checked once here because the methods below call deps_.edits() without testing the function
    // itself. They test only what it returns, which may be null at any call.
    if (!deps_.edits) {
        throw std::invalid_argument("StoredUdpTargetsPort needs the targets' edits");
    }
    connect(&data, &DataController::udpTargetsChanged, this, &UdpTargetsPort::targetsChanged);
}

std::vector<model::UdpTarget> StoredUdpTargetsPort::targets() const {
    const UdpTargetEdits* edits = deps_.edits();
    return edits != nullptr ? edits->targets() : std::vector<model::UdpTarget>{};
}

void StoredUdpTargetsPort::toggle(const model::UdpTarget& target) {
    if (UdpTargetEdits* edits = deps_.edits()) {
        edits->toggle(target);
    }
}

void StoredUdpTargetsPort::deleteUndoable(const model::UdpTarget& target) {
    if (UdpTargetEdits* edits = deps_.edits()) {
        edits->deleteUndoable(target);
    }
}

// The controller answers with a reason when it refuses a target, so a value means that it loops
// back. The edits are not asked, so this works while no store is open.
bool StoredUdpTargetsPort::loopsBack(const model::UdpTarget& target) const {
    return deps_.data->refuseForwardTarget(target).has_value();
}

bool StoredUdpTargetsPort::sameAsAnother(const model::UdpTarget& target) const {
    const UdpTargetEdits* edits = deps_.edits();
    return edits != nullptr && edits->sameAsAnother(target);
}

UdpTargetsPort::Stored StoredUdpTargetsPort::add(const model::UdpTarget& target) {
    return store(target, true);
}

UdpTargetsPort::Stored StoredUdpTargetsPort::update(const model::UdpTarget& target) {
    return store(target, false);
}

// Adding and updating differ only in the call on the edits; the translation of a refusal into the
// port's result is shared here.
UdpTargetsPort::Stored StoredUdpTargetsPort::store(const model::UdpTarget& target, bool isNew) {
    UdpTargetEdits* edits = deps_.edits();
    if (edits == nullptr) {
        return Stored::notStored;
    }
    // Handed to the edits to be filled in, and read only after they returned false.
    UdpTargetEdits::Refused refused;
    if (isNew ? edits->add(target, &refused) : edits->update(target, &refused)) {
        return Stored::stored;
    }
    switch (refused.kind) {
    case UdpTargetEdits::Refused::Kind::loopsBack:
        return Stored::loopsBack;
    case UdpTargetEdits::Refused::Kind::sameAsAnother:
        return Stored::sameAsAnother;
    // A failure without a named kind falls through to notStored, the same answer as with no edits
    // at all. The switch has no default, so a compiler can warn when a new kind is left out.
    case UdpTargetEdits::Refused::Kind::none:
        break;
    }
    return Stored::notStored;
}

std::string StoredUdpTargetsPort::ownerId() const {
    return deps_.data->user().userId;
}

std::string StoredUdpTargetsPort::updPortSetting() const {
    return deps_.settings->updPort();
}

} // namespace halvex::app
