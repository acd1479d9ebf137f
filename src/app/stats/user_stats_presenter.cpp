/*
 * Keeps the filter choices behind the user statistics, turns them into a store query and lays the
 * answer out as variant lists for the screen. A tap enters through tapChip, which either switches
 * a game or opens a picker whose rows toggleRow then acts on; both routes end in filterUserStats,
 * which fills data_ and emits figuresChanged. containers and tiles only format data_, while chips
 * and rows are rebuilt from the choices at every call. Answers that arrive late are checked
 * against alive_ and, for reads, against asked_. The same class brackets a screenshot:
 * beginCapture, then saveCapture or saveImage, with endCapture once the image is dealt with.
 */
#include "app/stats/user_stats_presenter.h"

#include "model/required.h"
#include "shell/desktop_home_rules.h"

#include <algorithm>
#include <chrono>

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QQuickItemGrabResult>
#include <QSaveFile>
#include <QVariantMap>

namespace halvex::app {

using library::CarClass;
using library::CarDivision;
using library::DateFilterType;
using library::UserStatsFigure;
using model::GameId;

namespace {

// The size is passed along because a string_view need not end in a zero byte.
QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Fixed names, not looked up in the texts. The empty return after the switch covers a value
// outside the listed games.
std::string_view gameName(GameId game) {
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
    return {};
}

// Linear search, used for games, choices and division names alike; an empty list holds nothing.
template <typename T>
bool has(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Adds `value` at the end, or takes it out when present.
template <typename T>
void toggle(std::vector<T>& list, const T& value) {
    // New picks go to the end, so a list keeps the order of tapping, and the chip label shows that
    // order. Taking A out of {A, B} and adding it again gives {B, A}.
    if (const auto at = std::find(list.begin(), list.end(), value); at != list.end()) {
        list.erase(at);
    } else {
        list.push_back(value);
    }
}

// `text` turns one item into something a std::string can be built from. Two items "A" and "B" give
// "A, B"; an empty list gives an empty string, which chipLabel replaces by the text for all.
template <typename T, typename Text>
std::string joined(const std::vector<T>& list, Text text) {
    std::string out;
    for (const auto& item : list) {
        out += (out.empty() ? "" : ", ") + std::string(text(item));
    }
    return out;
}

// The position in this array is the row number in the date picker: rows pairs it with kRangeRows
// and toggleRow turns a tapped index back into a range. Both arrays must keep the same order and
// length.
constexpr DateFilterType kRanges[] = {DateFilterType::all,         DateFilterType::last7days,
                                      DateFilterType::last30days,  DateFilterType::last90days,
                                      DateFilterType::last180days, DateFilterType::last365days};

// Gives the key of the short text, not the text itself; chipLabel does the lookup.
std::string_view rangeShortKey(DateFilterType range) {
    switch (range) {
    case DateFilterType::all:
        return model::textKey("userStatsFilterDateAll");
    case DateFilterType::last7days:
        return model::textKey("userStatsFilterDateWeek");
    case DateFilterType::last30days:
        return model::textKey("userStatsFilterDateMonth");
    case DateFilterType::last90days:
        return model::textKey("userStatsFilterDate3Months");
    case DateFilterType::last180days:
        return model::textKey("userStatsFilterDate6Months");
    case DateFilterType::last365days:
        return model::textKey("userStatsFilterDateYear");
    }
    return {};
}

constexpr const char* kRangeRows[] = {
    "All", "Week (7d)", "Month (30d)", "3 Months (90d)", "6 Months (180d)", "Year (365d)"};

// Compares a figure's entry for the current period with the one for the period before. The map is
// a start only: containers and tiles add the label key and value to it.
QVariantMap change(const library::UserStatsList& data, UserStatsFigure figure) {
    const auto c =
        shell::tileChange(data[library::currentEntry(figure)], data[library::previousEntry(figure)]);
    return {{QStringLiteral("changeShown"), c.shown},
            {QStringLiteral("rise"), c.rise},
            {QStringLiteral("changeText"), QString::fromStdString(c.text)}};
}

} // namespace

UserStatsPresenter::UserStatsPresenter(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , deps_(std::move(dependencies)) {
    // An empty std::function is handed over as a null pointer, so a missing services or texts
    // dependency is caught here rather than at its first call further down.
    model::required(deps_.services ? &deps_.services : nullptr, "UserStatsPresenter", "the store services");
    model::required(deps_.texts ? &deps_.texts : nullptr, "UserStatsPresenter", "the texts");
    if (deps_.storeSignals != nullptr) {
        // Games may be switched from elsewhere through the same filters. This handler only has the
        // chips rebuilt, and it ignores the other filter holders; toggleGame asks for new figures
        // itself.
        connect(deps_.storeSignals, &StoreSignals::filterChanged, this, [this](int holder) {
            if (holder == static_cast<int>(library::FilterHolder::selectedGames)) {
                emit chipsChanged();
            }
        });
    }
    filterUserStats(dateFilter_);
}

UserStatsPresenter::~UserStatsPresenter() {
    close();
}

// May be called more than once, and the destructor calls it too. Setting closed_ makes usable
// answer null, and dropping alive_ makes the weak pointers held by pending callbacks expire, so
// these return before touching the presenter.
void UserStatsPresenter::close() {
    closed_ = true;
    alive_.reset();
}

// Once closed, the services function isn't called any more. It can also answer null before that,
// so callers check the result each time.
library::SessionStoreServices* UserStatsPresenter::usable() const {
    return closed_ ? nullptr : deps_.services();
}

std::vector<GameId> UserStatsPresenter::activeGames() const {
    auto* services = usable();
    return services != nullptr ? services->filters().activeGameFilters() : std::vector<GameId>{};
}

QString UserStatsPresenter::text(std::string_view key) const {
    return QString::fromStdString(deps_.texts(key, {}));
}

// Remembers the range, then asks for the figures of all current choices. Every change of a choice
// comes through here, passing dateFilter_ again when the range stays the same.
void UserStatsPresenter::filterUserStats(DateFilterType range) {
    // Stored before the services are checked, so the chosen range shows in the chip and the picker
    // even when nothing can be read.
    dateFilter_ = range;
    auto* services = usable();
    if (services == nullptr) {
        return;
    }
    library::UserStatsCars cars;
    // An empty choice leaves its field unset instead of setting an empty list, here and for the
    // formulas and classes below. The chip shows the same state as all.
    if (!chosenClasses_.empty()) {
        cars.selectedCarClasses = std::vector<std::string>{};
        for (const auto c : chosenClasses_) {
            cars.selectedCarClasses->emplace_back(model::enumName(c));
        }
    }
    // Already an optional: unset without a chosen division, otherwise the car ordinals toggleRow
    // collected. With divisions that match no car it is a present but empty list, which is not the
    // same as unset.
    cars.carDivision = divisionCarOrdinals_;
    if (!chosenFormulas_.empty()) {
        cars.f1Formulas = chosenFormulas_;
    }
    if (!chosenPmrClasses_.empty()) {
        cars.pmrCarClasses = chosenPmrClasses_;
    }
    if (!chosenLmuClasses_.empty()) {
        cars.lmuCarClasses = chosenLmuClasses_;
    }
    // Each call takes a new number, including those that end in zeros below, so an earlier read
    // still under way can't overwrite the later result. If read 5 is pending and a tap starts read
    // 6, the answer to 5 finds 5 != 6 and is dropped, whichever arrives first.
    const auto ask = ++asked_;
    // Shared by the read, which fills it, and by apply, which copies it into data_. It starts out
    // as zeros, so applying it unfilled clears the figures.
    auto answer = std::make_shared<library::UserStatsList>();
    const auto apply = [this, ask, answer, alive = std::weak_ptr<bool>(alive_)] {
        // The alive check has to come first, since asked_ and data_ belong to the presenter. Equal
        // figures are not announced, which spares the screen a rebuild.
        if (alive.lock() && ask == asked_ && data_ != *answer) {
            data_ = *answer;
            emit figuresChanged();
        }
    };
    auto& handle = services->handle();
    if (!handle.initialized() || !handle.canUseNow()) {
        apply(); // zeros
        return;
    }
    library::UserStatsQuery query;
    // Building the query goes through the clock, the filters and the current user, and an
    // exception there must not reach the caller, which may be the constructor or a tap. It is
    // reported and the figures go to zero.
    try {
        query = library::userStatsQuery(
            services->filters(), library::userStatsPeriods(handle.clock().now(), library::statsDays(range)),
            services->filters().activeGameFilters(), cars, handle.currentUser().userId,
            deps_.miles && deps_.miles());
    } catch (...) {
        handle.report(std::current_exception());
        apply();
        return;
    }
    // The first function captures the answer and the query but not `this`, so the read depends on
    // neither the presenter's lifetime nor choices changed in the meantime. Only apply touches the
    // presenter.
    const bool asked = services->reads().read(
        [answer, query = std::move(query)](const store::Database& database) {
            // A failed read leaves the zeros (reported by the reads).
            *answer = library::computeUserStats(database, query);
        },
        apply);
    // A read that was not accepted would leave the old figures standing under the new choices, so
    // the zeros are applied here.
    if (!asked) {
        apply();
    }
}

// Adds or removes one game, drops the choices that belong to games no longer active, stores the
// new set and asks for new figures.
void UserStatsPresenter::toggleGame(GameId game) {
    auto* services = usable();
    if (services == nullptr) {
        return;
    }
    auto games = services->filters().activeGameFilters();
    if (!has(games, game)) {
        games.push_back(game);
    } else if (games.size() > 1) {
        // The last active game can't be switched off: tapping it leaves the list as it is.
        std::erase(games, game);
    }
    // Choices go with their game. With Forza Motorsport and F1 25 active, switching the first off
    // clears classes, divisions and the derived ordinals but keeps the formulas. Adding a second
    // game clears nothing of the first: its choices still go into the query, although chips shows
    // their chip only while that game is alone.
    if (!has(games, GameId::forzaMotorsport)) {
        chosenClasses_.clear();
        chosenDivisions_.clear();
        divisionCarOrdinals_.reset();
    }
    if (!has(games, GameId::f125)) {
        chosenFormulas_.clear();
    }
    if (!has(games, GameId::projectMotorRacing)) {
        chosenPmrClasses_.clear();
    }
    if (!has(games, GameId::lmu)) {
        chosenLmuClasses_.clear();
    }
    // Must come before filterUserStats, which takes the active games from the filters again and
    // would otherwise query the old set.
    services->filters().setSelectedGames(std::move(games));
    emit chipsChanged();
    filterUserStats(dateFilter_);
}

// Builds the label from a chip's id, the same ids that chips hands out and tapChip takes. An
// unknown id, or a game name that can't be resolved, gives an empty label.
QString UserStatsPresenter::chipLabel(const QString& id) const {
    const auto all = deps_.texts("userStatsFilterAll", {});
    const auto orAll = [&all](const std::string& list) { return list.empty() ? all : list; };
    std::string label;
    if (id == QLatin1String("date")) {
        label = deps_.texts("userStatsFilterDate", {}) + ": " + deps_.texts(rangeShortKey(dateFilter_), {});
    } else if (id == QLatin1String("class")) {
        label = deps_.texts("userStatsFilterClass", {}) + ": " +
                orAll(joined(chosenClasses_, [](CarClass c) { return model::enumName(c); }));
    } else if (id == QLatin1String("division")) {
        label = deps_.texts("userStatsFilterDivision", {}) + ": " +
                orAll(joined(chosenDivisions_, [](CarDivision d) { return library::divisionText(d); }));
    } else if (id == QLatin1String("formula")) {
        label = deps_.texts("userStatsFilterFormula", {}) + ": " +
                orAll(joined(chosenFormulas_, [](const std::string& s) { return s; }));
    } else if (id == QLatin1String("pmrClass")) {
        label = deps_.texts("userStatsFilterCarClass", {}) + ": " +
                orAll(joined(chosenPmrClasses_, [](const std::string& s) { return s; }));
    } else if (id == QLatin1String("lmuClass")) {
        label = "LMU Class: " + orAll(joined(chosenLmuClasses_, [](const std::string& s) { return s; }));
    } else if (id.startsWith(QLatin1String("game:"))) {
        // 5 is the length of "game:"; the rest is the enum name that chips put there.
        if (const auto game = model::enumFromName<GameId>(id.mid(5).toStdString())) {
            label = gameName(*game);
        }
    }
    return QString::fromStdString(label);
}

// The date chip comes first and always counts as selected; without services it is the only one.
// Then follow the visible games, and last the filters of a single game.
QVariantList UserStatsPresenter::chips() const {
    QVariantList list;
    const auto add = [&](const QString& id, bool selected) {
        list.append(QVariantMap{{QStringLiteral("id"), id},
                                {QStringLiteral("label"), chipLabel(id)},
                                {QStringLiteral("selected"), selected}});
    };
    add(QStringLiteral("date"), true);
    auto* services = usable();
    if (services == nullptr) {
        return list;
    }
    const auto active = services->filters().activeGameFilters();
    for (const auto game : services->filters().visibleSessionGameIds()) {
        add(QStringLiteral("game:") + qs(model::enumName(game)), has(active, game));
    }
    // Class, division and formula filters are offered only while their game is the sole active
    // one. Forza Horizon 5 has no branch, so alone it adds no further chip.
    if (library::isOnlyGame(active, GameId::forzaMotorsport)) {
        add(QStringLiteral("class"), !chosenClasses_.empty());
        add(QStringLiteral("division"), !chosenDivisions_.empty());
    } else if (library::isOnlyGame(active, GameId::f125)) {
        add(QStringLiteral("formula"), !chosenFormulas_.empty());
    } else if (library::isOnlyGame(active, GameId::projectMotorRacing)) {
        add(QStringLiteral("pmrClass"), !chosenPmrClasses_.empty());
    } else if (library::isOnlyGame(active, GameId::lmu)) {
        add(QStringLiteral("lmuClass"), !chosenLmuClasses_.empty());
    }
    return list;
}

// Returns true only when a picker was opened. A game chip is switched on the spot and answers
// false, as does an unknown id.
bool UserStatsPresenter::tapChip(const QString& id) {
    if (id.startsWith(QLatin1String("game:"))) {
        if (const auto game = model::enumFromName<GameId>(id.mid(5).toStdString())) {
            toggleGame(*game);
        }
        return false;
    }
    // These names must match the ids in chips and the strings picker returns.
    const std::pair<const char*, StatsPicker> pickers[] = {
        {"date", StatsPicker::date},         {"class", StatsPicker::carClass},
        {"division", StatsPicker::division}, {"formula", StatsPicker::formula},
        {"pmrClass", StatsPicker::pmrClass}, {"lmuClass", StatsPicker::lmuClass}};
    for (const auto& [name, picker] : pickers) {
        if (id == QLatin1String(name)) {
            open(picker);
            return true;
        }
    }
    return false;
}

void UserStatsPresenter::open(StatsPicker picker) {
    open_ = picker;
    // The offer is fixed while the picker is open, because toggleRow resolves a tapped index in
    // lmuOffer_ and it must mean the row that was shown. It is filled before the signals, since
    // rows reads it in answer to them.
    if (picker == StatsPicker::lmuClass) {
        lmuOffer_ = library::lmuClassChoices();
    }
    emit pickerChanged();
    emit rowsChanged();
}

// Does nothing when no picker is open, so a repeated close raises no signals.
void UserStatsPresenter::closePicker() {
    if (open_ != StatsPicker::none) {
        open_ = StatsPicker::none;
        emit pickerChanged();
        emit rowsChanged();
    }
}

QStringList UserStatsPresenter::chosenLmuClasses() const {
    QStringList list;
    for (const auto& name : chosenLmuClasses_) {
        list.append(QString::fromStdString(name));
    }
    return list;
}

// The open picker under its chip id, or empty when none is open.
QString UserStatsPresenter::picker() const {
    switch (open_) {
    case StatsPicker::none:
        return {};
    case StatsPicker::date:
        return QStringLiteral("date");
    case StatsPicker::carClass:
        return QStringLiteral("class");
    case StatsPicker::division:
        return QStringLiteral("division");
    case StatsPicker::formula:
        return QStringLiteral("formula");
    case StatsPicker::pmrClass:
        return QStringLiteral("pmrClass");
    case StatsPicker::lmuClass:
        return QStringLiteral("lmuClass");
    }
    return {};
}

QString UserStatsPresenter::pickerTitle() const {
    switch (open_) {
    case StatsPicker::none:
        return {};
    case StatsPicker::date:
        return text("userStatsFilterDateRange");
    case StatsPicker::carClass:
        return text("userStatsFilterForzaClass");
    case StatsPicker::division:
        return text("userStatsFilterForzaDivision");
    case StatsPicker::formula:
        return text("userStatsFilterF1Formula");
    case StatsPicker::pmrClass:
        return text("userStatsFilterPMRCarClass");
    case StatsPicker::lmuClass:
        return QStringLiteral("LMU Class");
    }
    return {};
}

// Rows of the open picker. Their position is what toggleRow receives, so each case must walk the
// same list in the same order as its counterpart there.
QVariantList UserStatsPresenter::rows() const {
    QVariantList list;
    const auto add = [&list](std::string_view label, bool checked) {
        list.append(QVariantMap{{QStringLiteral("label"), qs(label)}, {QStringLiteral("checked"), checked}});
    };
    switch (open_) {
    case StatsPicker::none:
        break;
    case StatsPicker::date:
        for (std::size_t i = 0; i < std::size(kRanges); ++i) {
            add(kRangeRows[i], kRanges[i] == dateFilter_);
        }
        break;
    case StatsPicker::carClass:
        for (const auto c : model::enumValues<CarClass>()) {
            add(model::enumName(c), has(chosenClasses_, c));
        }
        break;
    case StatsPicker::division:
        for (const auto d : model::enumValues<CarDivision>()) {
            add(library::divisionText(d), has(chosenDivisions_, d));
        }
        break;
    case StatsPicker::formula:
        for (const auto& f : library::f1FormulaChoices()) {
            add(f, has(chosenFormulas_, f));
        }
        break;
    case StatsPicker::pmrClass:
        for (const auto& c : library::pmrClassChoices()) {
            add(c, has(chosenPmrClasses_, c));
        }
        break;
    case StatsPicker::lmuClass:
        for (const auto& c : lmuOffer_) {
            add(c, has(chosenLmuClasses_, c));
        }
        break;
    }
    return list;
}

// Taken from rows, so the labels keep the same order and index.
std::vector<QString> UserStatsPresenter::rowLabels() const {
    std::vector<QString> labels;
    for (const auto& row : rows()) {
        labels.push_back(row.toMap().value(QStringLiteral("label")).toString());
    }
    return labels;
}

// Applies a tap on a row of the open picker. An index past the end of the picker's list changes
// nothing.
void UserStatsPresenter::toggleRow(int index) {
    // Refused before the cast, which would turn a negative index into a huge unsigned one.
    if (index < 0) {
        return;
    }
    const auto at = static_cast<std::size_t>(index);
    switch (open_) {
    case StatsPicker::none:
        return;
    case StatsPicker::date:
        if (at < std::size(kRanges)) {
            // Runs first because it sets dateFilter_, which the chips and rows read when the
            // signals below reach them. The date is a single choice, so the picker is asked to
            // close after it; the other pickers stay open for more picks. The figures are already
            // requested, hence the return without choicesChanged.
            filterUserStats(kRanges[at]);
            emit chipsChanged();
            emit rowsChanged();
            emit pickerCloseRequested();
        }
        return;
    case StatsPicker::carClass: {
        const auto values = model::enumValues<CarClass>();
        if (at >= values.size()) {
            return;
        }
        toggle(chosenClasses_, values[at]);
        // Classes and divisions exclude each other: a tap on a class drops the divisions together
        // with the ordinals derived from them, so the two fields never reach the query from
        // different picks.
        chosenDivisions_.clear();
        divisionCarOrdinals_.reset();
        break;
    }
    case StatsPicker::division: {
        const auto values = model::enumValues<CarDivision>();
        if (at >= values.size()) {
            return;
        }
        toggle(chosenDivisions_, values[at]);
        if (chosenDivisions_.empty()) {
            divisionCarOrdinals_.reset();
        } else {
            // The chosen divisions are turned into car ordinals, collected anew on each tap. With
            // divisions A and B chosen and cars 10 (A), 11 (C) and 12 (B) in the table, the list
            // becomes {10, 12}. Names are compared in the table's spelling from divisionTableName,
            // not the display text from divisionText.
            std::vector<std::string> names;
            for (const auto d : chosenDivisions_) {
                names.emplace_back(library::divisionTableName(d));
            }
            std::vector<std::int64_t> ordinals;
            // A table given in the dependencies takes precedence over the built-in catalogue.
            const auto cars = deps_.cars ? deps_.cars : catalog::forzaMotorsportCars().table();
            for (const auto& row : cars->rows()) {
                if (has(names, row.division)) {
                    ordinals.push_back(row.carOrdinal);
                }
            }
            divisionCarOrdinals_ = std::move(ordinals);
            // The other half of the exclusion: picking a division drops the chosen classes.
            chosenClasses_.clear();
        }
        break;
    }
    case StatsPicker::formula:
        if (at >= library::f1FormulaChoices().size()) {
            return;
        }
        toggle(chosenFormulas_, library::f1FormulaChoices()[at]);
        break;
    case StatsPicker::pmrClass:
        if (at >= library::pmrClassChoices().size()) {
            return;
        }
        toggle(chosenPmrClasses_, library::pmrClassChoices()[at]);
        break;
    case StatsPicker::lmuClass:
        if (at >= lmuOffer_.size()) {
            return;
        }
        toggle(chosenLmuClasses_, lmuOffer_[at]);
        break;
    }
    choicesChanged();
}

// Rows and chips are refreshed straight away from the new choices; the figures follow through
// figuresChanged when the read answers.
void UserStatsPresenter::choicesChanged() {
    emit rowsChanged();
    emit chipsChanged();
    filterUserStats(dateFilter_);
}

QString UserStatsPresenter::durationText(double seconds, std::string_view language) {
    return QString::fromStdString(library::durationText(seconds, language));
}

// The four cards. Each value is formatted up front because time on track is written as a duration
// in the display language, while the others are whole numbers. labelKey holds a text key, not a
// finished label.
QVariantList UserStatsPresenter::containers() const {
    const std::string language = deps_.displayLanguage ? deps_.displayLanguage() : std::string("en");
    const auto fixed0 = [this](UserStatsFigure f) {
        return QString::fromStdString(library::fixedText(data_[library::currentEntry(f)], 0));
    };
    const struct {
        const char* key;
        UserStatsFigure figure;
        QString value;
    } cards[] = {
        {"userStatsCarsDriven", UserStatsFigure::carsDriven, fixed0(UserStatsFigure::carsDriven)},
        {"userStatsTracksDriven", UserStatsFigure::tracksDriven, fixed0(UserStatsFigure::tracksDriven)},
        {"userStatsLapsDriven", UserStatsFigure::lapsDriven, fixed0(UserStatsFigure::lapsDriven)},
        {"userStatsTimeOnTrack", UserStatsFigure::timeOnTrack,
         durationText(data_[library::currentEntry(UserStatsFigure::timeOnTrack)], language)},
    };
    QVariantList list;
    for (const auto& card : cards) {
        auto entry = change(data_, card.figure);
        entry.insert(QStringLiteral("labelKey"), QString::fromLatin1(card.key));
        entry.insert(QStringLiteral("value"), card.value);
        list.append(entry);
    }
    return list;
}

QVariantList UserStatsPresenter::tiles() const {
    using F = UserStatsFigure;
    // This picks only the suffix of the distance. The flag is also handed to userStatsQuery when a
    // read is asked for, so after a change of unit filterUserStats has to run again for number and
    // suffix to agree.
    const bool miles = deps_.miles && deps_.miles();
    const struct {
        const char* key;
        F figure;
        int decimals;
        const char* unit;
        const char* icon;
    } rows[] = {
        {"userStatsRaceStarts", F::raceStarts, 0, "", "flag"},
        {"userStatsWins", F::wins, 0, "", "trophy"},
        {"userStatsPodiums", F::podiums, 0, "", "podium"},
        {"userStatsPoles", F::poles, 0, "", "timer"},
        {"userStatsAvgStart", F::avgStart, 1, "", "flag"},
        {"userStatsAvgFinish", F::avgFinish, 1, "", "flag"},
        {"userStatsPositionsGained", F::positionsGained, 1, "", "list"},
        {"userStatsTotalLaps", F::totalLaps, 0, "", "list"},
        {"userStatsLapsLead", F::lapsLed, 0, "", "star"},
        {"userStatsWinRate", F::winRate, 1, "%", "percent"},
        {"userStatsPodiumRate", F::podiumRate, 1, "%", "percent"},
        {"userStatsPoleRate", F::poleRate, 1, "%", "percent"},
        {"userStatsLapsLeadRate", F::lapsLedRate, 1, "%", "percent"},
        {"userStatsDistanceTraveled", F::distance, 1, miles ? "mi" : "km", "distance"},
    };
    QVariantList list;
    for (const auto& row : rows) {
        auto entry = change(data_, row.figure);
        entry.insert(QStringLiteral("labelKey"), QString::fromLatin1(row.key));
        entry.insert(QStringLiteral("icon"), QString::fromLatin1(row.icon));
        // The unit follows the number without a space; rows with an empty unit show the number
        // alone.
        entry.insert(
            QStringLiteral("value"),
            QString::fromStdString(
                library::fixedText(data_[library::currentEntry(row.figure)], row.decimals) + row.unit));
        list.append(entry);
    }
    return list;
}

// Only one capture runs at a time, and none starts after close. A true answer obliges the caller
// to finish through saveCapture, saveImage or endCapture; until then further calls return false.
bool UserStatsPresenter::beginCapture() {
    if (capturing_ || closed_) {
        return false;
    }
    capturing_ = true;
    emit capturingChanged();
    return true;
}

// Harmless when no capture is running, so the ways out of saving can call it without checking.
void UserStatsPresenter::endCapture() {
    if (capturing_) {
        capturing_ = false;
        emit capturingChanged();
    }
}

// The shorter side of the window: 1920 x 1080 and 1080 x 1920 both give 1080.
int UserStatsPresenter::screenshotWidth(int windowWidth, int windowHeight) const {
    return windowWidth > windowHeight ? windowHeight : windowWidth;
}

// A null object or one of another type becomes a null image, which saveImage treats as nothing to
// save.
void UserStatsPresenter::saveCapture(QObject* grabResult) {
    const auto* grab = qobject_cast<QQuickItemGrabResult*>(grabResult);
    saveImage(grab != nullptr ? grab->image() : QImage());
}

// Encodes the image and sends it to the share route on mobile or to the save dialog elsewhere.
// Ways out that finish at once end the capture here; otherwise writeScreenshot or the dialog's
// callback does.
void UserStatsPresenter::saveImage(const QImage& image) {
    if (image.isNull()) {
        endCapture();
        return;
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // Encoded in memory first, so an encoding failure is reported before a folder is chosen or a
    // file touched.
    if (!image.save(&buffer, "PNG") || png.isEmpty()) {
        if (deps_.failed) {
            deps_.failed();
        }
        endCapture();
        return;
    }
    static constexpr const char* kName = "hx_stats.png";
    // No dialog here: the image goes into the given temporary folder, or the system's when none is
    // set, and is passed on for sharing from there.
    if (deps_.mobileUi) {
        const std::filesystem::path folder = deps_.temporaryFolder.empty()
                                                 ? std::filesystem::path(QDir::tempPath().toStdString())
                                                 : deps_.temporaryFolder;
        writeScreenshot(png, folder / kName, true);
        return;
    }
    if (deps_.saveFilePicker == nullptr) {
        endCapture();
        return;
    }
    // The capture stays on while the dialog is open. The callback may come after the presenter is
    // gone, so it holds its own copy of the image bytes and tests alive_ before any use of `this`.
    deps_.saveFilePicker->pickSaveFile(
        {.title = QStringLiteral("Select where to save the screenshot"),
         .proposedName = QString::fromLatin1(kName),
         .extension = QStringLiteral("png")},
        [this, png, alive = std::weak_ptr<bool>(alive_)](std::optional<std::filesystem::path> file) {
            if (!alive.lock()) {
                return;
            }
            if (!file || file->empty()) {
                endCapture(); // cancelled: nothing written
                return;
            }
            writeScreenshot(png, *file, false);
        });
}

void UserStatsPresenter::writeScreenshot(const QByteArray& png, const std::filesystem::path& file,
                                         bool share) {
    // Written beside it and put in place whole: a failed write leaves a file
    // of that name as it was.
    QSaveFile out(QString::fromStdString(file.string()));
    // The steps stop at the first failure. A short write counts as one, and without commit
    // QSaveFile discards what was written, leaving the target untouched.
    const bool written = out.open(QIODevice::WriteOnly) && out.write(png) == png.size() && out.commit();
    if (!written) {
        if (deps_.failed) {
            deps_.failed();
        }
        endCapture();
        return;
    }
    // When sharing, the capture ends only when the sheet reports back, whatever its result.
    // Without a share sheet the file stays written and the capture ends below.
    if (share && deps_.shareSheet != nullptr) {
        deps_.shareSheet->shareFile(file, QStringLiteral("image/png"),
                                    [this, alive = std::weak_ptr<bool>(alive_)](bool) {
                                        if (alive.lock()) {
                                            endCapture();
                                        }
                                    });
        return;
    }
    endCapture();
}

} // namespace halvex::app
