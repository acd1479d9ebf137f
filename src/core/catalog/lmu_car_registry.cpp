/*
 * Turns a free-text vehicle name and class into one row of a fixed car table. The name loses its
 * leading tag and numbers and is folded, then tried in three steps: as an exact name key, as text
 * containing a name key, and as text containing a team key, where the class may choose between
 * cars sharing that key. The lookup tables behind these steps are derived from the constant arrays
 * on first use and only read afterwards. Team keys and car classes pass through the same
 * normalisation as the input, because a differing form could not match. Results point into the
 * constant table, so callers never own them.
 */
#include "catalog/lmu_car_registry.h"

#include "catalog/name_folding.h"
#include "catalog/ordinal_table.h"

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>
#include <utility>

namespace halvex::catalog {
namespace {

// Team keys in their stored form; see LmuCarOrdinal::teamKeys.
constexpr std::array<std::string_view, 4> kTeamKeys0{
    "alpine endurance team 2024 #35", "alpine endurance team 2024 #36", "alpine endurance team 2025 #35",
    "alpine endurance team 2025 #36"};
// The number in an array's name is the ordinal of the car it belongs to; the row of kCarTable with
// that ordinal must refer to it.
constexpr std::array<std::string_view, 2> kTeamKeys1{"aston martin thor team 2025 #007",
                                                     "aston martin thor team 2025 #009"};
// "bmw m team wrt 2024" also contains "team wrt 2024" (ordinal 16) and "team wrt" (ordinal 23). It
// leads to 2 only because the longest key found in a name decides, so shortening these keys can
// move entries to another car.
constexpr std::array<std::string_view, 3> kTeamKeys2{"bmw m team wrt 2024", "bmw m team wrt 2025 #15",
                                                     "bmw m team wrt 2025 #20"};
constexpr std::array<std::string_view, 9> kTeamKeys3{"cadillac racing #2",
                                                     "cadillac racing #3",
                                                     "cadillac racing 2024",
                                                     "whelen cadillac racing 2024",
                                                     "action express racing #311",
                                                     "cadillac hertz team jota 2025 #12",
                                                     "cadillac hertz team jota 2025 #38",
                                                     "cadillac wtr 2025 #101",
                                                     "cadillac whelen 2025 #311"};
constexpr std::array<std::string_view, 5> kTeamKeys4{"ferrari af corsa 2024", "af corsa 2024",
                                                     "ferrari af corsa 2025 #50", "ferrari af corsa 2025 #51",
                                                     "af corsa 2025 #83"};
constexpr std::array<std::string_view, 1> kTeamKeys5{"glickenhaus racing"};
constexpr std::array<std::string_view, 1> kTeamKeys6{"isotta tipo6 2024"};
constexpr std::array<std::string_view, 1> kTeamKeys7{"lamborghini iron lynx 2024"};
constexpr std::array<std::string_view, 3> kTeamKeys8{
    "peugeot totalenergies", "peugeot totalenergies 2025 #93", "peugeot totalenergies 2025 #94"};
// Contains the plain "peugeot totalenergies" of ordinal 8, so the season is what separates the two
// cars: with "2024" the longer key wins and gives 9, without it only the key of 8 is found.
constexpr std::array<std::string_view, 1> kTeamKeys9{"peugeot totalenergies 2024"};
constexpr std::array<std::string_view, 10> kTeamKeys10{"porsche penske motorsport",
                                                       "porsche penske motorsport 2024",
                                                       "porsche penske motorsport 2025 #4",
                                                       "porsche penske motorsport 2025 #5",
                                                       "porsche penske motorsport 2025 #6",
                                                       "hertz team jota",
                                                       "hertz team jota 2024",
                                                       "proton competition",
                                                       "proton competition 2024",
                                                       "proton competition 2025 #99"};
constexpr std::array<std::string_view, 4> kTeamKeys11{"toyota gazoo racing", "toyota gazoo racing 2024",
                                                      "toyota gazoo racing 2025 #7",
                                                      "toyota gazoo racing 2025 #8"};
constexpr std::array<std::string_view, 1> kTeamKeys12{"floyd vanwall racing team"};
// "proton competition 2025" is also a key of ordinal 24. Class LMP2 selects 24; any other class,
// or none, gives 13.
constexpr std::array<std::string_view, 2> kTeamKeys13{"proton racing 2024", "proton competition 2025"};
constexpr std::array<std::string_view, 3> kTeamKeys14{"united autosports 2024", "united autosports 2025",
                                                      "inception racing 2024"};
constexpr std::array<std::string_view, 1> kTeamKeys15{"iron lynx 2025"};
constexpr std::array<std::string_view, 3> kTeamKeys16{"team wrt 2024", "team wrt 2025",
                                                      "the bend team wrt 2025"};
constexpr std::array<std::string_view, 4> kTeamKeys17{"heart of racing team 2024",
                                                      "heart of racing team 2025", "station racing 2024",
                                                      "racing spirit of leman 2025"};
constexpr std::array<std::string_view, 3> kTeamKeys18{"tf sport", "tf sport 2025", "awa racing 2025"};
// Mixed case does no harm here, since team keys are normalised when the lookup tables are built.
constexpr std::array<std::string_view, 8> kTeamKeys19{
    "Vista AF Corse 2024",         "jmw motorsport 2024",       "Vista AF Corse 2025", "kessel racing 2025",
    "richard mille af corse 2025", "ziggo sport tempesta 2025", "gr racing 2024",      "spirit of race 2024"};
constexpr std::array<std::string_view, 2> kTeamKeys20{"iron lynx 2024", "iron dammes 2024"};
constexpr std::array<std::string_view, 2> kTeamKeys21{"akkodis asp team 2024", "akkodis asp team 2025"};
constexpr std::array<std::string_view, 5> kTeamKeys22{"manthey ema 2024", "manthey purerxcing 2024",
                                                      "iron dames 2025", "manthey 2025",
                                                      "manthey 1st phorm 2025"};
// "jota" has four characters and is therefore left out of the team search; a name holding just
// that word is not resolved through it.
constexpr std::array<std::string_view, 18> kTeamKeys23{
    "prema racing",    "vector sport",       "tower motorsports",
    "nielsen racing",  "united autosports",  "jota",
    "duqueine team",   "team wrt",           "inter europol competition",
    "alpine elf team", "cool racing",        "graff racing",
    "dkr engineering", "algarve pro racing", "idec sport",
    "panis racing",    "af corse",           "racing team turkey"};
// Some of these keys also stand under ordinals 10, 13 or 14. A shared key becomes one search entry
// with several cars, and the vehicle class then tells them apart.
constexpr std::array<std::string_view, 28> kTeamKeys24{"proton competition 2024",
                                                       "vector sport 2024",
                                                       "ao by tf 2024",
                                                       "united autosports 2024",
                                                       "united autosports usa 2024",
                                                       "nielsen racing 2024",
                                                       "algarve pro racing 2024",
                                                       "idec sport 2024",
                                                       "duqueine team 2024",
                                                       "dkr engineering 2024",
                                                       "inter europol competition 2024",
                                                       "cool racing 2024",
                                                       "crowdstrike racing by apr 2024",
                                                       "panis racing 2024",
                                                       "af corse 2024",
                                                       "iron lynx - proton 2025",
                                                       "proton competition 2025",
                                                       "rlr msport 2025",
                                                       "idec sport 2025",
                                                       "united autosports 2025",
                                                       "nielsen racing 2025",
                                                       "algarve pro racing 2025",
                                                       "tds racing 2025",
                                                       "inter europol competition 2025",
                                                       "clx - pure rxcing 2025",
                                                       "vds panis racing 2025",
                                                       "af corse 2025",
                                                       "ao by tf 2025"};
// Shared with ordinal 23: class LMP3 selects this car, while a missing or unknown class falls back
// to 23, the smaller ordinal.
constexpr std::array<std::string_view, 1> kTeamKeys25{"dkr engineering"};
constexpr std::array<std::string_view, 8> kTeamKeys26{
    "team virage",    "eurointernational",        "rlr msport",
    "clx motorsport", "racing spirit of leman",   "ultimate",
    "m racing",       "inter europol competition"};
// The entry number makes a key longer and so stronger: "tf sport 72" beats the bare "tf sport" of
// ordinal 18 when both occur in a name.
constexpr std::array<std::string_view, 5> kTeamKeys27{"ort by tf #25", "gmb motorsport #55", "tf sport #72",
                                                      "the heart of racing #98", "station racing #777"};
constexpr std::array<std::string_view, 1> kTeamKeys28{"corvette racing #33"};
constexpr std::array<std::string_view, 7> kTeamKeys29{"af corse #21",
                                                      "af corse #54",
                                                      "af corse #83",
                                                      "kessel racing #57",
                                                      "kessel racing #74",
                                                      "jmw motorsport #66",
                                                      "walkenhorst motorsport #100"};
constexpr std::array<std::string_view, 8> kTeamKeys30{
    "proton competition #16", "proton competition #88", "proton competition #911",   "project 1 - ao #56",
    "iron lynx #60",          "iron dames #85",         "dempsey-proton racing #77", "gr racing #86"};

// Ordinals are stored with sessions and laps, so existing rows must keep their numbers and a new
// car goes at the end. The team key spans refer to the arrays above without copying them, which is
// sound because those arrays have static storage.
constexpr std::array<LmuCarOrdinal, 31> kCarTable{{
    LmuCarOrdinal{0, "Alpine A424", "LMDh", kTeamKeys0},
    LmuCarOrdinal{1, "Aston Martin Valkyrie AMR-LMH", "LMH", kTeamKeys1},
    LmuCarOrdinal{2, "BMW M Hybrid V8", "LMDh", kTeamKeys2},
    LmuCarOrdinal{3, "Cadillac V-Series.R", "LMDh", kTeamKeys3},
    LmuCarOrdinal{4, "Ferrari 499P", "LMH", kTeamKeys4},
    LmuCarOrdinal{5, "Glickenhaus SCG 007", "LMH", kTeamKeys5},
    LmuCarOrdinal{6, "Isotta Fraschini Tipo 6", "LMH", kTeamKeys6},
    LmuCarOrdinal{7, "Lamborghini SC63", "LMDh", kTeamKeys7},
    LmuCarOrdinal{8, "Peugeot 9X8", "LMH", kTeamKeys8},
    LmuCarOrdinal{9, "Peugeot 9X8 2024", "LMH", kTeamKeys9},
    LmuCarOrdinal{10, "Porsche 963", "LMDh", kTeamKeys10},
    LmuCarOrdinal{11, "Toyota GR010-Hybrid", "LMH", kTeamKeys11},
    LmuCarOrdinal{12, "Vanwall Vandervell 680", "LMH", kTeamKeys12},
    LmuCarOrdinal{13, "Ford Mustang LMGT3", "LMGT3", kTeamKeys13},
    LmuCarOrdinal{14, "McLaren 720S LMGT3 Evo", "LMGT3", kTeamKeys14},
    LmuCarOrdinal{15, "Mercedes-AMG LMGT3", "LMGT3", kTeamKeys15},
    LmuCarOrdinal{16, "BMW M4 LMGT3", "LMGT3", kTeamKeys16},
    LmuCarOrdinal{17, "Aston Martin Vantage AMR LMGT3", "LMGT3", kTeamKeys17},
    LmuCarOrdinal{18, "Corvette Z06 LMGT3.R", "LMGT3", kTeamKeys18},
    LmuCarOrdinal{19, "Ferrari 296 LMGT3", "LMGT3", kTeamKeys19},
    LmuCarOrdinal{20, "Lamborghini Huracan LMGT3 Evo2", "LMGT3", kTeamKeys20},
    LmuCarOrdinal{21, "Lexus RCF LMGT3", "LMGT3", kTeamKeys21},
    LmuCarOrdinal{22, "Porsche 911 GT3 R", "LMGT3", kTeamKeys22},
    LmuCarOrdinal{23, "ORECA 07 Gibson 2023", "LMP2", kTeamKeys23},
    LmuCarOrdinal{24, "ORECA 07 Gibson", "LMP2", kTeamKeys24},
    LmuCarOrdinal{25, "Ginetta G61-LT-P325-Evo", "LMP3", kTeamKeys25},
    LmuCarOrdinal{26, "Ligier JS P325", "LMP3", kTeamKeys26},
    LmuCarOrdinal{27, "Aston Martin Vantage AMR", "GTE", kTeamKeys27},
    LmuCarOrdinal{28, "Chevrolet Corvette C8.R", "GTE", kTeamKeys28},
    LmuCarOrdinal{29, "Ferrari 488 GTE Evo", "GTE", kTeamKeys29},
    LmuCarOrdinal{30, "Porsche 911 RSR-19", "GTE", kTeamKeys30},
}};
// Code below uses an ordinal directly as an index into this table and into normalizedClasses; a
// gap or a swapped row would silently return the wrong car, so it stops the build instead.
static_assert(ordinalsAreIndices(kCarTable));

// Name keys in normalised form, in map order (ordinal order, then left to
// right). "oreca 07 gibson" and "oreca 07" lead to 23 ("ORECA 07 Gibson 2023"),
// not to 24, whose display name is "ORECA 07 Gibson". The display name of 21,
// "Lexus RCF LMGT3", has no key: the keys spell "rc f".
struct NameKey {
    // Compared as it stands, without normalisation at build time. A key with a capital, a hyphen
    // or a double blank could never match.
    std::string_view key;
    // Used as an index into kCarTable without a range check, so it must be the ordinal of an
    // existing row.
    std::int64_t ordinal;
};

// Keys must be unique. With a repeated key the exact lookup would keep the later car, while the
// search would find the earlier one first.
constexpr std::array<NameKey, 63> kNameKeys{{
    NameKey{"alpine a424", 0},
    NameKey{"a424", 0},
    NameKey{"aston martin valkyrie amr lmh", 1},
    NameKey{"aston martin valkyrie", 1},
    NameKey{"valkyrie", 1},
    NameKey{"bmw m hybrid v8", 2},
    NameKey{"m hybrid v8", 2},
    NameKey{"cadillac v series r", 3},
    NameKey{"v series r", 3},
    NameKey{"ferrari 499p", 4},
    NameKey{"499p", 4},
    NameKey{"glickenhaus scg 007", 5},
    NameKey{"scg 007", 5},
    NameKey{"isotta fraschini tipo 6", 6},
    NameKey{"tipo 6", 6},
    NameKey{"lamborghini sc63", 7},
    NameKey{"sc63", 7},
    NameKey{"peugeot 9x8", 8},
    NameKey{"9x8", 8},
    NameKey{"peugeot 9x8 2024", 9},
    NameKey{"porsche 963", 10},
    NameKey{"963", 10},
    NameKey{"toyota gr010 hybrid", 11},
    NameKey{"toyota gr010", 11},
    NameKey{"gr010 hybrid", 11},
    NameKey{"vanwall vandervell 680", 12},
    NameKey{"vandervell 680", 12},
    NameKey{"ford mustang lmgt3", 13},
    NameKey{"mustang lmgt3", 13},
    NameKey{"mclaren 720s lmgt3 evo", 14},
    NameKey{"mclaren 720s", 14},
    NameKey{"720s lmgt3 evo", 14},
    NameKey{"mercedes amg lmgt3", 15},
    NameKey{"amg lmgt3", 15},
    NameKey{"bmw m4 lmgt3", 16},
    NameKey{"m4 lmgt3", 16},
    NameKey{"aston martin vantage amr lmgt3", 17},
    NameKey{"vantage amr lmgt3", 17},
    NameKey{"corvette z06 lmgt3 r", 18},
    NameKey{"z06 lmgt3 r", 18},
    NameKey{"ferrari 296 lmgt3", 19},
    NameKey{"296 lmgt3", 19},
    NameKey{"lamborghini huracan lmgt3 evo2", 20},
    NameKey{"huracan lmgt3 evo2", 20},
    NameKey{"lexus rc f lmgt3", 21},
    NameKey{"rc f lmgt3", 21},
    NameKey{"porsche 911 gt3 r", 22},
    NameKey{"911 gt3 r", 22},
    NameKey{"oreca 07 gibson 2023", 23},
    NameKey{"oreca 07 gibson", 23},
    NameKey{"oreca 07", 23},
    NameKey{"oreca 07 gibson 2024", 24},
    NameKey{"ginetta g61 lt p325 evo", 25},
    NameKey{"ginetta g61", 25},
    NameKey{"ligier js p325", 26},
    NameKey{"ligier p325", 26},
    NameKey{"aston martin vantage amr", 27},
    NameKey{"chevrolet corvette c8 r", 28},
    NameKey{"corvette c8 r", 28},
    NameKey{"ferrari 488 gte evo", 29},
    NameKey{"488 gte evo", 29},
    NameKey{"porsche 911 rsr 19", 30},
    NameKey{"911 rsr 19", 30},
}};

// Keys this short, or made of digits only, occur inside too many names to be
// searched for; they count only as exact keys.
constexpr std::size_t kMinSearchKeyLength = 5;

// Five name keys fail this test: "a424", "499p", "sc63", "9x8" and "963". Team keys are tested
// after normalisation, so the length that counts is that of the folded text.
bool isSearchable(std::string_view key) {
    return key.size() >= kMinSearchKeyLength &&
           !std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; });
}

