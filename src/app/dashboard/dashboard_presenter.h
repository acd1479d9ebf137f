#pragma once

// The live dashboard page's logic: whether the face or the waiting view is
// shown, full-screen mode (automatic when a race starts, a double tap), the
// face navigation over the built-in face and the custom layouts, the record
// button, the shift flash, the box-box call and the values of the built-in
// face.
//
// One timer drives the page: the refresh tick at the "refreshRate" period
// (100, 33 or 16 ms, read when the page opens), the 16 ms delta tick and the
// 1 s box-box tick. The face's values are copied from the live state only at
// the refresh tick and change together (faceChanged), so QML bindings update
// at most once per tick; the flash flags change only at their crossings.
// The telemetry loop never waits for the page: the page only reads.
//
// Texts with words are translation keys the page looks up; the others are
// ready to show.

#include "app/dashboard/dashboard_ports.h"
#include "app/live/live_clock.h"
#include "dashboards/dashboard_derived_values.h"
#include "dashboards/dashboard_face_rules.h"
#include "model/shared_preferences.h"

#include <chrono>
#include <memory>

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

namespace halvex::app {

class DashboardPresenter : public QObject {
    Q_OBJECT
    // Page state.
    Q_PROPERTY(bool displayData READ displayData NOTIFY pageChanged)
    Q_PROPERTY(bool fullScreen READ fullScreen NOTIFY pageChanged)
    Q_PROPERTY(bool recordButtonVisible READ recordButtonVisible NOTIFY pageChanged)
    Q_PROPERTY(bool recording READ recording NOTIFY pageChanged)
    Q_PROPERTY(bool recordBusy READ recordBusy NOTIFY pageChanged)
    Q_PROPERTY(QString title READ title NOTIFY pageChanged)
    Q_PROPERTY(bool showChevrons READ showChevrons NOTIFY pageChanged)
    Q_PROPERTY(bool customFace READ customFace NOTIFY pageChanged)
    Q_PROPERTY(bool fullPageFlash READ fullPageFlash CONSTANT)
    Q_PROPERTY(bool faceFlash READ faceFlash CONSTANT)
    Q_PROPERTY(bool rpmLights READ rpmLights CONSTANT)
    Q_PROPERTY(int waitingPort READ waitingPort NOTIFY pageChanged)
    Q_PROPERTY(int waitingGame READ waitingGame NOTIFY pageChanged)
    Q_PROPERTY(bool waitingWhite READ waitingWhite CONSTANT)
    // A text key the waiting view adds under its hint ("": none): why the
    // game's telemetry is turned away.
    Q_PROPERTY(QString waitingNotice READ waitingNotice NOTIFY pageChanged)
    // The shift flash: changes only at the crossings.
    Q_PROPERTY(bool flashing READ flashing NOTIFY flashChanged)
    Q_PROPERTY(bool atRedline READ atRedline NOTIFY flashChanged)
    // The built-in face, refreshed together at each refresh tick.
    Q_PROPERTY(double rpm READ rpm NOTIFY faceChanged)
    Q_PROPERTY(double maxRpm READ maxRpm NOTIFY faceChanged)
    Q_PROPERTY(double shiftRpm READ shiftRpm NOTIFY faceChanged)
    Q_PROPERTY(double redlineRatio READ redlineRatio NOTIFY faceChanged)
    Q_PROPERTY(bool f1Lights READ f1Lights NOTIFY faceChanged)
    Q_PROPERTY(double throttleFraction READ throttleFraction NOTIFY faceChanged)
    Q_PROPERTY(double brakeFraction READ brakeFraction NOTIFY faceChanged)
    Q_PROPERTY(QString gearText READ gearText NOTIFY faceChanged)
    Q_PROPERTY(QColor gearColor READ gearColor NOTIFY faceChanged)
    Q_PROPERTY(QString rpmText READ rpmText NOTIFY faceChanged)
    Q_PROPERTY(QString speedText READ speedText NOTIFY faceChanged)
    // "KM/H" or "MPH", beside the speed.
    Q_PROPERTY(QString speedUnit READ speedUnit NOTIFY faceChanged)
    Q_PROPERTY(QString deltaText READ deltaText NOTIFY faceChanged)
    Q_PROPERTY(QColor deltaCard READ deltaCard NOTIFY faceChanged)
    Q_PROPERTY(QColor deltaTextColor READ deltaTextColor NOTIFY faceChanged)
    Q_PROPERTY(QVariantList sectorColors READ sectorColors NOTIFY faceChanged)
    Q_PROPERTY(QVariantList tireWear READ tireWear NOTIFY faceChanged)
    Q_PROPERTY(QStringList tireWearTexts READ tireWearTexts NOTIFY faceChanged)
    Q_PROPERTY(QVariantList tireTemps READ tireTemps NOTIFY faceChanged)
    Q_PROPERTY(QStringList tireTempTexts READ tireTempTexts NOTIFY faceChanged)
    Q_PROPERTY(QVariantList suspensionTravel READ suspensionTravel NOTIFY faceChanged)
    Q_PROPERTY(bool celsius READ celsius NOTIFY faceChanged)
    // "laps" (with pitLaps), "inThisLap" or "unknown".
    Q_PROPERTY(QString pitKind READ pitKind NOTIFY faceChanged)
    Q_PROPERTY(int pitLaps READ pitLaps NOTIFY faceChanged)
    Q_PROPERTY(QString fuelAmount READ fuelAmount NOTIFY faceChanged)
    Q_PROPERTY(QString fuelLapsText READ fuelLapsText NOTIFY faceChanged)
    Q_PROPERTY(bool fuelAlarm READ fuelAlarm NOTIFY faceChanged)
    Q_PROPERTY(QColor fuelIconColor READ fuelIconColor NOTIFY faceChanged)
    Q_PROPERTY(QString lapText READ lapText NOTIFY faceChanged)
    Q_PROPERTY(QString positionText READ positionText NOTIFY faceChanged)
    Q_PROPERTY(QString pitLossText READ pitLossText NOTIFY faceChanged)
    Q_PROPERTY(QString currentLapTime READ currentLapTime NOTIFY faceChanged)
    Q_PROPERTY(QString theoreticalBest READ theoreticalBest NOTIFY faceChanged)
    Q_PROPERTY(QString lastLapTime READ lastLapTime NOTIFY faceChanged)
    Q_PROPERTY(QString bestLapTime READ bestLapTime NOTIFY faceChanged)

public:
    static constexpr std::chrono::milliseconds kDeltaPeriod{16};
    static constexpr std::chrono::milliseconds kBoxBoxPeriod{1000};
    static constexpr std::chrono::seconds kRaceOffGrace{10};
    static constexpr const char* kBuiltInFaceName = "Default Dashboard";
    static constexpr const char* kShiftSound = "sounds/shift_sound.wav";
    static constexpr const char* kBoxBoxSound = "sounds/box_this_lap.wav";

