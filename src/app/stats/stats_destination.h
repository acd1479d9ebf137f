#pragma once

// The screen object of the rail's "My Stats" ("stats"): it makes, for each
// page the shell builds, the presenter the page binds to, over the signed-in
// user's store, kept until the page's item goes: the record (newUserStats),
// the track list pushed from it (newSelectTrack) and the statistics of the
// track chosen there (newTrackStats). Main thread only.

#include "app/screens/page_objects.h"
#include "app/stats/user_stats_presenter.h"

#include <QObject>
#include <QStringList>

namespace halvex::app {

class StatsDestination : public QObject {
    Q_OBJECT

public:
    explicit StatsDestination(UserStatsPresenter::Dependencies dependencies, QObject* parent = nullptr);
    ~StatsDestination() override;

    Q_INVOKABLE QObject* newUserStats(QObject* owner);
    Q_INVOKABLE QObject* newSelectTrack(QObject* owner);
    // `gameId` a GameId index; `lmuCarClasses` empty: every class.
    Q_INVOKABLE QObject* newTrackStats(QObject* owner, qint64 trackOrdinal, int gameId,
                                       const QStringList& lmuCarClasses);

    void close();

private:
    UserStatsPresenter::Dependencies deps_;
    PageObjects pages_{*this};
    bool closed_ = false;
};

} // namespace halvex::app
