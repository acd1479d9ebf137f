#pragma once

// The sessions' screens over real store services on a temporary database
// (the library tests' harness, its manual clock and fake recording), the
// store signals attached as the store face attaches them, and English texts
// for the keys the presenters look up.

#include "app/controllers/store_signals.h"
#include "app/navigation/snackbar_host.h"
#include "core/library/library_test_support.h"

#include <map>
#include <string>
#include <vector>

#include <QCoreApplication>

namespace halvex::app::testing {

using namespace std::chrono_literals;
using library::testing::kDay;
using library::testing::makeLap;
using library::testing::makeSession;
using library::testing::signedIn;
using library::testing::storeSession;
using model::FMLap;
using model::FMSession;
using model::GameId;

// The English texts of the keys under test; any other key reads as itself.
inline model::TextLookup englishTexts() {
    static const std::map<std::string, std::string, std::less<>> table{
        {"sessionsMenuTitle", "Sessions"},
        {"sessionFiltersTagsTitle", "Tags"},
        {"sessionFiltersTagsSelected", "1 Tag"},
        {"sessionFiltersTagsSelectedPlural", "@qty Tags"},
        {"sessionFiltersGamesTitle", "Games"},
        {"sessionFiltersGamesSelected", "1 Game"},
        {"sessionFiltersGamesSelectedPlural", "@qty Games"},
        {"sessionFilterPmrCars", "PMR Cars"},
        {"sessionFilterPmrCarsCount", "PMR Cars (@count)"},
        {"sessionFilterPmrClasses", "PMR Classes"},
        {"sessionFilterPmrClassesCount", "PMR Classes (@count)"},
        {"pickDateFilternull", "Last 90 days"},
        {"pickDateFilterall", "All time"},
        {"pickDateFilterlast90days", "Last 90 days"},
        {"sessionsMenuNoSessionsFilterTitle", "No Sessions"},
        {"sessionsMenuNoSessionsFilterMsg", "No sessions saved in the last @days days"},
        {"sessionsMenuNoRaces", "No sessions saved"},
        {"sessionsMenuNoRacesSubtitle", "When you record your first session it will appear here"},
        {"selectSessionTypeRace", "Race"},
        {"selectSessionTypeQualy", "Qualifying"},
        {"lapsSubMenuTitle", "Laps"},
        {"splitSessionsRangeLabel", "Laps @start-@end (@count laps)"},
    };
    return [](std::string_view key, std::initializer_list<model::TextParam> params) {
        const auto found = table.find(key);
        std::string text = found != table.end() ? found->second : std::string(key);
        for (const auto& param : params) {
            const std::string placeholder = "@" + std::string(param.name);
            for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder)) {
                text.replace(at, placeholder.size(), param.value);
            }
        }
        return text;
    };
}

class SessionsScreensFixture {
public:
    SessionsScreensFixture() {
        harness.start(signedIn("u1"));
        storeSignals.attach(&harness.services());
    }
    ~SessionsScreensFixture() { storeSignals.attach(nullptr); }

    library::SessionStoreServices& services() { return harness.services(); }
    store::Database& db() { return harness.db(); }
    std::function<library::SessionStoreServices*()> access() {
        return [this] { return &harness.services(); };
    }
    // The timers due now (the filters' re-query), then the queued queries.
    void settle() {
        harness.clock.runPending();
        QCoreApplication::processEvents();
    }

    library::testing::ServicesHarness harness;
    StoreSignals storeSignals;
    std::vector<Snackbar> snackbars;
};

} // namespace halvex::app::testing
