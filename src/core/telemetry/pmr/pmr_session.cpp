/*
 * Runs each datagram through an adapter the session owns and copies the resulting frame's car,
 * track, timing and race fields into a session record. parsePacket is the path that changes state:
 * it decodes, makes the session id at the first accepted datagram and hands the frame to
 * frameToSession, which only reads. Since the adapter joins several datagram types, a frame also
 * holds what earlier calls brought, so datagrams have to be passed in the order they arrived.
 */
#include "telemetry/pmr/pmr_session.h"

#include "model/iso8601.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <utility>
#include <vector>

namespace halvex::telemetry {

namespace {

std::string lowerAscii(std::string_view text) {
    std::string lower(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // bytes above 127 would be where char is signed.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

bool contains(std::string_view text, std::string_view word) {
    return text.find(word) != std::string_view::npos;
}

} // namespace

ProjectMotorRacingSession::ProjectMotorRacingSession(PmrAdapterOptions adapterOptions, Clock clock)
    : adapter_(std::move(adapterOptions))
    , clock_(std::move(clock)) {}

bool ProjectMotorRacingSession::isValidPacket(std::span<const std::uint8_t> datagram) const {
    return !datagram.empty() && adapter_.supports(datagram);
}

PmrSessionData ProjectMotorRacingSession::parsePacket(std::span<const std::uint8_t> datagram) {
    // A copy: the caller's buffer may be reused while the frame is built.
    const std::vector<std::uint8_t> bytes(datagram.begin(), datagram.end());
    // Checked before the adapter ingests anything, so a refused datagram changes neither its state
    // nor the session id.
    if (!adapter_.supports(bytes)) {
        throw std::invalid_argument("Paquete PMR inválido (bytes=" + std::to_string(bytes.size()) + ")");
    }
    const TelemetryFrame frame = adapter_.buildFrame(bytes);
    if (!sessionId_) {
        sessionId_ = newSessionId();
    }
    return frameToSession(frame);
}

PmrSessionData ProjectMotorRacingSession::frameToSession(const TelemetryFrame& frame) const {
    const auto present = [](const std::optional<std::string>& text) { return text && !text->empty(); };
    std::string vehicleName;
    if (present(frame.carName)) {
        vehicleName = *frame.carName;
    } else if (present(frame.carPerformanceIndex)) {
        vehicleName = *frame.carPerformanceIndex;
    } else {
        // Last resort when both names are missing or empty: carOrdinal 7 gives "Vehículo #7".
        vehicleName = "Vehículo #" + std::to_string(frame.carOrdinal);
    }

    PmrSessionData data;
    data.frame = frame;
    data.vehicleInfo.vehicleName = std::move(vehicleName);
    if (!frame.carClass.empty()) {
        data.vehicleInfo.vehicleClass = frame.carClass;
    }
    data.vehicleInfo.driverName = frame.carPerformanceIndex;
    data.vehicleInfo.metadata = {{"drivetrain", frame.drivetrain}, {"carOrdinal", frame.carOrdinal}};
    data.trackInfo.trackName = frame.trackName;
    data.trackInfo.trackId = frame.trackOrdinal;
    // The frame has kilometres, the session data metres: 4.5 becomes 4500. An unknown length stays
    // missing instead of turning into 0.
    if (frame.trackDistanceKm) {
        data.trackInfo.trackLength = *frame.trackDistanceKm * 1000.0;
    }
    data.trackInfo.metadata = {{"trackOrdinal", frame.trackOrdinal}};
    // Empty when a frame is converted before parsePacket has accepted a datagram.
    data.sessionId = sessionId_.value_or(std::string());
    data.lastUpdate = model::formatIso8601Local(clock_(), 6);
    data.isActive = frame.isRaceOn;
    data.sessionTime = frame.currentRaceTime;
    data.sessionType = inferSessionType(frame);
    return data;
}

SessionType ProjectMotorRacingSession::inferSessionType(const TelemetryFrame& frame) {
    if (!frame.pmrSessionLabel || frame.pmrSessionLabel->empty()) {
        return SessionType::practice;
    }
    // Words are found anywhere in the label, so the order of the tests settles a label with two of
    // them: "Race Qualifying" counts as a race.
    const std::string label = lowerAscii(*frame.pmrSessionLabel);
    if (contains(label, "race")) {
        return SessionType::race;
    }
    if (contains(label, "qual")) {
        return SessionType::qualifying;
    }
    if (contains(label, "time") || contains(label, "hotlap")) {
        return SessionType::timeTrial;
    }
    return SessionType::practice;
}

} // namespace halvex::telemetry
