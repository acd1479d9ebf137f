/*
 * Turns the library's filter state into a row of chips and, for the one picker that is open, into
 * checkable rows, and writes taps back to that state. The filters are looked up afresh on each
 * use; the presenter itself keeps just the open picker and the games it lists. buildRows() and
 * toggle() share no row ids, only positions, so both must walk the same source in the same order.
 * After a change filterChanged() emits the signals on which chips and rows are read again.
 */
#include "app/sessions/session_filters_presenter.h"

#include "app/widgets/session_labels.h"
#include "catalog/forza_car_catalog.h"
#include "catalog/lmu_car_registry.h"
#include "catalog/pmr_car_registry.h"
#include "catalog/unified_track_registry.h"
#include "library/session_list_rules.h"
#include "model/required.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <set>
#include <utility>

#include <QVariantMap>

namespace halvex::app {

namespace {

using library::CarClass;
using library::DateFilterType;
using model::GameId;
using model::SessionType;

// Runs in step with kPickerNames: openPicker() finds a name's index there and takes the picker at
// that index here, so index 4 is carClass in both.
constexpr std::array kPickers{
    FilterPicker::tags,     FilterPicker::date,       FilterPicker::games,   FilterPicker::tracks,
    FilterPicker::carClass, FilterPicker::division,   FilterPicker::pmrCars, FilterPicker::pmrClasses,
    FilterPicker::lmuCars,  FilterPicker::lmuClasses,
};

// nameOf() indexes this by the enumerator's value, so the order must also match the values of
// FilterPicker, not just the array above.
constexpr std::array kPickerNames{"tags",     "date",    "games",      "tracks",  "carClass",
                                  "division", "pmrCars", "pmrClasses", "lmuCars", "lmuClasses"};

// The row order of the tags picker. sessionTypeName() also takes the size as the end of the valid
// values, so an entry left out here can cost a type its name.
constexpr std::array kSessionTypes{SessionType::race,  SessionType::sprint,    SessionType::practice,
                                   SessionType::qualy, SessionType::timeTrial, SessionType::aiRace};
// The row order of the date picker; toggle() turns the tapped index back into a range through the
// same array.
constexpr std::array kDateTypes{DateFilterType::all,         DateFilterType::last7days,
                                DateFilterType::last30days,  DateFilterType::last90days,
                                DateFilterType::last180days, DateFilterType::last365days};
// The row order of the class picker: row 2 is class C, both when drawn and when tapped.
constexpr std::array kClasses{CarClass::E, CarClass::D, CarClass::C, CarClass::B, CarClass::A,
                              CarClass::S, CarClass::R, CarClass::P, CarClass::X};

// The length is passed along because a string_view need not end in a null character.
QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Used for sorting names without regard to case. It works byte by byte, so a multi-byte UTF-8
// letter is not folded as one character. The cast to unsigned char is needed because std::tolower
// is undefined for negative char values other than EOF.
std::string lower(std::string_view text) {
    std::string out(text);
    for (auto& c : out) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

// Follows the same byte rule as lower(); buildRows() uses it for the track's country code in the
// flag field.
std::string upper(std::string_view text) {
    std::string out(text);
    for (auto& c : out) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return out;
}

// The games picker's fixed, untranslated names.
std::string_view gameName(GameId game) {
    // There is no default case: a value that is not listed leaves the switch and gets the empty
    // name.
    switch (game) {
    case GameId::forzaMotorsport:
        return "Forza Motorsport";
    case GameId::forzaHorizon5:
        return "Forza Horizon 5";
    case GameId::f125:
        return "F1 25";
    case GameId::projectMotorRacing:
        return "Project Motor Racing";
    case GameId::lmu:
        return "Le Mans Ultimate";
    }
    return "";
}

// List and value must have the same element type, which is why callers turn views into std::string
// before they ask.
template <typename T>
bool contains(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Removes `value` when present, otherwise appends it.
template <typename T>
std::vector<T> toggled(std::vector<T> list, const T& value) {
    // The list came in by value, so the caller's selection is untouched until the result is handed
    // to a setter. Toggling B in A, B, C gives A, C; toggling it again gives A, C, B, since a
    // value that returns goes to the end.
    const auto at = std::find(list.begin(), list.end(), value);
    if (at != list.end()) {
        list.erase(at);
    } else {
        list.push_back(value);
    }
    return list;
}

// buildRows() and toggle() both call this, so a row index means the same car in each. The stable
// sort keeps cars whose names differ only in case in registry order, which makes the result
// repeatable.
std::vector<catalog::PmrCarOrdinal> pmrCarsByName() {
    auto cars = catalog::PmrCarOrdinalRegistry::allCars();
    std::stable_sort(cars.begin(), cars.end(),
                     [](const auto& a, const auto& b) { return lower(a.fullName) < lower(b.fullName); });
    return cars;
}

// The same contract as pmrCarsByName(): drawing and tapping both rely on this one order.
std::vector<catalog::LmuCarOrdinal> lmuCarsByName() {
    auto cars = catalog::LmuCarOrdinalRegistry::allCars();
    std::stable_sort(cars.begin(), cars.end(),
                     [](const auto& a, const auto& b) { return lower(a.name) < lower(b.name); });
    return cars;
}

// The set drops repeats and sorts by bytes: cars of classes B, A, B give A, B. Like the car lists,
// it is built anew for drawing and for tapping and has to come out the same.
std::vector<std::string> lmuClasses() {
    std::set<std::string> classes;
    for (const auto& car : catalog::LmuCarOrdinalRegistry::allCars()) {
        classes.emplace(car.vehicleClass);
    }
    return {classes.begin(), classes.end()};
}

} // namespace

std::string sessionTypeName(const model::TextLookup& texts, SessionType type) {
    // A value outside the enumeration gives an empty name (the row is drawn
    // without a label).
    if (static_cast<int>(type) < 0 || static_cast<std::size_t>(type) >= kSessionTypes.size()) {
        return {};
    }
    return texts(sessionTypeKey(type), {});
}

SessionFiltersPresenter::SessionFiltersPresenter(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , deps_(std::move(dependencies)) {
    model::required(deps_.services ? &deps_.services : nullptr, "SessionFiltersPresenter",
                    "the store services");
    model::required(deps_.texts ? &deps_.texts : nullptr, "SessionFiltersPresenter", "the texts");
    // With this fallback toggle() can call the clock without checking it.
    if (!deps_.now) {
        deps_.now = [] { return std::chrono::system_clock::now(); };
    }
    // With store signals present, filter changes made elsewhere arrive here too, and toggle()
    // leaves its own refresh to this connection. Passing this object as the context ends the
    // connection with it.
    if (deps_.storeSignals != nullptr) {
        connect(deps_.storeSignals, &StoreSignals::filterChanged, this, [this] { filterChanged(); });
    }
}

// Null while there is no store. Callers check the result and do not keep it beyond the call, as
// the next lookup may answer differently.
library::LibraryFilters* SessionFiltersPresenter::filters() const {
    auto* services = deps_.services();
    return services != nullptr ? &services->filters() : nullptr;
}

std::string SessionFiltersPresenter::text(std::string_view key,
                                          std::initializer_list<model::TextParam> params) const {
    return deps_.texts(key, params);
}

QString SessionFiltersPresenter::nameOf(FilterPicker picker) {
    return QString::fromLatin1(kPickerNames[static_cast<std::size_t>(picker)]);
}

// The four general chips are there even without a store. The three pairs after them are tested
// independently and appended in a fixed order, so a chip that appears does not reorder those
// before it.
std::vector<FilterPicker> SessionFiltersPresenter::chipOrder() const {
    std::vector<FilterPicker> order{FilterPicker::tags, FilterPicker::date, FilterPicker::games,
                                    FilterPicker::tracks};
    const auto* f = filters();
    if (f == nullptr) {
        return order;
    }
    const auto active = f->activeGameFilters();
    if (f->isGameActive()) {
        order.push_back(FilterPicker::carClass);
        order.push_back(FilterPicker::division);
    }
    if (library::isOnlyGame(active, GameId::projectMotorRacing)) {
        order.push_back(FilterPicker::pmrCars);
        order.push_back(FilterPicker::pmrClasses);
    }
    if (library::isOnlyGame(active, GameId::lmu)) {
        order.push_back(FilterPicker::lmuCars);
        order.push_back(FilterPicker::lmuClasses);
    }
    return order;
}

// Works without filters as well: the sizes then count as 0 and the date as not chosen, so each
// chip shows its text for nothing selected.
QString SessionFiltersPresenter::chipLabel(FilterPicker chip) const {
    const auto* f = filters();
    // Three forms: 0 gives the title, 1 a singular text that gets no number, and 4 the plural text
    // with qty set to 4.
    const auto counted = [this](std::size_t n, std::string_view none, std::string_view one,
                                std::string_view many) -> QString {
        if (n == 0) {
            return qs(text(none));
        }
        if (n == 1) {
            return qs(text(one));
        }
        const std::string qty = std::to_string(n);
        return qs(text(many, {{"qty", qty}}));
    };
    // Two forms only: a single selection already shows its number, so 1 passes count as 1.
    const auto countForm = [this](std::size_t n, std::string_view none, std::string_view some) -> QString {
        if (n == 0) {
            return qs(text(none));
        }
        const std::string count = std::to_string(n);
        return qs(text(some, {{"count", count}}));
    };
    // Takes a pointer to one of the getters, so each case below names its selection and the null
    // check stands in one place.
    const auto size = [f](auto member) -> std::size_t { return f != nullptr ? (f->*member)().size() : 0; };
    switch (chip) {
    case FilterPicker::tags:
        return counted(size(&library::LibraryFilters::selectedSessionTypes), "sessionFiltersTagsTitle",
                       "sessionFiltersTagsSelected", "sessionFiltersTagsSelectedPlural");
    case FilterPicker::date: {
        // An absent range has its own text key, ending in null. A chosen one appends the
        // enumerator's name just as buildRows() does, so the chip and the ticked row read the
        // same.
        const auto type = f != nullptr ? f->dateFilterType() : std::nullopt;
        return qs(text(type ? "pickDateFilter" + std::string(model::enumName(*type)) : "pickDateFilternull"));
    }
    case FilterPicker::games:
        return counted(size(&library::LibraryFilters::selectedGames), "sessionFiltersGamesTitle",
                       "sessionFiltersGamesSelected", "sessionFiltersGamesSelectedPlural");
    case FilterPicker::tracks:
        return counted(size(&library::LibraryFilters::selectedTrackIds), "sessionFiltersTracksTitle",
                       "sessionFiltersTracksSelected", "sessionFiltersTracksSelectedPlural");
    case FilterPicker::carClass:
        return counted(size(&library::LibraryFilters::selectedForzaClasses), "sessionFiltersClassTitle",
                       "sessionFiltersClassSelected", "sessionFiltersClassSelectedPlural");
    case FilterPicker::division:
        return counted(size(&library::LibraryFilters::selectedDivisions), "sessionFiltersDivisionTitle",
                       "sessionFiltersDivisionSelected", "sessionFiltersDivisionSelectedPlural");
    case FilterPicker::pmrCars:
        return countForm(size(&library::LibraryFilters::selectedPmrCars), "sessionFilterPmrCars",
                         "sessionFilterPmrCarsCount");
    case FilterPicker::pmrClasses:
        return countForm(size(&library::LibraryFilters::selectedPmrClasses), "sessionFilterPmrClasses",
                         "sessionFilterPmrClassesCount");
    case FilterPicker::lmuCars: {
        // Not translated.
        const auto n = size(&library::LibraryFilters::selectedLmuCars);
        return n == 0 ? QStringLiteral("LMU Cars") : QStringLiteral("LMU Cars (%1)").arg(n);
    }
    case FilterPicker::lmuClasses: {
        const auto n = size(&library::LibraryFilters::selectedLmuClasses);
        return n == 0 ? QStringLiteral("LMU Classes") : QStringLiteral("LMU Classes (%1)").arg(n);
    }
    }
    return {};
}

QVariantList SessionFiltersPresenter::chips() const {
    const auto* f = filters();
    QVariantList list;
    for (const auto chip : chipOrder()) {
        bool active = true; // the date chip always looks chosen
        if (chip != FilterPicker::date) {
            // Without filters the chip stays inactive, which matches the label for nothing
            // selected.
            active = false;
            if (f != nullptr) {
                switch (chip) {
                case FilterPicker::tags:
                    active = !f->selectedSessionTypes().empty();
                    break;
                case FilterPicker::games:
                    active = !f->selectedGames().empty();
                    break;
                case FilterPicker::tracks:
                    active = !f->selectedTrackIds().empty();
                    break;
                case FilterPicker::carClass:
                    active = !f->selectedForzaClasses().empty();
                    break;
                case FilterPicker::division:
                    active = !f->selectedDivisions().empty();
                    break;
                case FilterPicker::pmrCars:
                    active = !f->selectedPmrCars().empty();
                    break;
                case FilterPicker::pmrClasses:
                    active = !f->selectedPmrClasses().empty();
                    break;
                case FilterPicker::lmuCars:
                    active = !f->selectedLmuCars().empty();
                    break;
                case FilterPicker::lmuClasses:
                    active = !f->selectedLmuClasses().empty();
                    break;
                // Not reached, since the date chip was settled before the switch.
                case FilterPicker::date:
                    break;
                }
            }
        }
        // The id is the name that openPicker() accepts, so a tapped chip can be passed straight
        // back.
        list.append(QVariantMap{{QStringLiteral("id"), nameOf(chip)},
                                {QStringLiteral("label"), chipLabel(chip)},
                                {QStringLiteral("active"), active}});
    }
    return list;
}

// An empty string means that no picker is open.
QString SessionFiltersPresenter::picker() const {
    return open_ ? nameOf(*open_) : QString();
}

QString SessionFiltersPresenter::pickerTitle() const {
    if (!open_) {
        return {};
    }
    switch (*open_) {
    case FilterPicker::tags:
        return qs(text("chooseFiltersTitle"));
    case FilterPicker::date:
        return qs(text("pickDateFilterTitle"));
    case FilterPicker::games:
        return qs(text("chooseGameFilterTitle"));
    case FilterPicker::tracks:
        return qs(text("chooseTracksFilterTitle"));
    case FilterPicker::carClass:
        return qs(text("ChooseClassFilterTitle"));
    case FilterPicker::division:
        return qs(text("ChooseDivisionFilterTitle"));
    case FilterPicker::pmrCars:
        return qs(text("choosePmrCarsTitle"));
    case FilterPicker::pmrClasses:
        return qs(text("choosePmrClassesTitle"));
    case FilterPicker::lmuCars:
        return QStringLiteral("LMU Cars");
    case FilterPicker::lmuClasses:
        return QStringLiteral("LMU Classes");
    }
    return {};
}

// Gives the open picker's rows in the order toggle() expects; a change to a source or its order
// here needs the same change there. The tick is read from the filters each time, not stored. The
// detail is filled only for LMU cars and the flag only for tracks; elsewhere they stay empty. A
// closed picker or a missing store gives no rows.
std::vector<SessionFiltersPresenter::Row> SessionFiltersPresenter::buildRows() const {
    std::vector<Row> rows;
    const auto* f = filters();
    if (!open_ || f == nullptr) {
        return rows;
    }
    switch (*open_) {
    case FilterPicker::tags:
        for (const auto type : kSessionTypes) {
            rows.push_back(
                {qs(sessionTypeName(deps_.texts, type)), {}, {}, contains(f->selectedSessionTypes(), type)});
        }
        break;
    case FilterPicker::date:
        for (const auto type : kDateTypes) {
            rows.push_back({qs(text("pickDateFilter" + std::string(model::enumName(type)))),
                            {},
                            {},
                            f->dateFilterType() == type});
        }
        break;
    case FilterPicker::games:
        // Uses the list taken in open(), so the rows cannot shift under the user if the visible
        // games change while the picker is open.
        for (const auto game : games_) {
            rows.push_back({qs(gameName(game)), {}, {}, contains(f->selectedGames(), game)});
        }
        break;
    case FilterPicker::tracks: {
        // The choice of tracks follows the active games, so this picker's rows can differ after a
        // change to the games filter.
        const auto games = f->activeGameFilters();
        for (const auto* track : catalog::UnifiedTrackRegistry::getTracksForGames(games)) {
            rows.push_back({qs(track->name),
                            {},
                            qs(upper(track->country)),
                            contains(f->selectedTrackIds(), std::string(track->id))});
        }
        break;
    }
    case FilterPicker::carClass:
        for (const auto c : kClasses) {
            const std::string letter(model::enumName(c));
            rows.push_back({qs(text("ChooseClassFilterClass", {{"type", letter}})),
                            {},
                            {},
                            contains(f->selectedForzaClasses(), c)});
        }
        break;
    case FilterPicker::division:
        // The divisions come from the filter state itself, and toggle() indexes that same list.
        for (const auto& division : f->carDivisions()) {
            rows.push_back({qs(division), {}, {}, contains(f->selectedDivisions(), division)});
        }
        break;
    case FilterPicker::pmrCars:
        for (const auto& car : pmrCarsByName()) {
            rows.push_back({qs(car.fullName), {}, {}, contains(f->selectedPmrCars(), car.ordinal)});
        }
        break;
    case FilterPicker::pmrClasses:
        for (const auto cls : catalog::PmrCarOrdinalRegistry::allClasses()) {
            rows.push_back({qs(cls), {}, {}, contains(f->selectedPmrClasses(), std::string(cls))});
        }
        break;
    case FilterPicker::lmuCars:
        // The vehicle class goes into the detail field, next to the car's name.
        for (const auto& car : lmuCarsByName()) {
            rows.push_back(
                {qs(car.name), qs(car.vehicleClass), {}, contains(f->selectedLmuCars(), car.ordinal)});
        }
        break;
    case FilterPicker::lmuClasses:
        for (const auto& cls : lmuClasses()) {
            rows.push_back({qs(cls), {}, {}, contains(f->selectedLmuClasses(), cls)});
        }
        break;
    }
    return rows;
}

// Builds the rows anew on each read, so a reader sees the current ticks once rowsChanged has been
// emitted.
QVariantList SessionFiltersPresenter::rows() const {
    QVariantList list;
    for (const auto& row : buildRows()) {
        list.append(QVariantMap{{QStringLiteral("label"), row.label},
                                {QStringLiteral("detail"), row.detail},
                                {QStringLiteral("flag"), row.flag},
                                {QStringLiteral("checked"), row.checked}});
    }
    return list;
}

std::vector<QString> SessionFiltersPresenter::rowLabels() const {
    std::vector<QString> labels;
    for (const auto& row : buildRows()) {
        labels.push_back(row.label);
    }
    return labels;
}

// A name that is not in the table changes nothing and emits nothing.
void SessionFiltersPresenter::openPicker(const QString& name) {
    for (std::size_t i = 0; i < kPickerNames.size(); ++i) {
        if (name == QLatin1String(kPickerNames[i])) {
            open(kPickers[i]);
            return;
        }
    }
}

// May be called while another picker is open: it replaces that one directly, without a close in
// between.
void SessionFiltersPresenter::open(FilterPicker picker) {
    open_ = picker;
    // Cleared first, so a list from an earlier opening cannot remain when another picker opens or
    // there is no store.
    games_.clear();
    if (picker == FilterPicker::games) {
        if (const auto* f = filters()) {
            // Never Forza Horizon 5; without Project Motor Racing for a
            // strategy plan (a choice made earlier stays chosen).
            games_ = f->visibleSessionGameIds();
            if (deps_.excludePmr) {
                std::erase(games_, GameId::projectMotorRacing);
            }
        }
    }
    // Both signals are needed, because the rows depend on which picker is open as well as on the
    // filters.
    emit pickerChanged();
    emit rowsChanged();
}

// Closing twice is harmless: the second call finds nothing open and emits no signals.
void SessionFiltersPresenter::closePicker() {
    if (!open_) {
        return;
    }
    open_.reset();
    games_.clear();
    emit pickerChanged();
    emit rowsChanged();
}

// Maps a row position back to its value and flips that value in the matching selection. Each case
// checks the index against its own list, so a row past the end changes no filter. Apart from the
// date, the pickers stay open for further taps.
void SessionFiltersPresenter::toggle(int row) {
    auto* f = filters();
    if (!open_ || f == nullptr || row < 0) {
        return;
    }
    const auto index = static_cast<std::size_t>(row);
    switch (*open_) {
    case FilterPicker::tags:
        if (index < kSessionTypes.size()) {
            // With nothing chosen, tapping row 3 selects qualy; tapping it again empties the
            // selection.
            f->setSelectedSessionTypes(toggled(f->selectedSessionTypes(), kSessionTypes[index]));
        }
        break;
    case FilterPicker::date:
        if (index < kDateTypes.size()) {
            // Both values of the pair before the re-query, which runs after
            // this tap; the cut-off is computed anew even for the current
            // range.
            f->setDateFilterType(kDateTypes[index]);
            f->setFilterDateFrom(library::filterDate(kDateTypes[index], deps_.now()));
            // The request goes out while the picker still counts as open; closePicker() then
            // clears it and emits its own signals.
            emit pickerCloseRequested();
            closePicker();
        }
        return;
    case FilterPicker::games:
        if (index < games_.size()) {
            // Indexes the list the rows were drawn from, not a new query, so a game hidden at
            // opening cannot be hit by position.
            f->setSelectedGames(toggled(f->selectedGames(), games_[index]));
        }
        break;
    case FilterPicker::tracks: {
        // Asks with the same active games as buildRows(). The track's id is stored, not its
        // position, so the choice does not depend on later changes to the list.
        const auto tracks = catalog::UnifiedTrackRegistry::getTracksForGames(f->activeGameFilters());
        if (index < tracks.size()) {
            f->setSelectedTrackIds(toggled(f->selectedTrackIds(), std::string(tracks[index]->id)));
        }
        break;
    }
    case FilterPicker::carClass:
        if (index < kClasses.size()) {
            f->setSelectedForzaClasses(toggled(f->selectedForzaClasses(), kClasses[index]));
        }
        break;
    case FilterPicker::division:
        if (index < f->carDivisions().size()) {
            const auto divisions = toggled(f->selectedDivisions(), f->carDivisions()[index]);
            // The chosen divisions and the cars that belong to them are two separate selections.
            // Both are set from the same new list so that they agree.
            f->setSelectedDivisions(divisions);
            // Every car of the chosen divisions, or every car when none is
            // left.
            const auto cars = catalog::forzaMotorsportCars().table();
            f->setSelectedCarsInDivision(divisions.empty() ? cars->ordinals()
                                                           : cars->ordinalsInDivisions(divisions));
        }
        break;
    case FilterPicker::pmrCars: {
        // Has to be the sorted list: the registry's own order would pick a different car for the
        // same row. What is kept is the car's ordinal, which does not depend on the sorting.
        const auto cars = pmrCarsByName();
        if (index < cars.size()) {
            f->setSelectedPmrCars(toggled(f->selectedPmrCars(), cars[index].ordinal));
        }
        break;
    }
    case FilterPicker::pmrClasses: {
        // Taken in the registry's order, unsorted, as buildRows() draws it.
        const auto classes = catalog::PmrCarOrdinalRegistry::allClasses();
        if (index < classes.size()) {
            f->setSelectedPmrClasses(toggled(f->selectedPmrClasses(), std::string(classes[index])));
        }
        break;
    }
    case FilterPicker::lmuCars: {
        // Sorted by name as for the rows; the class shown beside the name plays no part in the
        // choice.
        const auto cars = lmuCarsByName();
        if (index < cars.size()) {
            f->setSelectedLmuCars(toggled(f->selectedLmuCars(), cars[index].ordinal));
        }
        break;
    }
    case FilterPicker::lmuClasses: {
        // The selection holds the class text itself, so it is compared by exact spelling when the
        // rows are ticked.
        const auto classes = lmuClasses();
        if (index < classes.size()) {
            f->setSelectedLmuClasses(toggled(f->selectedLmuClasses(), classes[index]));
        }
        break;
    }
    }
    // With store signals the refresh is left to the connection made in the constructor; without
    // them nothing else would tell the view about this tap.
    if (deps_.storeSignals == nullptr) {
        filterChanged();
    }
}

// Chips can change with any filter, so they are announced each time; rows matter only while a
// picker is open. pickerChanged is not needed, because the open picker and its title stay as they
// were.
void SessionFiltersPresenter::filterChanged() {
    emit chipsChanged();
    if (open_) {
        emit rowsChanged();
    }
}

} // namespace halvex::app