struct TeamKey {
    // Owned text, because the normalised form is created while the tables are built; name keys can
    // stay views of string literals.
    std::string key;
    // Lower ordinal first: cars are added in ordinal order.
    std::vector<const LmuCarOrdinal*> cars;
};

// Everything the lookups need beyond kCarTable. The car pointers lead into that table, so they
// remain valid however the vectors here grow or are sorted.
struct DerivedTables {
    // Holds the short keys too, which makes it the only way to reach a car by a name such as
    // "963".
    std::unordered_map<std::string_view, const LmuCarOrdinal*> carsByNameKey;
    // Searchable name keys, longest first; equal lengths keep map order.
    std::vector<std::pair<std::string_view, const LmuCarOrdinal*>> nameMatchers;
    // Searchable team keys, longest first.
    std::vector<TeamKey> teamKeysByLength;
    // normalizeLmuVehicleClass of each car's class, by ordinal.
    std::array<std::string, kCarTable.size()> normalizedClasses;
};

// Strictly greater, so keys of equal length count as equivalent. The sorts need that both for a
// valid ordering and to keep equal lengths in their earlier order.
bool longerKey(std::string_view a, std::string_view b) {
    return a.size() > b.size();
}

// Runs in three parts: name keys, car classes, team keys. Each key list is sorted only after it is
// complete.
DerivedTables buildDerivedTables() {
    DerivedTables t;
    for (const auto& [key, ordinal] : kNameKeys) {
        const auto* car = &kCarTable[static_cast<std::size_t>(ordinal)];
        t.carsByNameKey.insert_or_assign(key, car);
        if (isSearchable(key)) {
            t.nameMatchers.emplace_back(key, car);
        }
    }
    // The search takes the first hit, so a longer key must come before any key it contains. "aston
    // martin vantage amr lmgt3 2025" holds the keys of both 17 and 27; the longer one is tried
    // first and gives 17.
    std::stable_sort(t.nameMatchers.begin(), t.nameMatchers.end(),
                     [](const auto& a, const auto& b) { return longerKey(a.first, b.first); });

    // Done once here so that a lookup compares ready strings. "LMDh" becomes "LMDH", the form an
    // incoming class also takes.
    for (const auto& car : kCarTable) {
        t.normalizedClasses[static_cast<std::size_t>(car.ordinal)] =
            detail::normalizeLmuVehicleClass(car.vehicleClass);
    }

    // Maps each normalised team key to its position in teamKeysByLength, so that a key used by
    // several cars gets one entry. The positions hold only until the sort below.
    std::unordered_map<std::string, std::size_t> indexByKey;
    for (const auto& car : kCarTable) {
        for (const auto stored : car.teamKeys) {
            // "alpine endurance team 2024 #35" becomes "alpine endurance team 2024 35", just as it
            // would when it arrives as a vehicle name.
            auto key = detail::normalizeLmuVehicleName(stored);
            if (!isSearchable(key)) {
                continue;
            }
            // For a new key the current size is the position its entry is about to take; for a
            // known key the earlier position is kept and returned in `it`.
            const auto [it, added] = indexByKey.try_emplace(key, t.teamKeysByLength.size());
            if (added) {
                // Moving is allowed here because try_emplace received the key as an lvalue and
                // stored its own copy.
                t.teamKeysByLength.push_back({std::move(key), {}});
            }
            // The outer loop runs in ordinal order, which is what keeps each key's car list
            // ascending. "united autosports 2024" ends up with 14, then 24.
            t.teamKeysByLength[it->second].cars.push_back(&car);
        }
    }
    // Must follow the loop: sorting moves the entries and makes the positions in indexByKey
    // useless.
    std::stable_sort(t.teamKeysByLength.begin(), t.teamKeysByLength.end(),
                     [](const TeamKey& a, const TeamKey& b) { return longerKey(a.key, b.key); });
    return t;
}

