/*
 * Holds the filter values and keeps them consistent with the games in use. A setter stores its
 * value through assign, which tells the observer, and then, where the query depends on it, asks
 * the store revisions for a re-query. A change of games also runs syncFiltersForGames, which
 * clears outdated filters through the same setters and ends by rebuilding the class choices. The
 * games in use are worked out from the selection and the user's flags at each call, so a change of
 * flags alone leaves the filters as they are until the sync runs again.
 */
#include "library/library_filters.h"

#include "catalog/display_helpers.h"
#include "catalog/lmu_car_registry.h"
#include "catalog/unified_track_registry.h"

#include <algorithm>
#include <set>

namespace halvex::library {

using model::GameId;

namespace {

bool contains(const std::vector<GameId>& games, GameId game) {
    return std::find(games.begin(), games.end(), game) != games.end();
}

// Keeps the order of first appearance, which a set would lose; the search is linear, so it suits
// short lists.
void addOnce(std::vector<std::string>& list, std::string value) {
    if (std::find(list.begin(), list.end(), value) == list.end()) {
        list.push_back(std::move(value));
    }
}

} // namespace

bool isOnlyGame(const std::vector<GameId>& games, GameId game) {
    return games.size() == 1 && games.front() == game;
}

const std::vector<std::string>& f1ClassLabels() {
    // The labels the F1 decoder gives a session's formula, so that every
    // label offered can match stored sessions.
    static const std::vector<std::string> labels = [] {
        std::vector<std::string> names;
        for (std::int64_t id = 0; id < 16; ++id) {
            std::string name = catalog::getF1FormulaType(id);
            // rfind with position 0 tests the prefix only. Ids from 0 to 15 are tried, and those
            // the catalog names "Unknown #..." are left out; the list is built once, on the first
            // call.
            if (name.rfind("Unknown #", 0) != 0) {
                names.push_back(std::move(name));
            }
        }
        return names;
    }();
    return labels;
}

LibraryFilters::LibraryFilters(const StoreHandle& handle, StoreRevisions& revisions, TimePoint now,
                               const catalog::ForzaCarTable& cars)
    : handle_(handle)
    , revisions_(revisions)
    , filterDateFrom_(now - kDefaultRange)
    , carDivisions_(cars.divisions())
    , selectedCarsInDivision_(cars.ordinals()) {
    // All the optional filters are still empty here, so the sync drops nothing and asks for no
    // re-query; it only fills the class choices.
    syncFiltersForGames();
}

// Returns whether the value differed, so that a setter runs its reaction only on a real change.
// Lists compare element by element: the same games in another order count as a change. The value
// is stored before the observer is told, so an observer that reads the holder gets the new one.
template <typename T>
bool LibraryFilters::assign(T& holder, T value, FilterHolder which) {
    if (holder == value) {
        return false;
    }
    holder = std::move(value);
    changed(which);
    return true;
}

void LibraryFilters::changed(FilterHolder holder) {
    if (observer_) {
        observer_(holder);
    }
}

void LibraryFilters::requery() {
    revisions_.notifySessionsChanged(std::chrono::milliseconds(0));
}

void LibraryFilters::setSelectedGames(std::vector<GameId> games) {
    if (assign(selectedGames_, std::move(games), FilterHolder::selectedGames)) {
        // The observer has already heard of the new games at this point, while the dependent
        // filters still hold their old values until the sync has run.
        syncFiltersForGames();
        requery();
    }
}

void LibraryFilters::setSelectedSessionTypes(std::vector<model::SessionType> types) {
    if (assign(selectedSessionTypes_, std::move(types), FilterHolder::selectedSessionTypes)) {
        requery();
    }
}

void LibraryFilters::setFilterDateFrom(TimePoint from) {
    if (assign(filterDateFrom_, from, FilterHolder::filterDateFrom)) {
        requery();
    }
}

void LibraryFilters::setDateFilterType(std::optional<DateFilterType> type) {
    if (assign(dateFilterType_, type, FilterHolder::dateFilterType)) {
        requery();
    }
}

void LibraryFilters::setSelectedTrackIds(std::vector<std::string> ids) {
    if (assign(selectedTrackIds_, std::move(ids), FilterHolder::selectedTrackIds)) {
        requery();
    }
}

void LibraryFilters::setSelectedForzaClasses(std::vector<CarClass> classes) {
    if (assign(selectedForzaClasses_, std::move(classes), FilterHolder::selectedForzaClasses)) {
        refreshCarClassFilters();
        requery();
    }
}

void LibraryFilters::setSelectedDivisions(std::vector<std::string> divisions) {
    if (assign(selectedDivisions_, std::move(divisions), FilterHolder::selectedDivisions)) {
        requery();
    }
}

void LibraryFilters::setSelectedCarsInDivision(std::vector<std::int64_t> ordinals) {
    // No re-query of its own: the division picker sets it right after the
    // divisions, whose re-query is still to run.
    assign(selectedCarsInDivision_, std::move(ordinals), FilterHolder::selectedCarsInDivision);
}

void LibraryFilters::setSelectedPmrCars(std::vector<std::int64_t> ordinals) {
    if (assign(selectedPmrCars_, std::move(ordinals), FilterHolder::selectedPmrCars)) {
        requery();
    }
}

void LibraryFilters::setSelectedPmrClasses(std::vector<std::string> classes) {
    if (assign(selectedPmrClasses_, std::move(classes), FilterHolder::selectedPmrClasses)) {
        requery();
    }
}

void LibraryFilters::setSelectedLmuCars(std::vector<std::int64_t> ordinals) {
    if (assign(selectedLmuCars_, std::move(ordinals), FilterHolder::selectedLmuCars)) {
        requery();
    }
}

void LibraryFilters::setSelectedLmuClasses(std::vector<std::string> classes) {
    if (assign(selectedLmuClasses_, std::move(classes), FilterHolder::selectedLmuClasses)) {
        requery();
    }
}

void LibraryFilters::setFilteredSessionCount(std::size_t count) {
    assign(filteredSessionCount_, count, FilterHolder::filteredSessionCount);
}

void LibraryFilters::setCarTable(const catalog::ForzaCarTable& cars) {
    assign(carDivisions_, cars.divisions(), FilterHolder::carDivisions);
    assign(selectedCarsInDivision_, cars.ordinals(), FilterHolder::selectedCarsInDivision);
}

std::vector<GameId> LibraryFilters::visibleGameIds() const {
    const auto& user = handle_.currentUser();
    std::vector<GameId> games{GameId::forzaMotorsport};
    // The flags add games at fixed places, so the order stays the same for every user. With
    // featureBetaTester alone the list is forzaMotorsport, f125, projectMotorRacing, lmu.
    if (user.betaTester) {
        games.push_back(GameId::forzaHorizon5);
    }
    games.push_back(GameId::f125);
    games.push_back(GameId::projectMotorRacing);
    if (user.betaTester || user.featureBetaTester) {
        games.push_back(GameId::lmu);
    }
    return games;
}

std::vector<GameId> LibraryFilters::visibleSessionGameIds() const {
    auto games = visibleGameIds();
    std::erase(games, GameId::forzaHorizon5);
    return games;
}

// Never empty, as forzaMotorsport is always visible. For a user with neither flag, a selection of
// forzaHorizon5 and lmu loses both and falls back to forzaMotorsport, f125 and projectMotorRacing;
// a selection of lmu and f125 becomes f125 alone.
std::vector<GameId> LibraryFilters::activeGameFilters() const {
    std::vector<GameId> games = selectedGames_;
    std::erase(games, GameId::forzaHorizon5);
    if (!games.empty()) {
        const auto& user = handle_.currentUser();
        if (user.betaTester || user.featureBetaTester) {
            return games;
        }
        std::erase(games, GameId::lmu);
        if (!games.empty()) {
            return games;
        }
    }
    return visibleSessionGameIds();
}

bool LibraryFilters::isGameActive() const {
    return contains(activeGameFilters(), GameId::forzaMotorsport);
}

// The Forza filters last while forzaMotorsport is among the active games, the projectMotorRacing
// and lmu ones only while their game is the sole one, which is also when sessionListCondition
// applies them. The setters called here must not call back into this method, or it would recurse.
void LibraryFilters::syncFiltersForGames() {
    const auto games = activeGameFilters();
    if (!contains(games, GameId::forzaMotorsport)) {
        if (!selectedForzaClasses_.empty()) {
            setSelectedForzaClasses({});
        }
        if (!selectedDivisions_.empty()) {
            setSelectedDivisions({});
        }
    }
    if (!isOnlyGame(games, GameId::projectMotorRacing)) {
        if (!selectedPmrCars_.empty()) {
            setSelectedPmrCars({});
        }
        if (!selectedPmrClasses_.empty()) {
            setSelectedPmrClasses({});
        }
    }
    if (!isOnlyGame(games, GameId::lmu)) {
        if (!selectedLmuCars_.empty()) {
            setSelectedLmuCars({});
        }
        if (!selectedLmuClasses_.empty()) {
            setSelectedLmuClasses({});
        }
    }
    std::vector<std::string> kept;
    for (const auto& id : selectedTrackIds_) {
        const auto* track = catalog::UnifiedTrackRegistry::findById(id);
        // A track stays when at least one active game has it; an id the registry does not know is
        // dropped.
        if (track &&
            std::any_of(games.begin(), games.end(), [&](GameId g) { return track->existsInGame(g); })) {
            kept.push_back(id);
        }
    }
    // An unchanged list stops in assign, so this call costs no re-query when no track was dropped.
    setSelectedTrackIds(std::move(kept));
    // Needed even when no filter was dropped, since the choices depend on the active games as
    // well.
    refreshCarClassFilters();
}

void LibraryFilters::refreshCarClassFilters() {
    const auto games = activeGameFilters();
    std::vector<std::string> choices;
    if (!selectedForzaClasses_.empty()) {
        for (const CarClass c : selectedForzaClasses_) {
            addOnce(choices, std::string(model::enumName(c)));
        }
    } else if (contains(games, GameId::forzaMotorsport)) {
        for (const CarClass c : model::enumValues<CarClass>()) {
            addOnce(choices, std::string(model::enumName(c)));
        }
    }
    if (contains(games, GameId::f125)) {
        for (const auto& label : f1ClassLabels()) {
            addOnce(choices, label);
        }
    }
    if (isOnlyGame(games, GameId::lmu)) {
        if (!selectedLmuClasses_.empty()) {
            for (const auto& c : selectedLmuClasses_) {
                addOnce(choices, c);
            }
        } else {
            // The set leaves each class once, in alphabetical order, however many cars share it.
            std::set<std::string> classes;
            for (const auto& car : catalog::LmuCarOrdinalRegistry::allCars()) {
                classes.emplace(car.vehicleClass);
            }
            for (const auto& c : classes) {
                addOnce(choices, c);
            }
        }
    }
    assign(carClassChoices_, std::move(choices), FilterHolder::carClassChoices);
}

} // namespace halvex::library
