#include "app/stats/stats_destination.h"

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
    auto presenter = std::make_unique<UserStatsPresenter>(deps_);
    auto* page = presenter.get();
    return pages_.keep(*owner, std::move(presenter), [page] { page->close(); });
}

void StatsDestination::close() {
    if (!closed_) {
        closed_ = true;
        pages_.closeAll();
    }
}

} // namespace halvex::app
