/*
 * Gives each overlay preferences page its own ReferenceLapChoice, which reads the shared setting
 * once when made and writes it back on each choice. newReferenceLap hands the choice to pages_
 * together with the page's item, and close ends that path for good. The settings store is held by
 * pointer and reference only, so it has to outlive both classes.
 */
#include "app/overlay/overlay_preferences_destination.h"

#include "model/required.h"

#include <memory>

namespace halvex::app {

namespace {

QString nameOf(model::ReferenceLapType type) {
    return type == model::ReferenceLapType::lastLap ? QStringLiteral("lastLap") : QStringLiteral("bestLap");
}

} // namespace

ReferenceLapChoice::ReferenceLapChoice(model::SharedPreferences& settings, QObject* parent)
    : QObject(parent)
    , settings_(settings)
    , referenceLap_(nameOf(settings.referenceLap())) {}

void ReferenceLapChoice::chooseReferenceLap(const QString& name) {
    const auto type = name == QStringLiteral("lastLap") ? model::ReferenceLapType::lastLap
                                                        : model::ReferenceLapType::bestLap;
    settings_.setReferenceLap(type);
    // The name comes back from the enum, so an unknown one such as "other" is kept as "bestLap".
    // Choosing the current lap again still writes the setting but emits nothing.
    const QString chosen = nameOf(type);
    if (chosen != referenceLap_) {
        referenceLap_ = chosen;
        emit referenceLapChanged();
    }
}

OverlayPreferencesDestination::OverlayPreferencesDestination(model::SharedPreferences* settings,
                                                             QObject* parent)
    : QObject(parent)
    , settings_(settings) {
    model::required(settings_, "OverlayPreferencesDestination", "the settings store");
}

OverlayPreferencesDestination::~OverlayPreferencesDestination() {
    close();
}

QObject* OverlayPreferencesDestination::newReferenceLap(QObject* owner) {
    if (closed_ || owner == nullptr) {
        return nullptr;
    }
    return pages_.keep(*owner, std::make_unique<ReferenceLapChoice>(*settings_));
}

void OverlayPreferencesDestination::close() {
    if (closed_) {
        return;
    }
    closed_ = true;
    pages_.closeAll();
}

} // namespace halvex::app
