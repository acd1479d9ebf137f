#pragma once

// The screen object of the overlay preferences ("OverlayPreferences", a modal
// page of the main window that the settings hub opens): for each page the
// shell makes, a ReferenceLapChoice over the "referenceLap" setting, which
// the page's reference-lap body binds to, kept until the page's item goes.
// The page has no state of its own: each choice is stored at once, so the
// dashboard's settings sheet shows it the next time it opens, and a choice
// made there shows here. The shift-light profiles' body beside it keeps its
// own state. Main thread only.

#include "app/screens/page_objects.h"
#include "model/shared_preferences.h"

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
    // Throws std::invalid_argument without the settings store.
    explicit OverlayPreferencesDestination(model::SharedPreferences* settings, QObject* parent = nullptr);
    ~OverlayPreferencesDestination() override;

    // The reference-lap choice of the page whose root item is `owner`; null
    // after close() and without an owner.
    Q_INVOKABLE QObject* newReferenceLap(QObject* owner);

    // The program ends: no page opens any more.
    void close();

private:
    model::SharedPreferences* settings_;
    PageObjects pages_{*this};
    bool closed_ = false;
};

} // namespace halvex::app
