#pragma once

// The Forza car tables: Forza Motorsport and Forza Horizon 5 name the player's
// car in their datagrams only by an integer ordinal, and these tables turn it
// into a display name, a short name and a division.
//
// Forza Motorsport's table (`forzaMotorsportCars()`) starts with the built-in
// rows; the content service's published car list may replace it as a whole,
// once, a little after start-up. Forza Horizon 5's table never changes.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

namespace halvex::catalog {

struct ForzaCarRow {
    std::string carName;   // display name: model year, one blank, shortName (a few rows break this)
    std::string shortName; // the name without the model year
    std::string division;  // the car's division in Forza Motorsport
    std::int64_t carOrdinal = 0;

    bool operator==(const ForzaCarRow&) const = default;
};

// "Unknown #" and the number in decimal: what is shown for a car, track or
// formula number that no table holds.
std::string unknownNumberName(std::int64_t number);

// An immutable car table with the lists derived from it. Row order carries no
// meaning beyond "first row wins" for an ordinal listed twice.
class ForzaCarTable {
public:
    explicit ForzaCarTable(std::vector<ForzaCarRow> rows);

    const std::vector<ForzaCarRow>& rows() const { return rows_; }

    // The first row with this ordinal, or null.
    const ForzaCarRow* findByOrdinal(std::int64_t ordinal) const;

    // The carName of the first row with this ordinal, or unknownNumberName.
    std::string carName(std::int64_t ordinal) const;

    // The distinct divisions, sorted by byte order of their UTF-8 text (code
    // point order: digits before capitals before small letters).
    const std::vector<std::string>& divisions() const { return divisions_; }

    // The distinct ordinals in table order.
    const std::vector<std::int64_t>& ordinals() const { return ordinals_; }

    // The distinct ordinals, in table order, of the rows whose division is
    // one of `chosen` (exact text comparison); every ordinal when `chosen` is
    // empty.
    std::vector<std::int64_t> ordinalsInDivisions(std::span<const std::string> chosen) const;

private:
    std::vector<ForzaCarRow> rows_;
    std::unordered_map<std::int64_t, std::size_t> firstRowByOrdinal_;
    std::vector<std::string> divisions_;
    std::vector<std::int64_t> ordinals_;
};

// Why a content-service car list was refused.
class CarListError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A car table that can be replaced as a whole. Readers take a snapshot
// (`table()`), which stays valid and unchanged however long they keep it;
// a replacement may come from any thread.
class ForzaCarCatalog {
public:
    // The most rows a content-service list may hold.
    static constexpr std::size_t kMaxContentRows = 10'000;

    explicit ForzaCarCatalog(std::vector<ForzaCarRow> rows);

    std::shared_ptr<const ForzaCarTable> table() const;

    std::string carName(std::int64_t ordinal) const { return table()->carName(ordinal); }

    // How many times the table was replaced; 0 for the first one. It rises
    // after the new table is in place, so a reader that sees a revision gets
    // that table or a later one from table(). Readers that keep a name they
    // looked up compare it to know when to look again.
    std::uint64_t revision() const { return revision_.load(std::memory_order_acquire); }

    void replace(std::vector<ForzaCarRow> rows);

    // Replaces the table by the content service's car list: a JSON array of
    // objects, each with an integer "carOrdinal" and the texts "division",
    // "carName" and "shortName" (other keys are ignored). Every element is
    // checked before anything changes: on any bad element, on an empty list,
    // on more than kMaxContentRows elements or when `cars` is not an array
    // this throws CarListError and the current table stays whole.
    void replaceFromContentList(const nlohmann::ordered_json& cars);

private:
    mutable std::mutex mutex_;
    std::shared_ptr<const ForzaCarTable> table_;
    std::atomic<std::uint64_t> revision_{0};
};

// The typed rows of a content-service car list; throws CarListError as
// described at replaceFromContentList.
std::vector<ForzaCarRow> carRowsFromContentList(const nlohmann::ordered_json& cars);

// The process-wide Forza Motorsport table, built from the built-in rows on
// first use.
ForzaCarCatalog& forzaMotorsportCars();

// The Forza Horizon 5 table, built on first use; it has one row.
const ForzaCarTable& forzaHorizon5Cars();

// The display name of a car of each game: its carName, or "Unknown #" and the
// ordinal.
std::string forzaMotorsportCarName(std::int64_t ordinal);
std::string forzaHorizon5CarName(std::int64_t ordinal);

} // namespace halvex::catalog
