// The Forza Motorsport car table is replaced as a whole while the telemetry
// thread names cars: a reader's snapshot must stay one whole table, and a
// refused list must change nothing, whatever the timing.

#include "catalog/forza_car_catalog.h"
#include "concurrency/start_together.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::catalog {
namespace {

using Json = nlohmann::ordered_json;

// With 40 rows, the ordinals run from 247 to 286 in every division, so a lookup finds a row
// whichever table is current and only the division tells the tables apart.
constexpr std::int64_t kFirstOrdinal = 247;
constexpr std::int64_t kRows = 40;

// Every row names the division it belongs to, so a torn table shows.
std::vector<ForzaCarRow> rowsOf(const std::string& division) {
    std::vector<ForzaCarRow> rows;
    for (std::int64_t i = 0; i < kRows; ++i) {
        const std::string name = division + " Car " + std::to_string(i);
        // For division "B" and i = 3 the row is "2024 B Car 3", "B Car 3", "B" and 250.
        rows.push_back({"2024 " + name, name, division, kFirstOrdinal + i});
    }
    return rows;
}

// The same rows in the JSON form that replaceFromContentList takes.
Json contentListOf(const std::string& division) {
    Json cars = Json::array();
    for (const auto& row : rowsOf(division)) {
        cars.push_back({{"carOrdinal", row.carOrdinal},
                        {"division", row.division},
                        {"carName", row.carName},
                        {"shortName", row.shortName}});
    }
    return cars;
}

// Checks that a snapshot is one whole table; gives its division.
std::string wholeTableDivision(const ForzaCarTable& table) {
    EXPECT_EQ(table.rows().size(), static_cast<std::size_t>(kRows));
    EXPECT_EQ(table.divisions().size(), 1U);
    // A failed EXPECT does not stop the function, so the empty case needs its own value: front()
    // on an empty list would be undefined.
    const std::string division = table.divisions().empty() ? "" : table.divisions().front();
    for (std::int64_t i = 0; i < kRows; ++i) {
        const auto* row = table.findByOrdinal(kFirstOrdinal + i);
        EXPECT_TRUE(row != nullptr && row->division == division) << kFirstOrdinal + i;
    }
    return division;
}

TEST(CarTableSwap, ReadersSeeWholeTablesWhileTheListIsReplaced) {
    ForzaCarCatalog catalog(rowsOf("A"));
    const Json lists[] = {contentListOf("B"), contentListOf("C")};
    constexpr int kReplacements = 200;
    std::atomic<bool> replacing = true;
    std::atomic<int> wrongNames = 0;

    // Thread 0 is the only writer; the other three read until it clears the flag.
    test_support::startTogether(4, [&](std::size_t thread) {
        if (thread == 0) {
            for (int i = 0; i < kReplacements; ++i) {
                catalog.replaceFromContentList(lists[i % 2]);
            }
            // The last replacement has a division of its own and is number 201, so a reader can
            // tell from the revision which table it must find.
            catalog.replace(rowsOf("D"));
            replacing = false;
            return;
        }
        std::uint64_t lastRevision = 0;
        // The check comes at the end, so a reader does at least one pass even if the writer has
        // already finished.
        do {
            // A revision seen is never older than the table read after it.
            const std::uint64_t revision = catalog.revision();
            if (revision < lastRevision) {
                ++wrongNames;
            }
            lastRevision = revision;
            const auto snapshot = catalog.table();
            const std::string division = wholeTableDivision(*snapshot);
            // Only this direction can be checked: a swap may fall between the two calls, so an
            // older revision may come with a newer table, but revision 201 must come with "D".
            if (revision == static_cast<std::uint64_t>(kReplacements) + 1 && division != "D") {
                ++wrongNames;
            }
            // The snapshot stays the same table after later replacements.
            const std::string name = snapshot->carName(kFirstOrdinal + 3);
            if (name != "2024 " + division + " Car 3") {
                ++wrongNames;
            }
            // This lookup goes to the catalog and not to the snapshot, so it may already see a
            // newer table; only " Car 0", which is the same in every division, can be expected.
            const std::string current = catalog.carName(kFirstOrdinal);
            if (current.find(" Car 0") == std::string::npos) {
                ++wrongNames;
            }
        } while (replacing);
    });

    EXPECT_EQ(wrongNames, 0);
    EXPECT_EQ(wholeTableDivision(*catalog.table()), "D");
    EXPECT_EQ(catalog.revision(), static_cast<std::uint64_t>(kReplacements) + 1);
}

TEST(CarTableSwap, RefusedListsChangeNothingWhileReadersRead) {
    ForzaCarCatalog catalog(rowsOf("A"));
    Json oneBadRow = contentListOf("B");
    // The bad row is the last of 40, so a catalog that took rows over one by one would show the 39
    // good ones before it refused.
    oneBadRow.back()["carOrdinal"] = "three";
    // An empty list, a list with one bad row, an object and a plain string; a hundred rounds try
    // each of them 25 times.
    const Json refused[] = {Json::array(), oneBadRow, Json::object(), Json("cars")};
    std::atomic<bool> replacing = true;
    std::atomic<int> changed = 0;
    std::atomic<int> accepted = 0;

    test_support::startTogether(3, [&](std::size_t thread) {
        if (thread == 0) {
            for (int i = 0; i < 100; ++i) {
                try {
                    catalog.replaceFromContentList(refused[i % 4]);
                    // Reached only when the call did not throw, so it counts lists that were
                    // wrongly taken.
                    ++accepted;
                } catch (const CarListError&) {
                }
            }
            replacing = false;
            return;
        }
        do {
            if (wholeTableDivision(*catalog.table()) != "A") {
                ++changed;
            }
        } while (replacing);
    });

    EXPECT_EQ(accepted, 0);
    EXPECT_EQ(changed, 0);
    // A refused list must not raise the revision either, or readers would take the table for a new
    // one.
    EXPECT_EQ(catalog.revision(), 0U);
}

} // namespace
} // namespace halvex::catalog
