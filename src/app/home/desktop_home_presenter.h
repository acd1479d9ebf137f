#pragma once

// The home page's logic: once the database is open, the last stored session
// (its track, car, type, date, fastest and optimal lap, the time still to
// find; pit and out laps of an unmerged Forza Motorsport session labelled on
// the way) and this week's race figures against the week before. The store
// reads them off the UI thread (HomeStore::readHome); the figures are worked
// out, the labels written and the page filled when the answer is back. It
// loads once per page and does not follow later changes of the store; a page
// made anew loads afresh. Nothing arrives after close(), an answer that comes
// later included.

#include "app/home/home_ports.h"
#include "app/live/live_clock.h"
#include "model/crash_reporter.h"
#include "model/text_lookup.h"

#include <ctime>
#include <functional>
#include <memory>
#include <string>

#include <QObject>
#include <QString>
#include <QVariantList>

namespace halvex::app {

class DesktopHomePresenter : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)
    Q_PROPERTY(bool hasLastSession READ hasLastSession NOTIFY sessionChanged)
    Q_PROPERTY(QString userName READ userName NOTIFY userNameChanged)
    Q_PROPERTY(QString lastSessionTitle READ lastSessionTitle NOTIFY sessionChanged)
    Q_PROPERTY(int trackOrdinal READ trackOrdinal NOTIFY sessionChanged)
    Q_PROPERTY(int carOrdinal READ carOrdinal NOTIFY sessionChanged)
    Q_PROPERTY(QString carClass READ carClass NOTIFY sessionChanged)
    Q_PROPERTY(QString carPerformanceIndex READ carPerformanceIndex NOTIFY sessionChanged)
    Q_PROPERTY(int gameId READ gameId NOTIFY sessionChanged)
    // -1 for a session without a type (the card shows no chip then).
    Q_PROPERTY(int sessionType READ sessionType NOTIFY sessionChanged)
    Q_PROPERTY(QString dateText READ dateText NOTIFY sessionChanged)
    Q_PROPERTY(QString fastestLapText READ fastestLapText NOTIFY sessionChanged)
    Q_PROPERTY(QString optimalLapText READ optimalLapText NOTIFY sessionChanged)
    Q_PROPERTY(QString timeToFindText READ timeToFindText NOTIFY sessionChanged)
    Q_PROPERTY(bool recordingActive READ recordingActive NOTIFY recordingActiveChanged)
    // {labelKey, icon, value, changeShown, rise, changeText}, four tiles; empty
    // until the figures are loaded.
    Q_PROPERTY(QVariantList weekTiles READ weekTiles NOTIFY weekTilesChanged)

public:
    struct Dependencies {
        std::shared_ptr<LiveClock> clock;
        std::shared_ptr<model::CrashReporter> reporter; // required
        HomeStore* store = nullptr;                     // required
        model::TextLookup texts;                        // required
        std::function<std::string()> displayLanguage;   // null: English
        std::function<std::time_t()> wallClock;         // null: the system's
    };

    explicit DesktopHomePresenter(Dependencies dependencies, QObject* parent = nullptr);
    ~DesktopHomePresenter() override;

    void start();
    void close();

    bool loaded() const { return loaded_; }
    bool hasLastSession() const { return session_.has_value(); }
    QString userName() const { return userName_; }
    QString lastSessionTitle() const { return title_; }
    int trackOrdinal() const;
    int carOrdinal() const;
    QString carClass() const;
    QString carPerformanceIndex() const;
    int gameId() const;
    int sessionType() const;
    QString dateText() const { return dateText_; }
    QString fastestLapText() const;
    QString optimalLapText() const;
    QString timeToFindText() const;
    bool recordingActive() const { return recordingActive_; }
    QVariantList weekTiles() const { return weekTiles_; }

    // Raw figures, for the tests and the analyse button's caller.
    double fastestLap() const { return fastestLap_; }
    double optimalLap() const { return optimalLap_; }
    std::int64_t minutesAgo() const { return minutesAgo_; }
    const std::optional<model::FMSession>& lastSession() const { return session_; }

    // The analyse button: asks the shell to open the session's analysis.
    Q_INVOKABLE void analyze();

public slots:
    void setUserName(const QString& name);
    void setRecordingActive(bool active);

signals:
    void loadedChanged();
    void sessionChanged();
    void userNameChanged();
    void recordingActiveChanged();
    void weekTilesChanged();
    void analyzeRequested(const QString& sessionId);

private:
    void load();
    void apply(HomeRead read, std::time_t now);

    Dependencies deps_;
    std::shared_ptr<bool> alive_;
    std::unique_ptr<OneShotTimer> loadTimer_;
    bool started_ = false;
    bool loaded_ = false;
    bool recordingActive_ = false;
    QString userName_;
    std::optional<model::FMSession> session_;
    std::int64_t minutesAgo_ = 0;
    double fastestLap_ = 0.0;
    double optimalLap_ = 0.0;
    QString title_;
    QString dateText_;
    QVariantList weekTiles_;
};

} // namespace halvex::app
