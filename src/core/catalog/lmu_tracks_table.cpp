/*
 * Holds the track rows and the accepted spellings of their names as compile-time arrays and hands
 * both out as read-only spans. The arrays are joined by ordinal: a spelling leads to a number, and
 * that number is the index of the row with the display name, length and country code. Nothing is
 * computed or checked here, so adding or moving a row means changing the ordinals in both arrays
 * together.
 */
#include "catalog/lmu_tracks_table.h"

namespace halvex::catalog {
namespace {

// clang-format off
constexpr LmuTrackOrdinal kTracks[] = {
//   ordinal, name, lengthKm, countryCode
    {0, "Bahrain International Circuit", 5.412, "BHR"},
    {1, "Bahrain Endurance Circuit", 6.299, "BHR"},
    {2, "Bahrain Outer Circuit", 3.543, "BHR"},
    {3, "Bahrain Paddock Circuit", 3.705, "BHR"},
    {4, "Circuit de la Sarthe", 13.626, "FRA"},
    {5, "Circuit de la Sarthe Mulsanne", 13.626, "FRA"},
    {6, "Paul Ricard - ELMS", 5.842, "FRA"},
    {7, "Circuit of The Americas", 5.513, "USA"},
    {8, "COTA National Circuit", 3.702, "USA"},
    {9, "Fuji Speedway", 4.563, "JPN"},
    {10, "Fuji Speedway Classic", 4.563, "JPN"},
    {11, "Autodromo Enzo E Dino Ferrari", 4.909, "ITA"},
    {12, "Autodromo Jose Carlos Pace", 4.309, "BRA"},
    {13, "Lusail International Circuit", 5.4, "QAT"},
    {14, "Lusail Short Circuit", 3.701, "QAT"},
    {15, "Autodromo Nazionale Monza", 5.793, "ITA"},
    {16, "Monza Curva Grande Circuit", 5.793, "ITA"},
    {17, "Algarve International Circuit", 4.653, "PRT"},
    {18, "Sebring International Raceway", 6.019, "USA"},
    {19, "Sebring School Circuit", 3.219, "USA"},
    {20, "Silverstone Grand Prix Circuit", 5.89, "GBR"},
    {21, "Circuit De Spa-francorchamps", 7.004, "BEL"},
    {22, "Circuit De Spa-francorchamps Endurance", 7.004, "BEL"},
};

// A key has to be written exactly as foldName would produce it, or a folded name cannot equal it.
// "Paul Ricard - ELMS", for instance, folds to "paul ricard elms", the dash and the blanks around
// it becoming one blank. The keys are distinct, and where layouts share a stem the short form
// belongs to one of them: "spa" is 21 while "spa endurance" is 22.
constexpr LmuTrackNameKey kNameKeys[] = {
    {"bahrain international circuit", 0},
    {"bahrain international", 0},
    {"bahrain gp", 0},
    {"bahrain endurance circuit", 1},
    {"bahrain endurance", 1},
    {"bahrain outer circuit", 2},
    {"bahrain outer", 2},
    {"bahrain paddock circuit", 3},
    {"bahrain paddock", 3},
    {"circuit de la sarthe", 4},
    {"le mans", 4},
    {"lemans", 4},
    {"la sarthe", 4},
    {"circuit de la sarthe mulsanne", 5},
    {"le mans mulsanne", 5},
    {"lemans mulsanne", 5},
    {"la sarthe mulsanne", 5},
    {"paul ricard elms", 6},
    {"circuit paul ricard elms", 6},
    {"paul ricard", 6},
    {"circuit of the americas", 7},
    {"cota", 7},
    {"cota full", 7},
    {"cota national circuit", 8},
    {"cota national", 8},
    {"fuji speedway", 9},
    {"fuji", 9},
    {"fuji speedway classic", 10},
    {"fuji classic", 10},
    {"autodromo enzo e dino ferrari", 11},
    {"imola", 11},
    {"autodromo jose carlos pace", 12},
    {"interlagos", 12},
    {"lusail international circuit", 13},
    {"lusail", 13},
    {"lusail full", 13},
    {"lusail short circuit", 14},
    {"lusail short", 14},
    {"autodromo nazionale monza", 15},
    {"monza", 15},
    {"monza curva grande circuit", 16},
    {"monza curva grande", 16},
    {"algarve international circuit", 17},
    {"autodromo internacional do algarve", 17},
    {"portimao", 17},
    {"sebring international raceway", 18},
    {"sebring", 18},
    {"sebring full", 18},
    {"sebring school circuit", 19},
    {"sebring school", 19},
    {"silverstone grand prix circuit", 20},
    {"silverstone", 20},
    {"silverstone gp", 20},
    {"circuit de spa francorchamps", 21},
    {"spa", 21},
    {"spa francorchamps", 21},
    {"circuit de spa francorchamps endurance", 22},
    {"spa endurance", 22},
};
// clang-format on

} // namespace

// The array has static storage, so the span and pointers to its rows stay valid for the whole run.
std::span<const LmuTrackOrdinal> lmuTrackRows() {
    return kTracks;
}

// The keys are grouped by track and not sorted alphabetically, so a binary search by key would not
// work on this span.
std::span<const LmuTrackNameKey> lmuTrackNameKeys() {
    return kNameKeys;
}

} // namespace halvex::catalog