// Built once; a first use from two threads at once waits for the one build.
const DerivedTables& derivedTables() {
    static const DerivedTables tables = buildDerivedTables();
    return tables;
}

// Plain substring search without word boundaries: "cadillac racing 2" is also found in "cadillac
// racing 2024". Preferring longer keys settles such cases.
bool contains(std::string_view text, std::string_view key) {
    return text.find(key) != std::string_view::npos;
}

// The longest team key found inside the name decides; among the cars reached
// through keys of that length the smallest ordinal wins. The class only narrows
// the cars of one key (when any of them has it) and never lets a shorter key win.
const LmuCarOrdinal* resolveByTeams(std::string_view name, std::string_view vehicleClass) {
    // Stays null when no team key occurs in the name, and is then the result.
    const LmuCarOrdinal* best = nullptr;
    std::size_t bestLength = 0;
    const auto& tables = derivedTables();
    // Visits every key instead of stopping at the first hit, since another key of the same length
    // may lead to a smaller ordinal. The comparisons below do not depend on the sort order.
    for (const auto& [key, cars] : tables.teamKeysByLength) {
        if (!contains(name, key)) {
            continue;
        }
        // `vehicleClass` must already be normalised, as resolve() passes it; the raw "LMDh" would
        // equal none of the stored classes.
        const auto hasClass = [&](const LmuCarOrdinal* car) {
            return tables.normalizedClasses[static_cast<std::size_t>(car->ordinal)] == vehicleClass;
        };
        // An empty class, or one that no car of this key has, switches the filter off rather than
        // rejecting the key. For "united autosports 2025" the cars are 14 and 24: LMP2 keeps only
        // 24, while LMH filters nothing and 14 wins.
        const bool filter = !vehicleClass.empty() && std::any_of(cars.begin(), cars.end(), hasClass);
        for (const auto* car : cars) {
            if (filter && !hasClass(car)) {
                continue;
            }
            // A longer key replaces the choice whatever its ordinal. "inter europol competition
            // 2025" gives 24 even with class LMP3, because its 30 characters beat the 25 of the
            // key that 26 has.
            if (best == nullptr || key.size() > bestLength) {
                best = car;
                bestLength = key.size();
            } else if (key.size() == bestLength && car->ordinal < best->ordinal) {
                best = car;
            }
        }
    }
    return best;
}

