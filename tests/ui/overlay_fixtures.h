#pragma once

// The overlay screen as the overlay process composes it, for the screenshot
// cases and the Qt Quick tests ("OverlayFixture" in the QML module
// Halvex.Test.Overlay): the composition over a data folder of its own, in
// editing or normal mode, with an optional simulated viewport, no sounds and
// no sockets that matter (the datagram port is a free one, the hand-off goes
// nowhere). `overlay` is what OverlayRoot.qml is given.
//
//     OverlayFixture { id: fixture; editing: true; simulatedWidth: 7680; simulatedHeight: 2160
//                      panelsOff: ["radarOverlay"] }
//     MainOverlay { overlay: fixture.overlay }

#include <memory>

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace halvex::app {
class OverlayComposition;
}
namespace halvex::model {
class Box;
class SharedPreferences;
} // namespace halvex::model
namespace halvex::shell {
class OverlayLog;
}

namespace halvex::app::testing {

class OverlayFixture : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool editing MEMBER editing_)
    Q_PROPERTY(double simulatedWidth MEMBER simulatedWidth_)
    Q_PROPERTY(double simulatedHeight MEMBER simulatedHeight_)
    // Panel settings ("radarOverlay", ...) switched off before the start.
    Q_PROPERTY(QStringList panelsOff MEMBER panelsOff_)
    // A fixed live state put into the controller before the timing panels
    // are worked out: "f1" (F1 25 at 90 % of its maximum rpm, lap 1 of 2,
    // a delta of +0.123), "forzaDamaged" (Forza Motorsport before the start
    // line, engine damaged, a delta of -0.456), "pitCall" (the sector
    // notification on the lap the plan pits) or "finalLap".
    Q_PROPERTY(QString liveState MEMBER liveState_)
    Q_PROPERTY(QObject* overlay READ overlay NOTIFY overlayChanged)
    Q_PROPERTY(int exitCode READ exitCode NOTIFY exited)

public:
    explicit OverlayFixture(QObject* parent = nullptr);
    ~OverlayFixture() override;

    QObject* overlay() const;
    int exitCode() const { return exitCode_; }

    // A number of the layout store; NaN when it holds none.
    Q_INVOKABLE double stored(const QString& key) const;
    // A bool setting of the settings store, as the overlay reads it.
    Q_INVOKABLE bool panelSetting(const QString& setting) const;

    void classBegin() override {}
    void componentComplete() override;

signals:
    void overlayChanged();
    // The editing panel's exit ended the process with `code`.
    void exited(int code);

private:
    QTemporaryDir folder_;
    bool editing_ = false;
    double simulatedWidth_ = 0;
    double simulatedHeight_ = 0;
    QStringList panelsOff_;
    QString liveState_;
    int exitCode_ = -1;
    std::shared_ptr<model::Box> layoutBox_;
    std::shared_ptr<model::Box> settingsBox_;
    std::unique_ptr<model::SharedPreferences> settings_;
    std::unique_ptr<shell::OverlayLog> log_;
    std::unique_ptr<OverlayComposition> composition_;
};

// Registers OverlayFixture in Halvex.Test.Overlay.
void registerOverlayFixtures();

} // namespace halvex::app::testing
