/*
 * Makes the presenters of the statistics pages from one set of dependencies and gives each to the
 * page collection with its owner item. The record and the track statistics are registered with a
 * callback that closes them, while the track list needs none. After closing, requests for a page
 * return null.
 */
#include "app/stats/stats_destination.h"

#include "app/stats/select_track_presenter.h"
#include "app/stats/track_stats_presenter.h"
#include "app/widgets/session_labels.h"

namespace halvex::app {

StatsDestination::StatsDestination(UserStatsPresenter::Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , deps_(std::move(dependencies)) {}

StatsDestination::~StatsDestination() {
    close();
}

QObject* StatsDestination::newUserStats(QObject* owner) {
    if (closed_ || owner == nullptr) {
        return nullptr;
    }
    // The dependencies are copied, not moved, since later pages are built from them too.
    auto presenter = std::make_unique<UserStatsPresenter>(deps_);
    auto* page = presenter.get();
    return pages_.keep(*owner, std::move(presenter), [page] { page->close(); });
}

QObject* StatsDestination::newSelectTrack(QObject* owner) {
    if (closed_ || owner == nullptr) {
        return nullptr;
    }
    return pages_.keep(*owner, std::make_unique<SelectTrackPresenter>());
}

QObject* StatsDestination::newTrackStats(QObject* owner, qint64 trackOrdinal, int gameId,
                                         const QStringList& lmuCarClasses) {
    if (closed_ || owner == nullptr) {
        return nullptr;
    }
    TrackStatsPresenter::Track track{.trackOrdinal = trackOrdinal, .gameId = gameFromIndex(gameId)};
    // An empty list leaves the optional unset, which stands for every class; an engaged but empty
    // list would be a different value.
    if (!lmuCarClasses.isEmpty()) {
        track.lmuCarClasses = std::vector<std::string>{};
        for (const auto& name : lmuCarClasses) {
            track.lmuCarClasses->push_back(name.toStdString());
        }
    }
    auto presenter = std::make_unique<TrackStatsPresenter>(
        TrackStatsPresenter::Dependencies{.services = deps_.services,
                                          .storeSignals = deps_.storeSignals,
                                          .texts = deps_.texts,
                                          .miles = deps_.miles,
                                          .displayLanguage = deps_.displayLanguage},
        std::move(track));
    auto* page = presenter.get();
    return pages_.keep(*owner, std::move(presenter), [page] { page->close(); });
}

void StatsDestination::close() {
    if (!closed_) {
        // Raised before the pages close, so no new page can be added while they go.
        closed_ = true;
        pages_.closeAll();
    }
}

} // namespace halvex::app
