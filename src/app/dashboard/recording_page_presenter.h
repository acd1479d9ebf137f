#pragma once

// The recording page's logic: the waiting view or the recording body, the
// track and car header, the table of the laps saved so far in the running
// recording, the lap-progress card with its sector colours, the record
// button, and the hand-off of a tapped lap to its insights.
//
// One timer drives the page, at the "refreshRate" period (100, 33 or 16 ms,
// read when the page opens). At each tick the page reads its sources once
// and each group of properties (page, laps, progress) changes at most once,
// and only when what it shows has changed; so however many datagrams and
// laps arrive between two ticks, QML sees one change per tick. The table is
// rebuilt only when the saved laps (or the session-best sectors that colour
// them) have changed. The telemetry loop never waits for the page.
//
// The record button starts a recording as the dashboard's does (the one
// start of the user, no lap number of a screen's), and is ignored while a
// start or a stop is still running.
//
// While no recording runs and telemetry arrives, the page says what held
// back the automatic start at the game's last datagram (its live rules'
// check), in the waiting view or under the empty table.
//
// Texts with words are translation keys the page looks up; the others are
// ready to show.

#include "app/dashboard/dashboard_ports.h"
#include "app/dashboard/recording_page_ports.h"
#include "app/live/live_clock.h"
#include "dashboards/recording_page_rules.h"
#include "model/shared_preferences.h"

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

namespace halvex::app {

class RecordingPagePresenter : public QObject {
    Q_OBJECT
    // The page: refreshed together at a tick when one of them changes.
    Q_PROPERTY(bool displayData READ displayData NOTIFY pageChanged)
    Q_PROPERTY(bool raceOn READ raceOn NOTIFY pageChanged)
    Q_PROPERTY(bool recording READ recording NOTIFY pageChanged)
    Q_PROPERTY(bool recordBusy READ recordBusy NOTIFY pageChanged)
    Q_PROPERTY(bool telemetryReceiving READ telemetryReceiving NOTIFY pageChanged)
    Q_PROPERTY(int waitingPort READ waitingPort NOTIFY pageChanged)
    Q_PROPERTY(int waitingGame READ waitingGame NOTIFY pageChanged)
    // A text key the waiting view adds under its hint ("": none): why Forza
    // Horizon 5's telemetry is turned away, else the autoStartNotice.
    Q_PROPERTY(QString waitingNotice READ waitingNotice NOTIFY pageChanged)
    // While no recording runs and telemetry arrives, a text key saying what
    // holds the automatic start back ("": nothing does, or automatic
    // recording is off).
    Q_PROPERTY(QString autoStartNotice READ autoStartNotice NOTIFY pageChanged)
    // Laps of the recording are on their way to the database (a lap waiting
    // for a database another program holds stays "saving" until stored).
    Q_PROPERTY(bool saving READ saving NOTIFY pageChanged)
    Q_PROPERTY(int sessionGame READ sessionGame NOTIFY pageChanged)
    Q_PROPERTY(bool showTrack READ showTrack NOTIFY pageChanged)
    Q_PROPERTY(int trackOrdinal READ trackOrdinal NOTIFY pageChanged)
    Q_PROPERTY(bool f1 READ f1 NOTIFY pageChanged)
    Q_PROPERTY(QString carTitle READ carTitle NOTIFY pageChanged)
    Q_PROPERTY(QString carSubtitle READ carSubtitle NOTIFY pageChanged)
    Q_PROPERTY(int carOrdinal READ carOrdinal NOTIFY pageChanged)
    Q_PROPERTY(QString carClass READ carClass NOTIFY pageChanged)
    Q_PROPERTY(QString carPerformanceIndex READ carPerformanceIndex NOTIFY pageChanged)
    // The table: one map per saved lap (position, time, fuel, tires,
    // sectors, sectorColors, sectorBest, highlighted).
    Q_PROPERTY(QVariantList laps READ laps NOTIFY lapsChanged)
    // The progress card.
    Q_PROPERTY(bool progressShown READ progressShown NOTIFY progressChanged)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(QVariantList segmentShares READ segmentShares NOTIFY progressChanged)
    Q_PROPERTY(QVariantList segmentColors READ segmentColors NOTIFY progressChanged)
    Q_PROPERTY(QVariantList sectorMarks READ sectorMarks NOTIFY progressChanged)
    Q_PROPERTY(QString sectorChip READ sectorChip NOTIFY progressChanged)
    Q_PROPERTY(QString positionText READ positionText NOTIFY progressChanged)
    Q_PROPERTY(QString lengthText READ lengthText NOTIFY progressChanged)

public:
    struct Dependencies {
        RecordingPageSource* source = nullptr;        // required
        DashboardRecording* recording = nullptr;      // required
        RecordingLapInsights* insights = nullptr;     // none: NullRecordingLapInsights
        model::SharedPreferences* settings = nullptr; // required
        std::shared_ptr<LiveClock> clock{};           // required
    };

    // Creating the presenter opens the page: the timer and the first refresh.
    explicit RecordingPagePresenter(Dependencies dependencies, QObject* parent = nullptr);
    ~RecordingPagePresenter() override;

    // The page closes: the timer stopped; a lap still being prepared for its
    // insights is not opened.
    void close();

    std::chrono::milliseconds refreshPeriod() const { return refreshPeriod_; }

