#pragma once

// The screen object of the rail's "My Stats" ("stats"): it makes, for each
// page the shell builds, the presenter the page binds to (newUserStats),
// over the signed-in user's store, kept until the page's item goes. Main
// thread only.

#include "app/screens/page_objects.h"
#include "app/stats/user_stats_presenter.h"

#include <QObject>

namespace halvex::app {

class StatsDestination : public QObject {
    Q_OBJECT

public:
    explicit StatsDestination(UserStatsPresenter::Dependencies dependencies, QObject* parent = nullptr);
    ~StatsDestination() override;

    Q_INVOKABLE QObject* newUserStats(QObject* owner);

    void close();

private:
    UserStatsPresenter::Dependencies deps_;
    PageObjects pages_{*this};
    bool closed_ = false;
};

} // namespace halvex::app
