#pragma once

// The session lists' queries: the filtered window of the library, the similar
// sessions of the merge and comparison pickers, and the latest session.
//
// They never load more than `limit` sessions and leave the filtering to
// SQLite (indexes behind every condition; session_conditions.h). Each first
// checks the handle: closing, restoring, or not opened yet (when the open has
// failed, its error is reported once per query), or otherwise unusable:
// the answer is empty. Errors of the query itself are answered empty too,
// reported unless they are the released-handle error.

#include "library/library_filters.h"
#include "library/store_handle.h"
#include "model/fm_session.h"
#include "telemetry/debug_log.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace halvex::library {

class SessionQueries {
public:
    // The references must outlive the queries.
    SessionQueries(StoreHandle& handle, LibraryFilters& filters, telemetry::DebugLog log = {});

    // The newest `limit` sessions that match the filters and the search
    // text; publishes the number of all matching sessions as the filters'
    // filteredSessionCount. `excludePmr` leaves Project Motor Racing out (a
    // session picked for a strategy plan).
    std::vector<model::FMSession> sessionsWindow(std::string_view search, std::size_t limit,
                                                 bool excludePmr = false);

    // The newest `limit` sessions like `reference` (similarSessionCondition);
    // no library filter applies and no count is published.
    std::vector<model::FMSession> similarSessionsWindow(std::string_view search,
                                                        const model::FMSession& reference, bool anyCar,
                                                        std::size_t limit);

    // The session stored last, if any.
    std::optional<model::FMSession> lastSession();

private:
    bool usable();

    StoreHandle& handle_;
    LibraryFilters& filters_;
    telemetry::DebugLog log_;
};

} // namespace halvex::library