    bool displayData() const { return page_.raceOn || page_.recording; }
    bool raceOn() const { return page_.raceOn; }
    bool recording() const { return page_.recording; }
    bool recordBusy() const { return recordBusy_; }
    bool telemetryReceiving() const { return page_.telemetryReceiving; }
    int waitingPort() const { return page_.waitingPort; }
    int waitingGame() const { return static_cast<int>(page_.waitingGame); }
    bool saving() const { return page_.saving; }
    QString waitingNotice() const {
        return page_.horizonRefused ? QStringLiteral("waitingForDataHorizonBetaOnly") : autoStartNotice();
    }
    QString autoStartNotice() const { return QString::fromStdString(page_.autoStartNotice); }
    // The text key of what holds the automatic start back; "" for nothing
    // and for automatic recording switched off.
    static std::string_view autoStartHoldKey(live::AutoStartHold hold);
    int sessionGame() const { return static_cast<int>(page_.sessionGame); }
    bool showTrack() const { return !page_.trackName.empty(); }
    int trackOrdinal() const { return static_cast<int>(page_.trackOrdinal); }
    bool f1() const { return page_.sessionGame == model::GameId::f125; }
    QString carTitle() const { return QString::fromStdString(page_.car.title); }
    QString carSubtitle() const { return QString::fromStdString(page_.car.subtitle); }
    int carOrdinal() const { return static_cast<int>(page_.car.carOrdinal); }
    QString carClass() const { return QString::fromStdString(page_.car.carClass); }
    QString carPerformanceIndex() const { return QString::fromStdString(page_.car.carPerformanceIndex); }
    const dashboards::CarHeader& carHeader() const { return page_.car; }

    QVariantList laps() const { return lapsList_; }
    // The rows as the table shows them, in list order.
    struct Row {
        dashboards::LapRowTexts texts{};
        bool highlighted = false;
        std::string lapId{}; // hexadecimal

        bool operator==(const Row&) const = default;
    };
    const std::vector<Row>& rows() const { return rows_; }

    bool progressShown() const { return progress_.bar.shown && page_.raceOn; }
    double progress() const { return progress_.bar.progress; }
    QVariantList segmentShares() const;
    QVariantList segmentColors() const;
    QVariantList sectorMarks() const;
    QString sectorChip() const { return QStringLiteral("S%1").arg(progress_.sector); }
    QString positionText() const { return QString::fromStdString(progress_.positionText); }
    QString lengthText() const { return QString::fromStdString(progress_.lengthText); }
    double lapDistanceKm() const { return progress_.lapDistanceKm; }
    const std::array<std::uint32_t, 3>& sectorColors() const { return progress_.colors; }

    // The page's size factor and whether the S1-S3 columns fit, for the
    // window's size: {scaleFactor, sectorColumns}.
    Q_INVOKABLE QVariantMap pageLayout(double width, double height) const;
    // The position dot's left edge in a bar `width` wide.
    Q_INVOKABLE double positionDotLeft(double width) const;

    // The record button; ignored while a start or stop is still running.
    Q_INVOKABLE void tapRecord();
    // A tapped row of the table: its lap is prepared and, if the page is
    // still open then, its insights open.
    Q_INVOKABLE void openLap(int row);

signals:
    void pageChanged();
    void lapsChanged();
    void progressChanged();
    // A tapped lap is prepared and its insights open.
    void lapInsightsRequested(const QString& sessionId, const QString& lapId);

private:
    struct PageState {
        bool raceOn = false;
        bool recording = false;
        bool telemetryReceiving = false;
        int waitingPort = 0;
        model::GameId waitingGame = model::GameId::forzaMotorsport;
        bool horizonRefused = false;
        std::string autoStartNotice{};
        bool saving = false;
        model::GameId sessionGame = model::GameId::forzaMotorsport;
        std::string trackName{};
        std::int64_t trackOrdinal = -1;
        dashboards::CarHeader car{};

        bool operator==(const PageState&) const = default;
    };
    struct ProgressState {
        dashboards::LapProgressBar bar{};
        double lapDistanceKm = 0.0;
        std::int64_t sector = 1;
        std::array<std::uint32_t, 3> colors{};
        std::string positionText{};
        std::string lengthText{};

        bool operator==(const ProgressState&) const = default;
    };
    // What the table was last built from.
    struct LapsKey {
        std::size_t count = 0;
        std::string firstId{};
        std::string lastId{};
        model::GameId game = model::GameId::forzaMotorsport;
        std::array<double, 3> sessionBest{};

        bool operator==(const LapsKey&) const = default;
    };

    void schedule();
    void refresh();
    bool refreshLaps(const RecordingPageValues& values);

    RecordingPageSource& source_;
    DashboardRecording& recording_;
    NullRecordingLapInsights nullInsights_;
    RecordingLapInsights& insights_;
    model::SharedPreferences& settings_;
    std::shared_ptr<LiveClock> clock_{};
    std::chrono::milliseconds refreshPeriod_{16};

    PageState page_;
    ProgressState progress_;
    std::vector<Row> rows_{};
    QVariantList lapsList_;
    std::optional<LapsKey> lapsKey_{};
    bool recordBusy_ = false;
    bool open_ = true;

    std::unique_ptr<OneShotTimer> timer_{};
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace halvex::app
