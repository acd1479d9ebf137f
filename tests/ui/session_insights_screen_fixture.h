#pragma once

// The session insights screen's cases: the screen's object
// (SessionInsightsScreen) over a runner of its own, the system's display
// clock and a store serving one race driven round Spa
// (tests/support/driven_laps.h) with its packets, so each page analyses it
// as the program's job does. SessionInsightsScreenFixture
// ("SessionInsightsScreenFixture" in Halvex.Test.SessionInsights) takes the
// race's shape once, through `race`: {game ("forza"; "f1", "lmu", "pmr":
// that game's fixture session of session_insights_fixtures.h, whose shape
// it keeps), laps (12), pitLap (6; 0: none), positions (true: from sixth to
// second; false: none recorded), imported (false), sessionType (true: a
// race; false: none)}; `screen` and
// `sessionId` are what a page binds to; a page without a session id (over
// the window) shows the race too. The export answers nothing. The picture's
// save dialog is a fake: it answers `savePath` at once (empty: the user
// cancels) and counts its requests; `snackbarTitle` is the title of the
// snackbar shown, if any.

#include <memory>

#include <QObject>
#include <QString>
#include <QVariantMap>

namespace halvex::app::testing {

class SessionInsightsScreenFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantMap race READ race WRITE setRace NOTIFY changed)
    Q_PROPERTY(QObject* screen READ screen NOTIFY changed)
    Q_PROPERTY(QString sessionId READ sessionId NOTIFY changed)
    Q_PROPERTY(QString savePath READ savePath WRITE setSavePath NOTIFY changed)
    Q_PROPERTY(int saveRequests READ saveRequests NOTIFY changed)
    Q_PROPERTY(QString snackbarTitle READ snackbarTitle NOTIFY changed)

public:
    explicit SessionInsightsScreenFixture(QObject* parent = nullptr);
    ~SessionInsightsScreenFixture() override;

    QVariantMap race() const { return race_; }
    void setRace(const QVariantMap& race);
    QObject* screen() const;
    QString sessionId() const;
    QString savePath() const { return savePath_; }
    void setSavePath(const QString& path);
    int saveRequests() const;
    QString snackbarTitle() const;
    // The size of the file at `path`; -1 when there is none.
    Q_INVOKABLE qint64 fileSize(const QString& path) const;
    // A path in a folder of the fixture's own.
    Q_INVOKABLE QString pathFor(const QString& name) const;

signals:
    void changed();

private:
    struct Parts;
    QVariantMap race_;
    QString savePath_;
    std::unique_ptr<Parts> parts_;
};

void registerSessionInsightsScreenFixture();

} // namespace halvex::app::testing
