#pragma once

// The session library's filter state: what the filter chips and pickers set
// and every session list query reads. It lives as long as the data
// controller and is not stored; every start begins with the last 90 days and
// no other filter.
//
// Each setter changes its holder only when the value differs, tells the
// observer which holder changed, and runs the holder's reaction: a change of
// the games first drops the dependent filters that no longer apply, a change
// of the Forza classes rebuilds the class choices, and every change but the
// division's car list asks for a re-query with no debounce (so the query runs
// after the current work and sees both values of a pair that is set together).

#include "catalog/forza_car_catalog.h"
#include "library/store_handle.h"
#include "library/store_revisions.h"
#include "model/enums.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace halvex::library {

// The date range of the session list.
enum class DateFilterType { all, last7days, last30days, last90days, last180days, last365days };

// The Forza Motorsport performance classes; a value's name is the letter a
// session stores in its carClass.
enum class CarClass { E, D, C, B, A, S, R, P, X };

} // namespace halvex::library

namespace halvex::model {

template <>
struct EnumNames<library::DateFilterType> {
    static constexpr std::array names{"all"sv,        "last7days"sv,   "last30days"sv,
                                      "last90days"sv, "last180days"sv, "last365days"sv};
};

template <>
struct EnumNames<library::CarClass> {
    static constexpr std::array names{"E"sv, "D"sv, "C"sv, "B"sv, "A"sv, "S"sv, "R"sv, "P"sv, "X"sv};
};

} // namespace halvex::model

namespace halvex::library {

enum class FilterHolder {
    selectedGames,
    selectedSessionTypes,
    filterDateFrom,
    dateFilterType,
    selectedTrackIds,
    selectedForzaClasses,
    carDivisions,
    selectedDivisions,
    selectedCarsInDivision,
    selectedPmrCars,
    selectedPmrClasses,
    selectedLmuCars,
    selectedLmuClasses,
    carClassChoices,
    filteredSessionCount,
};

class LibraryFilters {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    static constexpr std::chrono::hours kDefaultRange{90 * 24};

    // The handle gives the signed-in user (whose beta flags decide the
    // visible games); `cars` the Forza Motorsport car table. Runs the game
    // upkeep once, telling no observer.
    LibraryFilters(const StoreHandle& handle, StoreRevisions& revisions, TimePoint now,
                   const catalog::ForzaCarTable& cars);

    void setObserver(std::function<void(FilterHolder)> observer) { observer_ = std::move(observer); }

    const std::vector<model::GameId>& selectedGames() const { return selectedGames_; }
    const std::vector<model::SessionType>& selectedSessionTypes() const { return selectedSessionTypes_; }
    TimePoint filterDateFrom() const { return filterDateFrom_; }
    std::optional<DateFilterType> dateFilterType() const { return dateFilterType_; }
    const std::vector<std::string>& selectedTrackIds() const { return selectedTrackIds_; }
    const std::vector<CarClass>& selectedForzaClasses() const { return selectedForzaClasses_; }
    const std::vector<std::string>& carDivisions() const { return carDivisions_; }
    const std::vector<std::string>& selectedDivisions() const { return selectedDivisions_; }
    const std::vector<std::int64_t>& selectedCarsInDivision() const { return selectedCarsInDivision_; }
    const std::vector<std::int64_t>& selectedPmrCars() const { return selectedPmrCars_; }
    const std::vector<std::string>& selectedPmrClasses() const { return selectedPmrClasses_; }
    const std::vector<std::int64_t>& selectedLmuCars() const { return selectedLmuCars_; }
    const std::vector<std::string>& selectedLmuClasses() const { return selectedLmuClasses_; }
    const std::vector<std::string>& carClassChoices() const { return carClassChoices_; }
    std::size_t filteredSessionCount() const { return filteredSessionCount_; }

    void setSelectedGames(std::vector<model::GameId> games);
    void setSelectedSessionTypes(std::vector<model::SessionType> types);
    void setFilterDateFrom(TimePoint from);
    void setDateFilterType(std::optional<DateFilterType> type);
    void setSelectedTrackIds(std::vector<std::string> ids);
    void setSelectedForzaClasses(std::vector<CarClass> classes);
    void setSelectedDivisions(std::vector<std::string> divisions);
    void setSelectedCarsInDivision(std::vector<std::int64_t> ordinals);
    void setSelectedPmrCars(std::vector<std::int64_t> ordinals);
    void setSelectedPmrClasses(std::vector<std::string> classes);
    void setSelectedLmuCars(std::vector<std::int64_t> ordinals);
    void setSelectedLmuClasses(std::vector<std::string> classes);
    void setFilteredSessionCount(std::size_t count);

    // A new car table: the divisions and the division's car list are built
    // again from it (every car ordinal).
    void setCarTable(const catalog::ForzaCarTable& cars);

    // Of forzaMotorsport, forzaHorizon5, f125, projectMotorRacing and lmu, the
    // games the user may use: Horizon for beta testers, Le Mans Ultimate for
    // beta and feature-beta testers.
    std::vector<model::GameId> visibleGameIds() const;
    // visibleGameIds without Forza Horizon 5: the games session screens offer.
    std::vector<model::GameId> visibleSessionGameIds() const;
    // The games the session queries use: the selected ones without Forza
    // Horizon 5 (and without Le Mans Ultimate for other users), or the
    // visible session games when none is left.
    std::vector<model::GameId> activeGameFilters() const;
    // Forza Motorsport is among the active games.
    bool isGameActive() const;

    // Drops the filters the active games make meaningless, then rebuilds the
    // class choices.
    void syncFiltersForGames();
    // The class labels offered for the active games.
    void refreshCarClassFilters();

private:
    void changed(FilterHolder holder);
    void requery();
    template <typename T>
    bool assign(T& holder, T value, FilterHolder which);

    const StoreHandle& handle_;
    StoreRevisions& revisions_;
    std::function<void(FilterHolder)> observer_;

    std::vector<model::GameId> selectedGames_;
    std::vector<model::SessionType> selectedSessionTypes_;
    TimePoint filterDateFrom_;
    std::optional<DateFilterType> dateFilterType_ = DateFilterType::last90days;
    std::vector<std::string> selectedTrackIds_;
    std::vector<CarClass> selectedForzaClasses_;
    std::vector<std::string> carDivisions_;
    std::vector<std::string> selectedDivisions_;
    std::vector<std::int64_t> selectedCarsInDivision_;
    std::vector<std::int64_t> selectedPmrCars_;
    std::vector<std::string> selectedPmrClasses_;
    std::vector<std::int64_t> selectedLmuCars_;
    std::vector<std::string> selectedLmuClasses_;
    std::vector<std::string> carClassChoices_;
    std::size_t filteredSessionCount_ = 0;
};

// The game list holds exactly one game and it is `game`.
bool isOnlyGame(const std::vector<model::GameId>& games, model::GameId game);

// The class labels of F1 25 sessions: the formula names the decoder stores.
const std::vector<std::string>& f1ClassLabels();

} // namespace halvex::library
