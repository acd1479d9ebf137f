/*
 * Gates the home page's access to the session store with two flags: callbacks queue until ended_
 * is set, and closed_ shuts off both the queue and the database. Calls that need the services
 * fetch them through usable. The synchronous queries report an exception and answer empty, while
 * readHome gathers its inputs first, fills a shared result in the background and hands it over in
 * a second step.
 */
#include "app/home/session_home_store.h"

#include "library/lap_preparation.h"
#include "library/session_conditions.h"
#include "model/required.h"

#include <array>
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
    // Moved out before the loop, because a callback may call close, which clears waiting_ and
    // would otherwise destroy the functions being walked. A whenReady called from a callback does
    // not queue any more, since ended_ is already set.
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
    // Reads under way hold only a weak pointer to this, so their answers find it expired.
    alive_.reset();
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
    // Asked for again on each call instead of being cached, since the services can go away between
    // two calls.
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

void SessionHomeStore::readHome(const shell::WeekWindows& windows, std::function<void(HomeRead read)> done) {
    if (closed_ || !done) {
        return;
    }
    // Shared because two places may need the callback: the answer step of the read, and the
    // refusal at the end of this method.
    auto answer = std::make_shared<std::function<void(HomeRead)>>(std::move(done));
    auto* services = usable();
    if (services == nullptr) {
        (*answer)({});
        return;
    }
    // Taken here, on the UI thread: the filters and the user are its state.
    const auto at = [](std::time_t t) { return std::chrono::system_clock::from_time_t(t); };
    const auto& filters = services->filters();
    const auto games = filters.activeGameFilters();
    auto thisWeek = library::userStatsCondition(filters, games, at(windows.weekStart), at(windows.now));
    auto before = library::userStatsCondition(filters, games, at(windows.beforeStart), at(windows.beforeEnd));
    auto read = std::make_shared<HomeRead>();
    // The query step captures its inputs by value and not the store itself, which may be closed or
    // destroyed while the queries run.
    const bool asked = services->reads().read(
        [read, thisWeek = std::move(thisWeek), before = std::move(before),
         user = services->handle().currentUser().userId,
         reporter = services->handle().reporter()](const store::Database& database) {
            // Each part on its own: what one of them fails to read is left empty.
            const auto part = [&reporter](const auto& step) {
                try {
                    step();
                } catch (const store::DamagedRecordError&) {
                    // Reported by the connection that found it.
                } catch (...) {
                    reporter->captureException(std::current_exception());
                }
            };
            // The order of the four figures is fixed: 3 starts, 1 win, 2 podiums and 0 poles
            // become {3, 1, 2, 0}.
            const auto fill = [](std::array<double, 4>& into, const library::UserStats& figures) {
                into = {static_cast<double>(figures.raceStarts), static_cast<double>(figures.wins),
                        static_cast<double>(figures.podiums), static_cast<double>(figures.poles)};
            };
            part([&] { read->session = database.lastCreatedSession(); });
            // A failed session read also leaves this empty, and the laps are then skipped while
            // the week's figures are still counted.
            if (read->session) {
                part([&] { read->laps = database.lapsOfSession(read->session->id, store::Packets::first); });
            }
            part([&] { fill(read->week.thisWeek, library::countUserStats(database, thisWeek, user)); });
            part([&] { fill(read->week.before, library::countUserStats(database, before, user)); });
        },
        [alive = std::weak_ptr<bool>(alive_), read, answer] {
            if (alive.lock()) {
                (*answer)(std::move(*read));
            }
        });
    // A read that was not accepted is answered here with an empty result, so the caller is not
    // left waiting.
    if (!asked) {
        (*answer)({});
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
    // An exception gives the same empty result as missing services, but only the exception is
    // reported.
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
    // Only the first packet of each lap is compared, so laps loaded with store::Packets::first are
    // enough.
    return library::isPitStopFuel(lap.data.front(), next.data.front(), model::enumName(session.gameId()),
                                  session.storedSessionType());
}

} // namespace halvex::app