    struct Dependencies {
        DashboardSource* source = nullptr;            // required
        DashboardRecording* recording = nullptr;      // required
        DashboardLayouts* layouts = nullptr;          // none: the built-in face alone
        model::SharedPreferences* settings = nullptr; // required
        std::shared_ptr<LiveClock> clock;             // required
        DashboardSound* shiftSound = nullptr;         // required
        DashboardSound* boxBoxSound = nullptr;        // required
    };

    // Creating the presenter opens the page: sounds, timers, the first refresh.
    explicit DashboardPresenter(Dependencies dependencies, QObject* parent = nullptr);
    ~DashboardPresenter() override;

    // The page closes: timers stopped, the sounds stopped, callbacks dropped.
    void close();

    static std::chrono::milliseconds refreshPeriod(model::HXRefreshRate rate);
    std::chrono::milliseconds refreshPeriod() const { return refreshPeriod_; }

    bool displayData() const { return displayData_; }
    bool fullScreen() const { return fullScreen_; }
    bool recordButtonVisible() const;
    bool recording() const;
    bool recordBusy() const { return recordBusy_; }
    QString title() const;
    bool showChevrons() const { return faceItems().size() > 1; }
    // The active custom layout shows; without custom layouts (no layouts
    // port) a stored "custom" style shows the built-in face.
    bool customFace() const { return style_ == model::DashboardStyle::custom && layouts_ != nullptr; }
    int faceIndex() const;
    std::vector<DashboardLayoutItem> faceItems() const;
    bool fullPageFlash() const { return flashFullScreen_ && !noFlash_; }
    bool faceFlash() const { return !flashFullScreen_ && !noFlash_; }
    bool rpmLights() const { return rpmLights_; }
    int waitingPort() const;
    int waitingGame() const { return static_cast<int>(source_.activeConnectionGame()); }
    bool waitingWhite() const { return waitingWhite_; }
    QString waitingNotice() const { return waitingNotice_; }
    bool flashing() const { return derived_.values().optimalShiftReached; }
    bool atRedline() const { return derived_.values().redlineReached; }
    const dashboards::DerivedValues& derivedValues() const { return derived_.values(); }

