#pragma once

// The session insights screen's cases: the screen's object
// (SessionInsightsScreen) over a runner of its own, the system's display
// clock and a store serving one race driven round Spa
// (tests/support/driven_laps.h) with its packets, so each page analyses it
// as the program's job does. SessionInsightsScreenFixture
// ("SessionInsightsScreenFixture" in Halvex.Test.SessionInsights) takes the
// race's shape once, through `race`: {laps (12), pitLap (6; 0: none),
// positions (true: from sixth to second; false: none recorded), imported
// (false), sessionType (true: a race; false: none)}; `screen` and
// `sessionId` are what a page binds to; a page without a session id (over
// the window) shows the race too. The export answers nothing and the
// picture's save dialog writes nowhere.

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

public:
    explicit SessionInsightsScreenFixture(QObject* parent = nullptr);
    ~SessionInsightsScreenFixture() override;

    QVariantMap race() const { return race_; }
    void setRace(const QVariantMap& race);
    QObject* screen() const;
    QString sessionId() const;

signals:
    void changed();

private:
    struct Parts;
    QVariantMap race_;
    std::unique_ptr<Parts> parts_;
};

void registerSessionInsightsScreenFixture();

} // namespace halvex::app::testing
