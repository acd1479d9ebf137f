#pragma once

// The screen object of the overlay preferences ("OverlayPreferences", a modal
// page of the main window that the settings hub opens): for each page the
// shell makes, a ReferenceLapChoice over the "referenceLap" setting, which
// the page's reference-lap body binds to, kept until the page's item goes.
// The page has no state of its own: each choice is stored at once, so the
// dashboard's settings sheet shows it the next time it opens, and a choice
// made there shows here. The shift-light profiles' body beside it binds to
// the shift-lights settings' screen object, which this one hands on, so the
// body and the editor it opens share it. Main thread only.

#include "app/screens/page_objects.h"
#include "model/shared_preferences.h"

#include <functional>

#include <QObject>
#include <QString>

namespace halvex::app {

// The reference lap of the live delta, "bestLap" or "lastLap", read when made
// and stored at once on a choice (what ReferenceLapBody binds to).
class ReferenceLapChoice final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString referenceLap READ referenceLap NOTIFY referenceLapChanged)

public:
    explicit ReferenceLapChoice(model::SharedPreferences& settings, QObject* parent = nullptr);

    QString referenceLap() const { return referenceLap_; }
    // "lastLap" chooses the last lap; any other name the best lap.
    Q_INVOKABLE void chooseReferenceLap(const QString& name);

signals:
    void referenceLapChanged();

private:
    model::SharedPreferences& settings_;
    QString referenceLap_;
};

class OverlayPreferencesDestination final : public QObject {
    Q_OBJECT

public:
    // The shift-lights settings' screen object, looked up when called; null
    // or empty: the page shows the profiles' heading only.
    using ShiftLightsLookup = std::function<QObject*()>;

    // Throws std::invalid_argument without the settings store.
    explicit OverlayPreferencesDestination(model::SharedPreferences* settings,
                                           ShiftLightsLookup shiftLights = {}, QObject* parent = nullptr);
    ~OverlayPreferencesDestination() override;

    // The reference-lap choice of the page whose root item is `owner`; null
    // after close() and without an owner.
    Q_INVOKABLE QObject* newReferenceLap(QObject* owner);
    // The screen object the page's ShiftLightsBody binds to; null after
    // close() and without one.
    Q_INVOKABLE QObject* shiftLightsScreen() const;

    // The program ends: no page opens any more.
    void close();

private:
    model::SharedPreferences* settings_;
    ShiftLightsLookup shiftLights_;
    PageObjects pages_{*this};
    bool closed_ = false;
};

} // namespace halvex::app
