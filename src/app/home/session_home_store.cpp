#include "app/home/session_home_store.h"

#include "library/lap_preparation.h"
#include "model/required.h"
#include "telemetry/telemetry_parser.h"

#include <chrono>

namespace halvex::app {

SessionHomeStore::SessionHomeStore(Services services)
    : services_(std::move(services)) {
    if (!services_) {
        throw std::invalid_argument("SessionHomeStore needs the session store services");
    }
}

void SessionHomeStore::openEnded() {
    if (closed_ || ended_) {
        return;
    }
    ended_ = true;
    auto waiting = std::move(waiting_);
    waiting_.clear();
    for (auto& then : waiting) {
        if (closed_) {
            return;
        }
        then();
    }
}

void SessionHomeStore::close() {
    closed_ = true;
    waiting_.clear();
}

void SessionHomeStore::whenReady(std::function<void()> then) {
    if (closed_ || !then) {
        return;
    }
    if (ended_) {
        then();
        return;
    }
    waiting_.push_back(std::move(then));
}

library::SessionStoreServices* SessionHomeStore::usable() {
    if (closed_) {
        return nullptr;
    }
    auto* services = services_();
    return services != nullptr && services->handle().canUseNow() ? services : nullptr;
}

std::size_t SessionHomeStore::sessionCount() {
    auto* services = usable();
    if (services == nullptr) {
        return 0;
    }
    try {
        return services->handle().database().sessionCount();
    } catch (...) {
        services->handle().report(std::current_exception());
        return 0;
    }
}

std::optional<model::FMSession> SessionHomeStore::lastSession() {
    auto* services = closed_ ? nullptr : services_();
    return services != nullptr ? services->queries().lastSession() : std::nullopt;
}

std::vector<model::FMLap> SessionHomeStore::lapsOf(const model::FMSession& session) {
    auto* services = usable();
    if (services == nullptr) {
        return {};
    }
    try {
        return services->handle().database().lapsOfSession(session.id);
    } catch (...) {
        services->handle().report(std::current_exception());
        return {};
    }
}

void SessionHomeStore::setLapType(const model::FMLap& lap, model::LapType type) {
    if (auto* services = usable()) {
        services->edits().setLapType(lap, type);
    }
}

std::optional<model::FMSession> SessionHomeStore::reload(const model::FMSession& session) {
    auto* services = usable();
    if (services == nullptr) {
        return std::nullopt;
    }
    try {
        return services->handle().database().session(session.id);
    } catch (...) {
        services->handle().report(std::current_exception());
        return std::nullopt;
    }
}

bool SessionHomeStore::isPitStopFuel(const model::FMSession& session, const model::FMLap& lap,
                                     const model::FMLap& next) {
    // A lap without packets has nothing to compare.
    if (lap.data.empty() || next.data.empty()) {
        return false;
    }
    const telemetry::Packet first(*lap.data.begin());
    const telemetry::Packet second(*next.data.begin());
    return library::isPitStopFuel(first, second, model::enumName(session.gameId()),
                                  session.storedSessionType());
}

WeekStats SessionHomeStore::weekStats(const shell::WeekWindows& windows,
                                      const std::vector<model::GameId>& games) {
    WeekStats stats;
    auto* services = closed_ ? nullptr : services_();
    if (services == nullptr) {
        return stats;
    }
    const auto at = [](std::time_t t) { return std::chrono::system_clock::from_time_t(t); };
    const auto fill = [](std::array<double, 4>& into, const library::UserStats& figures) {
        into = {static_cast<double>(figures.raceStarts), static_cast<double>(figures.wins),
                static_cast<double>(figures.podiums), static_cast<double>(figures.poles)};
    };
    auto& queries = services->queries();
    fill(stats.thisWeek, queries.userStats(at(windows.weekStart), at(windows.now), games));
    fill(stats.before, queries.userStats(at(windows.beforeStart), at(windows.beforeEnd), games));
    return stats;
}

std::vector<model::GameId> SessionHomeStore::activeGameFilters() {
    auto* services = closed_ ? nullptr : services_();
    return services != nullptr ? services->filters().activeGameFilters() : std::vector<model::GameId>{};
}

} // namespace halvex::app