    double rpm() const { return live_.rpm; }
    double maxRpm() const { return derived_.values().maxRpm; }
    double shiftRpm() const { return derived_.values().shiftRpm; }
    double redlineRatio() const { return derived_.values().redlineRatio; }
    bool f1Lights() const { return live_.game == model::GameId::f125; }
    double throttleFraction() const { return live_.throttle / 100.0; }
    double brakeFraction() const { return live_.brake / 100.0; }
    QString gearText() const { return QString::fromStdString(live_.gearText); }
    QColor gearColor() const;
    QString rpmText() const;
    QString speedText() const;
    QString speedUnit() const { return QString::fromStdString(dashboards::speedUnitText(speedUnit_)); }
    QString deltaText() const { return QString::fromStdString(delta_.text); }
    QColor deltaCard() const { return QColor::fromRgba(delta_.card); }
    QColor deltaTextColor() const { return QColor::fromRgba(delta_.textColor); }
    QVariantList sectorColors() const;
    QVariantList tireWear() const;
    QStringList tireWearTexts() const;
    QVariantList tireTemps() const;
    QStringList tireTempTexts() const;
    QVariantList suspensionTravel() const;
    bool celsius() const { return tempUnit_ == model::TempUnit::celsius; }
    QString pitKind() const;
    int pitLaps() const { return static_cast<int>(pit_.laps); }
    QString fuelAmount() const { return QString::fromStdString(fuel_.amount); }
    QString fuelLapsText() const { return QString::fromStdString(fuel_.laps); }
    bool fuelAlarm() const { return fuel_.alarm; }
    QColor fuelIconColor() const { return QColor::fromRgba(fuel_.iconColor); }
    QString lapText() const { return QString::number(live_.lapNumber); }
    QString positionText() const { return QString::number(live_.racePosition); }
    QString pitLossText() const;
    QString currentLapTime() const;
    QString theoreticalBest() const;
    QString lastLapTime() const;
    QString bestLapTime() const;

    // The face's scale and paddings for the space it is given.
    Q_INVOKABLE QVariantMap faceLayout(double width, double height) const;

    // A double tap anywhere on the page.
    Q_INVOKABLE void toggleFullScreen();
    Q_INVOKABLE void nextFace();
    Q_INVOKABLE void previousFace();
    Q_INVOKABLE void selectFace(int index);
    // The record button; ignored while a start or stop is still running.
    Q_INVOKABLE void tapRecord();
    // The settings sheet changed the style or the layouts.
    Q_INVOKABLE void reloadStyle();

signals:
    void pageChanged();
    void faceChanged();
    void flashChanged();
    // The region ids the faces rebuild, once per refresh tick.
    void regionsRefreshed();

private:
    void onTimer();
    void schedule();
    void refreshTick();
    void deltaTick();
    void boxBoxTick();
    void refreshFace();
    void onRaceOnChanged(bool raceOn);
    void onRaceOffGraceEnded();

    DashboardSource& source_;
    DashboardRecording& recording_;
    DashboardLayouts* layouts_;
    model::SharedPreferences& settings_;
    std::shared_ptr<LiveClock> clock_;
    DashboardSound& shiftSound_;
    DashboardSound& boxBoxSound_;

    // Settings read when the page opens.
    std::chrono::milliseconds refreshPeriod_{16};
    bool autoFullScreen_ = true;
    bool flashFullScreen_ = false;
    bool noFlash_ = false;
    bool boxBoxSoundOn_ = true;
    bool shiftSoundOn_ = false;
    bool rpmLights_ = true;
    bool waitingWhite_ = false;
    model::DashboardStyle style_ = model::DashboardStyle::modern;
    model::TempUnit tempUnit_ = model::TempUnit::fahrenheit;
    model::SpeedUnit speedUnit_ = model::SpeedUnit::kilometer;

    bool displayData_ = false;
    QString waitingNotice_;
    bool fullScreen_ = false;
    bool boxBoxPlayed_ = false;
    bool recordBusy_ = false;
    bool open_ = true;

    DashboardLiveValues live_;
    dashboards::DashboardDerivedValues derived_;
    dashboards::DeltaLook delta_;
    dashboards::PitCall pit_;
    dashboards::FuelLook fuel_;
    std::array<std::uint32_t, 3> sectorColors_{};

    int layoutsListener_ = 0;
    std::unique_ptr<OneShotTimer> timer_;
    std::unique_ptr<OneShotTimer> raceOffTimer_;
    live::SourceTime nextRefresh_{};
    live::SourceTime nextDelta_{};
    live::SourceTime nextBoxBox_{};
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace halvex::app
