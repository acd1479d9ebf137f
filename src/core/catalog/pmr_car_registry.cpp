/*
 * Looks up cars in a fixed table by ordinal, by short name or by full name. Name lookups turn the
 * input into a trimmed, lower-cased key and search one of two hash maps, which are filled from the
 * table on first use with keys made by the same function. The maps hold pointers into the table,
 * so every successful lookup returns a row in static storage. Lookups by ordinal and the two list
 * methods read the table directly and do not touch the maps.
 */
#include "catalog/pmr_car_registry.h"

#include "catalog/lookup_key.h"
#include "catalog/ordinal_table.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_map>

namespace halvex::catalog {
namespace {

// The row count is part of the type. A row too many does not compile, and a missing row leaves a
// zero-filled one at the end, whose ordinal 0 fails the assertion below. Sessions store these
// ordinals, so renumbering a row would change which car a stored session means.
constexpr std::array<PmrCarOrdinal, 90> kCarTable{{
    PmrCarOrdinal{0, "SC63 LMDh", "Lamborghini SC63 LMDh", "LMDh"},
    PmrCarOrdinal{1, "Valkyrie Hypercar", "Aston Martin Valkyrie Hypercar", "LMDh"},
    PmrCarOrdinal{2, "963", "Porsche 963", "LMDh"},
    PmrCarOrdinal{3, "V-Series.R", "2023 Cadillac V-Series.R", "LMDh"},
    PmrCarOrdinal{4, "GR010 Hybrid", "2023 Toyota GR010", "LMDh"},
    PmrCarOrdinal{5, "ARX-06", "2023 Acura ARX-06", "LMDh"},
    PmrCarOrdinal{6, "A424 Beta", "Alpine A424 Beta", "LMDh"},
    PmrCarOrdinal{7, "M Hybrid V8", "BMW M Hybrid V8", "LMDh"},
    PmrCarOrdinal{8, "9X8", "Peugeot 9X8", "LMDh"},
    PmrCarOrdinal{9, "R8 LMS GT3 Evo II", "Audi R8 LMS GT3 Evo II", "GT3"},
    PmrCarOrdinal{10, "Huracán GT3 Evo2", "Lamborghini Huracán GT3 Evo2", "GT3"},
    PmrCarOrdinal{11, "AMR Vantage GT3 2022", "2022 Aston Martin Vantage GT3", "GT3"},
    PmrCarOrdinal{12, "AMR Vantage GT3", "2024 Aston Martin Vantage GT3", "GT3"},
    PmrCarOrdinal{13, "Mustang GT3", "Ford Mustang GT3", "GT3"},
    PmrCarOrdinal{14, "911 GT3 R (992)", "Porsche 911 GT3 R (992)", "GT3"},
    PmrCarOrdinal{15, "GT3", "Mercedes-AMG GT3", "GT3"},
    PmrCarOrdinal{16, "NSX GT3 Evo 22", "Acura NSX GT3 Evo 22", "GT3"},
    PmrCarOrdinal{17, "Corvette Z06 GT3.R", "Chevrolet Corvette Z06 GT3.R", "GT3"},
    PmrCarOrdinal{18, "M4 GT3 Evo", "BMW M4 GT3 Evo", "GT3"},
    PmrCarOrdinal{19, "R8 LMS GT4 Evo", "Audi R8 LMS GT4", "GT4"},
    PmrCarOrdinal{20, "AMR Vantage GT4", "Aston Martin AMR Vantage GT4", "GT4"},
    PmrCarOrdinal{21, "Mustang GT4", "Ford Mustang GT4", "GT4"},
    PmrCarOrdinal{22, "718 Cayman GT4 Clubsport", "Porsche 718 Cayman GT4 Clubsport", "GT4"},
    PmrCarOrdinal{23, "GR Supra GT4 Evo", "Toyota GR Supra GT4 Evo", "GT4"},
    PmrCarOrdinal{24, "A110 GT4", "Alpine A110 GT4", "GT4"},
    PmrCarOrdinal{25, "M4 GT4 Evo", "BMW M4 GT4 Evo", "GT4"},
    PmrCarOrdinal{26, "Camaro ZL-1 GT4.R", "Chevrolet Camaro ZL-1 GT4.R", "GT4"},
    PmrCarOrdinal{27, "GT4", "Mercedes-AMG GT4", "GT4"},
    PmrCarOrdinal{28, "Z GT4", "Nissan Z GT4", "GT4"},
    PmrCarOrdinal{29, "MX-5 Spec", "Mazda MX-5 Spec", "MX-5"},
    PmrCarOrdinal{30, "Storm GT", "Lister Storm", "GT"},
    PmrCarOrdinal{31, "S7R", "Saleen S7-R", "GT"},
    PmrCarOrdinal{32, "Murcielago R-GT", "Lamborghini Murciélago R-GT", "GT"},
    PmrCarOrdinal{33, "DBR9", "Aston Martin DBR9", "GT"},
    PmrCarOrdinal{34, "Corvette C5.R", "Chevrolet Corvette C5.R", "GT"},
    PmrCarOrdinal{35, "Corvette C6.R", "Chevrolet Corvette C6.R", "GT"},
    PmrCarOrdinal{36, "Viper GTS-R", "Chrysler Viper GTS-R", "GT"},
    PmrCarOrdinal{37, "MC12 GT1", "Maserati MC12 GT1", "GT"},
    PmrCarOrdinal{38, "Vertigo", "Gillet Vertigo", "N-GT"},
    PmrCarOrdinal{39, "MT900R", "Mosler MT900R", "N-GT"},
    PmrCarOrdinal{40, "Tuscan T400R", "TVR Tuscan T400R", "N-GT"},
    PmrCarOrdinal{41, "Aero 8 GT(N)", "Morgan Aero 8", "N-GT"},
    PmrCarOrdinal{42, "Mantara LM600", "Marcos Mantara LM600", "N-GT"},
    PmrCarOrdinal{43, "911 GT3-RSR (996)", "Porsche 911 GT3-RSR (996)", "N-GT"},
    PmrCarOrdinal{44, "M3 GTR (E46)", "BMW M3 GTR (E46)", "N-GT"},
    PmrCarOrdinal{45, "Viper Competition Coupe", "Dodge Viper Competition Coupe", "N-GT"},
    PmrCarOrdinal{46, "R8 (LMP900)", "Audi R8 (LMP900)", "LMP"},
    PmrCarOrdinal{47, "LMP1 Roadster S", "Panoz LMP1 Roadster S", "LMP"},
    PmrCarOrdinal{48, "Northstar LMP-02", "2002 Cadillac Northstar LMP-02", "LMP"},
    PmrCarOrdinal{49, "V12 LMR", "BMW V12 LMR", "LMP"},
    PmrCarOrdinal{50, "Esperante GTR-1", "Panoz Esperante GTR-1", "GT1"},
    PmrCarOrdinal{51, "911 GT1-98", "Porsche 911 GT1-98", "GT1"},
    PmrCarOrdinal{52, "Elise GT1", "Lotus Elise GT1", "GT1"},
    PmrCarOrdinal{53, "CLK-LM", "Mercedes-Benz CLK-LM", "GT1"},
    PmrCarOrdinal{54, "R390 GT1", "Nissan R390 GT1", "GT1"},
    PmrCarOrdinal{55, "GT-One", "Toyota GT-One", "GT1"},
    PmrCarOrdinal{56, "962C", "Porsche 962C", "Group C"},
    PmrCarOrdinal{57, "787B", "Mazda 787B", "Group C"},
    PmrCarOrdinal{58, "Sauber C9", "1989 Mercedes-Benz Sauber C9", "Group C"},
    PmrCarOrdinal{59, "XJR-9", "Jaguar XJR-9", "Group C"},
    PmrCarOrdinal{60, "R89C", "Nissan R89C", "Group C"},
    PmrCarOrdinal{61, "T70 Mk3B GT", "Lola T70 Mk3B GT", "Sports Car 70"},
    PmrCarOrdinal{62, "917K", "Porsche 917K", "Sports Car 70"},
    PmrCarOrdinal{63, "300ZX Turbo GTO", "Nissan 300ZX Turbo GTO", "GTO"},
    PmrCarOrdinal{64, "Camaro Z28 GTO", "1989 Chevrolet Camaro Z28 IMSA GTO", "GTO"},
    PmrCarOrdinal{65, "Cougar XR-7 GTO", "1989 Mercury Cougar XR-7 IMSA GTO", "GTO"},
    PmrCarOrdinal{66, "RX-7 GTO", "1990 Mazda RX-7 GTO", "GTO"},
    PmrCarOrdinal{67, "90 IMSA GTO", "1989 Audi 90 IMSA GTO", "GTO"},
    PmrCarOrdinal{68, "911 GT3 Cup (992)", "2024 Porsche 911 GT3 Cup (992)", "992 Trophy"},
    PmrCarOrdinal{69, "911 Carrera Cup (964)", "1990 Porsche 911 Carrera Cup (964)", "964 Trophy"},
    PmrCarOrdinal{70, "Bohema", "2023 Praga Bohema", "Track Day"},
    PmrCarOrdinal{71, "AMR Vantage GTE", "2020 Aston Martin AMR Vantage GTE", "GTE"},
    PmrCarOrdinal{72, "M8 GTE", "2020 BMW M8 GTE", "GTE"},
    PmrCarOrdinal{73, "Corvette C7.R", "2017 Chevrolet Corvette C7.R", "GTE"},
    PmrCarOrdinal{74, "Corvette C8.R", "2020 Chevrolet Corvette C8.R", "GTE"},
    PmrCarOrdinal{75, "SRT Viper GTS-R", "2014 Dodge SRT Viper GTS-R", "GTE"},
    PmrCarOrdinal{76, "GTLM GTE", "2017 Ford GTLM GTE", "GTE"},
    PmrCarOrdinal{77, "911 RSR", "2020 Porsche 911 RSR", "GTE"},
    PmrCarOrdinal{78, "Falcon FG V8 Supercar", "2013 Ford Falcon FG V8 Supercar", "AUS V8"},
    PmrCarOrdinal{79, "MX-5 V8", "2017 Mazda MX-5 V8", "Track Day"},
    PmrCarOrdinal{80, "MX-5 Turbo", "2017 Mazda MX-5 Turbo", "MX5 Plus"},
    PmrCarOrdinal{81, "MX-5 V6", "2017 Mazda MX-5 V6", "MX5 Plus"},
    PmrCarOrdinal{82, "MX-5 V8", "2017 Mazda MX-5 V8", "MX5 Plus"},
    PmrCarOrdinal{83, "MX-5 Vtec", "2017 Mazda MX-5 Vtec", "MX5 Plus"},
    PmrCarOrdinal{84, "AMR Vantage GT4 F1 V12", "2020 Aston Martin AMR Vantage GT4 F1 V12", "GT4 F1"},
    PmrCarOrdinal{85, "M4 GT4 EVO F1 V12", "2025 BMW M4 GT4 EVO F1 V12", "GT4 F1"},
    PmrCarOrdinal{86, "Camaro ZL-1 GT4.R F1 V8", "2017 Chevrolet Camaro ZL-1 GT4.R F1 V8", "GT4 F1"},
    PmrCarOrdinal{87, "Mustang GT4 F1 V8", "2024 Ford Mustang GT4 F1 V8", "GT4 F1"},
    PmrCarOrdinal{88, "GT4 F1 V10", "2020 Mercedes-AMG GT4 F1 V10", "GT4 F1"},
    PmrCarOrdinal{89, "GR Supra GT4 EVO F1 V10", "2023 Toyota GR Supra GT4 EVO F1 V10", "GT4 F1"},
}};
// rowByOrdinal uses the ordinal as an index without comparing it with the row's own field, so a
// row out of place would be returned for the wrong number. This stops the build instead.
static_assert(ordinalsAreIndices(kCarTable));

// 82 shares its short name "MX-5 V8" with 79, which owns the plain key.
constexpr std::int64_t kMx5PlusV8 = 82;
// Must be in the form trimmedLowerKey produces, since it goes into the map as it stands. It joins
// the short name and the class of row 82, so "MX-5 V8 MX5 Plus" reaches that row.
constexpr std::string_view kMx5PlusV8Key = "mx-5 v8 mx5 plus";

using CarMap = std::unordered_map<std::string, const PmrCarOrdinal*>;

// The initialiser of a function-local static runs once even if several threads arrive together,
// and the map is const afterwards, so lookups need no lock.
const CarMap& carsByShortName() {
    static const CarMap map = [] {
        CarMap m;
        for (const auto& car : kCarTable) {
            // emplace keeps the entry already present when a key repeats. Without the special key,
            // row 82 would be dropped silently, because row 79 has already taken "mx-5 v8".
            m.emplace(car.ordinal == kMx5PlusV8 ? std::string(kMx5PlusV8Key) : trimmedLowerKey(car.shortName),
                      &car);
        }
        return m;
    }();
    return map;
}

// A later row replaces an earlier one with the same full name.
const CarMap& carsByFullName() {
    static const CarMap map = [] {
        CarMap m;
        for (const auto& car : kCarTable) {
            // Rows 79 and 82 both give "2017 mazda mx-5 v8". Row 79 is stored first and then
            // overwritten, so the full name leads to 82; emplace would make it lead to 79.
            m.insert_or_assign(trimmedLowerKey(car.fullName), &car);
        }
        return m;
    }();
    return map;
}

// The key must already be trimmed and lower-cased, as the comparison is exact. Accents and inner
// blanks count: "huracan gt3 evo2" does not find the row keyed "huracán gt3 evo2".
const PmrCarOrdinal* find(const CarMap& map, const std::string& key) {
    const auto it = map.find(key);
    return it == map.end() ? nullptr : it->second;
}

} // namespace

const PmrCarOrdinal* PmrCarOrdinalRegistry::resolve(std::string_view shortName) {
    const auto key = trimmedLowerKey(shortName);
    // Empty or all-blank input ends here, before the map is searched or, on a first call, built.
    return key.empty() ? nullptr : find(carsByShortName(), key);
}

const PmrCarOrdinal* PmrCarOrdinalRegistry::resolveShortOrFullName(std::string_view name) {
    const auto key = trimmedLowerKey(name);
    if (key.empty()) {
        return nullptr;
    }
    // The short name takes precedence over the full name. "MX-5 V8" stops here with row 79, while
    // "2017 Mazda MX-5 V8" is no short name and goes on to the full names, which give 82.
    if (const auto* car = find(carsByShortName(), key)) {
        return car;
    }
    return find(carsByFullName(), key);
}

const PmrCarOrdinal* PmrCarOrdinalRegistry::resolveByOrdinal(std::int64_t ordinal) {
    // Negative ordinals and those from 90 up give nullptr, so a stored number that matches no car
    // needs no check by the caller.
    return rowByOrdinal(kCarTable, ordinal);
}

// The rows are copied, but their text fields are views of string literals and stay valid after the
// list is gone.
std::vector<PmrCarOrdinal> PmrCarOrdinalRegistry::allCars() {
    return {kCarTable.begin(), kCarTable.end()};
}

std::vector<std::string_view> PmrCarOrdinalRegistry::allClasses() {
    std::vector<std::string_view> classes;
    for (const auto& car : kCarTable) {
        // The whole list is searched because rows of one class need not be adjacent: "Track Day"
        // appears at row 70 and again at row 79. With so few classes a linear search is enough.
        if (std::find(classes.begin(), classes.end(), car.carClass) == classes.end()) {
            classes.push_back(car.carClass);
        }
    }
    // The order is by byte value, so digits come before capitals and capitals before small
    // letters: "964 Trophy" is first, and "GTO" comes before "Group C".
    std::sort(classes.begin(), classes.end());
    return classes;
}

} // namespace halvex::catalog