// `text` from its first character that is not white space; the end is kept.
std::string_view dropLeadingSpace(std::string_view text) {
    // The pointer difference relies on the trimmed view lying inside `text`. Trimming also cuts
    // the end, so only its start is used; callers can then compare sizes to learn whether leading
    // white space was there.
    const auto trimmed = trimUnicodeWhitespace(text);
    return trimmed.empty() ? std::string_view{}
                           : text.substr(static_cast<std::size_t>(trimmed.data() - text.data()));
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isWordChar(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

// Gives 0 for empty text or when the first character already fails the test.
std::size_t countLeading(std::string_view text, bool (*pred)(char)) {
    std::size_t n = 0;
    while (n < text.size() && pred(text[n])) {
        ++n;
    }
    return n;
}

// "(#12) Porsche" and "(LMH) Porsche" → "Porsche".
std::string_view dropBracketTag(std::string_view text) {
    if (text.empty() || text.front() != '(') {
        return text;
    }
    // In "(#12) Porsche" the word starts at 2 and is 2 long, so the bracket is expected at 4 and
    // the rest begins at 5.
    std::size_t pos = 1;
    if (pos < text.size() && text[pos] == '#') {
        ++pos;
    }
    const auto word = countLeading(text.substr(pos), isWordChar);
    // The text stays whole if the tag is empty, unclosed or holds anything but word characters:
    // "(Pro Am) Porsche" stops at the blank and keeps its tag.
    if (word == 0 || pos + word >= text.size() || text[pos + word] != ')') {
        return text;
    }
    return dropLeadingSpace(text.substr(pos + word + 1));
}

// "#35 Alpine" → "Alpine".
std::string_view dropHashNumber(std::string_view text) {
    if (text.empty() || text.front() != '#') {
        return text;
    }
    // Unlike a bare car number, this one needs no white space after it: "#35Alpine" also becomes
    // "Alpine". A "#" without digits stays.
    const auto digits = countLeading(text.substr(1), isDigit);
    return digits == 0 ? text : dropLeadingSpace(text.substr(1 + digits));
}

// "12 Porsche", "no. 12 Porsche", "no12 Porsche" → "Porsche". Case-sensitive on
// purpose: "No. 12 Porsche" keeps its number, and so does "12Porsche" (the
// digits must be followed by white space).
std::string_view dropCarNumber(std::string_view text) {
    // Gives the text after the number and its white space, or nothing if either is missing, so
    // that the caller can tell "no number" from a shortened text.
    const auto numberThenSpace = [](std::string_view rest) -> std::optional<std::string_view> {
        const auto digits = countLeading(rest, isDigit);
        if (digits == 0) {
            return std::nullopt;
        }
        const auto after = rest.substr(digits);
        const auto dropped = dropLeadingSpace(after);
        // Equal sizes mean no white space followed the digits. This keeps "9X8" whole, and a bare
        // "963" stays available as an exact key.
        if (after.empty() || dropped.size() == after.size()) {
            return std::nullopt;
        }
        return dropped;
    };
    // Words that merely begin with "no" come through unharmed: without digits after the prefix the
    // attempt fails and the full text is tried below.
    if (text.starts_with("no")) {
        auto rest = text.substr(2);
        if (!rest.empty() && rest.front() == '.') {
            rest.remove_prefix(1);
        }
        if (const auto dropped = numberThenSpace(dropLeadingSpace(rest))) {
            return *dropped;
        }
    }
    return numberThenSpace(text).value_or(text);
}

bool isAsciiSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

} // namespace

namespace detail {

// Each prefix is removed at most once and in this order: "(LMH) #35 Alpine" loses the tag, then
// the number. Folding comes last because it would erase the brackets, "#" and "." that the earlier
// steps look for. The result may be empty, for example from "#35" alone.
std::string normalizeLmuVehicleName(std::string_view name) {
    auto text = trimUnicodeWhitespace(name);
    text = dropBracketTag(text);
    text = dropHashNumber(text);
    text = dropCarNumber(text);
    return foldName(text);
}

// Upper-casing is ASCII only: the classes compared against hold only A-Z and
// digits, and no other character upper-cases into one of the letters they use,
// so full Unicode upper-casing could not make a class match or miss differently.
std::string normalizeLmuVehicleClass(std::string_view vehicleClass) {
    std::string out;
    auto rest = trimUnicodeWhitespace(vehicleClass);
    // Every pass shortens `rest`, by a run of white space or by one character, so the loop ends. "
    // lm-gt3 " comes out as "LMGT3".
    while (!rest.empty()) {
        const auto dropped = dropLeadingSpace(rest);
        // A changed size means white space was skipped; the loop starts over because nothing may
        // be left to read with front().
        if (dropped.size() != rest.size()) {
            rest = dropped;
            continue;
        }
        const char c = rest.front();
        rest.remove_prefix(1);
        if (c == '-' || isAsciiSpace(c)) {
            continue;
        }
        out.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
    }
    return out;
}

// Builds the tables if needed. With the present data there are 63 name keys and 58 matchers; the
// team count is below the number of stored keys, since shared keys are merged and unsearchable
// ones dropped.
LmuCarTableSizes lmuCarTableSizes() {
    const auto& t = derivedTables();
    return {t.carsByNameKey.size(), t.nameMatchers.size(), t.teamKeysByLength.size()};
}

} // namespace detail

// The steps go from the most to the least specific evidence, and the first success ends the
// search. The class is read only in the last step, so a model name found in the text wins even if
// the class contradicts it.
const LmuCarOrdinal* LmuCarOrdinalRegistry::resolve(std::string_view vehicleName,
                                                    std::string_view vehicleClass) {
    const auto name = detail::normalizeLmuVehicleName(vehicleName);
    // Nothing usable remains of a blank name or one made only of a tag or number; the answer is
    // given without building the tables.
    if (name.empty()) {
        return nullptr;
    }
    const auto& tables = derivedTables();
    if (const auto it = tables.carsByNameKey.find(name); it != tables.carsByNameKey.end()) {
        return it->second;
    }
    // The first hit is the longest one because of the sort order: "peugeot 9x8 2024 93" meets the
    // key of 9 before the shorter key of 8.
    for (const auto& [key, car] : tables.nameMatchers) {
        if (contains(name, key)) {
            return car;
        }
    }
    return resolveByTeams(name, detail::normalizeLmuVehicleClass(vehicleClass));
}

// Reads only the constant table, so turning a stored ordinal back into its car does not trigger
// the build of the lookup tables.
const LmuCarOrdinal* LmuCarOrdinalRegistry::resolveByOrdinal(std::int64_t ordinal) {
    return rowByOrdinal(kCarTable, ordinal);
}

// The rows are copied, but their views and team key spans still refer to static data, so the list
// may be changed or dropped freely.
std::vector<LmuCarOrdinal> LmuCarOrdinalRegistry::allCars() {
    return {kCarTable.begin(), kCarTable.end()};
}

} // namespace halvex::catalog
