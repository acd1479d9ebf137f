/*
 * Turns rows of car data into lookup tables and answers ordinal, name and division queries from
 * them. Built-in rows and a checked JSON list both become owned rows, from which a table derives
 * its index and lists once, in its constructor. A catalog holds the current table behind a shared
 * pointer: readers copy the pointer under a mutex, and a replacement swaps in a finished table and
 * then raises the revision. The process-wide tables are function-local statics, so the first call
 * builds them.
 */
#include "catalog/forza_car_catalog.h"

#include "catalog/forza_cars_table.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <unordered_set>
#include <utility>

namespace halvex::catalog {
namespace {

std::vector<ForzaCarRow> toRows(std::span<const BuiltInCarRow> builtIn) {
    std::vector<ForzaCarRow> rows;
    rows.reserve(builtIn.size());
    for (const auto& row : builtIn) {
        rows.push_back({std::string(row.carName), std::string(row.shortName), std::string(row.division),
                        row.carOrdinal});
    }
    return rows;
}

std::string elementError(std::size_t index, std::string_view what) {
    return "car list element " + std::to_string(index) + ": " + std::string(what);
}

// A missing key and a value of another type give the same error; an empty text passes.
std::string textField(const nlohmann::ordered_json& element, std::size_t index, const char* key) {
    const auto it = element.find(key);
    if (it == element.end() || !it->is_string()) {
        throw CarListError(elementError(index, std::string("\"") + key + "\" is not a text"));
    }
    return it->get<std::string>();
}

std::int64_t ordinalField(const nlohmann::ordered_json& element, std::size_t index) {
    const auto it = element.find("carOrdinal");
    // The JSON library counts unsigned values as integers here, but a number written as 12.0 is a
    // float and is refused.
    if (it == element.end() || !it->is_number_integer()) {
        throw CarListError(elementError(index, "\"carOrdinal\" is not an integer"));
    }
    // A non-negative integer is held unsigned and may exceed the signed range.
    if (it->is_number_unsigned() &&
        it->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        throw CarListError(elementError(index, "\"carOrdinal\" is out of range"));
    }
    return it->get<std::int64_t>();
}

} // namespace

std::string unknownNumberName(std::int64_t number) {
    return "Unknown #" + std::to_string(number);
}

// The views in seenDivisions point into rows_, so rows_ must not change while the loop runs.
// emplace keeps an existing entry: ordinals 7, 9, 7 leave 7 mapped to row 0 and ordinals_ as 7, 9.
ForzaCarTable::ForzaCarTable(std::vector<ForzaCarRow> rows)
    : rows_(std::move(rows)) {
    firstRowByOrdinal_.reserve(rows_.size());
    std::unordered_set<std::string_view> seenDivisions;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (firstRowByOrdinal_.emplace(rows_[i].carOrdinal, i).second) {
            ordinals_.push_back(rows_[i].carOrdinal);
        }
        if (seenDivisions.insert(rows_[i].division).second) {
            divisions_.push_back(rows_[i].division);
        }
    }
    std::sort(divisions_.begin(), divisions_.end());
}

// The pointer refers into rows_, so it is valid only as long as this table lives; a caller going
// through a catalog must keep the snapshot.
const ForzaCarRow* ForzaCarTable::findByOrdinal(std::int64_t ordinal) const {
    const auto it = firstRowByOrdinal_.find(ordinal);
    return it == firstRowByOrdinal_.end() ? nullptr : &rows_[it->second];
}

std::string ForzaCarTable::carName(std::int64_t ordinal) const {
    const auto* row = findByOrdinal(ordinal);
    return row != nullptr ? row->carName : unknownNumberName(ordinal);
}

std::vector<std::int64_t> ForzaCarTable::ordinalsInDivisions(std::span<const std::string> chosen) const {
    if (chosen.empty()) {
        return ordinals_;
    }
    const std::unordered_set<std::string_view> wanted(chosen.begin(), chosen.end());
    std::unordered_set<std::int64_t> taken;
    std::vector<std::int64_t> result;
    for (const auto& row : rows_) {
        // The division is tested first, so a row outside the chosen ones does not use up its
        // ordinal. With ordinal 7 listed under "A" and then "B", choosing "B" still returns 7,
        // although findByOrdinal gives the "A" row.
        if (wanted.contains(row.division) && taken.insert(row.carOrdinal).second) {
            result.push_back(row.carOrdinal);
        }
    }
    return result;
}

std::vector<ForzaCarRow> carRowsFromContentList(const nlohmann::ordered_json& cars) {
    if (!cars.is_array()) {
        throw CarListError("car list is not an array");
    }
    // The service answers an empty list when its own table is being rebuilt:
    // no car would have a name.
    if (cars.empty()) {
        throw CarListError("car list is empty");
    }
    // Tested before the reserve below, so the limit also bounds that allocation; exactly
    // kMaxContentRows elements pass.
    if (cars.size() > ForzaCarCatalog::kMaxContentRows) {
        throw CarListError("car list has " + std::to_string(cars.size()) + " elements, more than " +
                           std::to_string(ForzaCarCatalog::kMaxContentRows));
    }
    std::vector<ForzaCarRow> rows;
    rows.reserve(cars.size());
    for (std::size_t i = 0; i < cars.size(); ++i) {
        const auto& element = cars[i];
        if (!element.is_object()) {
            throw CarListError(elementError(i, "not an object"));
        }
        ForzaCarRow row;
        row.carOrdinal = ordinalField(element, i);
        row.division = textField(element, i, "division");
        row.carName = textField(element, i, "carName");
        row.shortName = textField(element, i, "shortName");
        rows.push_back(std::move(row));
    }
    return rows;
}

ForzaCarCatalog::ForzaCarCatalog(std::vector<ForzaCarRow> rows)
    : table_(std::make_shared<const ForzaCarTable>(std::move(rows))) {}

// The lock covers only the pointer copy; the shared count then keeps the table alive after a
// replacement.
std::shared_ptr<const ForzaCarTable> ForzaCarCatalog::table() const {
    const std::lock_guard lock(mutex_);
    return table_;
}

void ForzaCarCatalog::replace(std::vector<ForzaCarRow> rows) {
    // Built outside the lock so readers never wait for the derived lists.
    auto next = std::make_shared<const ForzaCarTable>(std::move(rows));
    const std::lock_guard lock(mutex_);
    // After the swap, next holds the old table. The lock is declared later and so is released
    // first, which means that freeing the old rows, if this was their last owner, does not hold up
    // readers.
    table_.swap(next);
    revision_.fetch_add(1, std::memory_order_release);
}

void ForzaCarCatalog::replaceFromContentList(const nlohmann::ordered_json& cars) {
    // The argument is evaluated in full before replace runs, so a throw leaves both table and
    // revision untouched.
    replace(carRowsFromContentList(cars));
}

ForzaCarCatalog& forzaMotorsportCars() {
    // Initialisation of a local static is thread-safe, so concurrent first callers get one
    // catalog.
    static ForzaCarCatalog catalog(toRows(builtInForzaMotorsportCarRows()));
    return catalog;
}

const ForzaCarTable& forzaHorizon5Cars() {
    // Const after construction, so it is read without a lock or snapshot.
    static const ForzaCarTable table(toRows(builtInForzaHorizon5CarRows()));
    return table;
}

std::string forzaMotorsportCarName(std::int64_t ordinal) {
    return forzaMotorsportCars().carName(ordinal);
}

std::string forzaHorizon5CarName(std::int64_t ordinal) {
    return forzaHorizon5Cars().carName(ordinal);
}

} // namespace halvex::catalog
