#include "catalog/display_tables.h"

#include <algorithm>
#include <array>

namespace halvex::catalog {
namespace {

constexpr std::array<ForzaTrack, 73> kForzaTracks{{
    ForzaTrack{540, "track540", "AUS", 6.21317919921875, 30},     // Bathurst Circuit
    ForzaTrack{860, "track860", "GBR", 3.91533740234375, 35},     // Brands Hatch (Grand Prix)
    ForzaTrack{861, "track861", "GBR", 1.94479296875, 35},        // Brands Hatch (Indy)
    ForzaTrack{110, "track110", "ESP", 4.65819970703125, 34},     // Barcelona-Catalunya (Grand Prix)
    ForzaTrack{111, "track111", "ESP", 3.07121630859375, 34},     // Barcelona-Catalunya (National)
    ForzaTrack{113, "track113", "ESP", 2.997273193359375, 34},    // Barcelona-Catalunya (National Alt)
    ForzaTrack{530, "track530", "BEL", 7.0051640625, 38},         // Spa-Francorchamps
    ForzaTrack{840, "track840", "USA", 5.77706591796875, 44},     // Daytona Intl Speedway (Road)
    ForzaTrack{841, "track841", "USA", 4.024174072265625, 25},    // Daytona Intl Speedway (Tri-oval)
    ForzaTrack{1660, "track1660", "USA", 1.64260302734375, 46},   // Eaglerock Speedway (Oval)
    ForzaTrack{1661, "track1661", "USA", 1.7231468505859375, 46}, // Eaglerock Speedway (Club)
    ForzaTrack{1663, "track1663", "USA", 1.72283154296875, 45},   // Eaglerock Speedway (Club Reversed)
    ForzaTrack{78, "track78", "JPN", 16.479990234375, 30},        // Fujimi Kaido (Full Circuit)
    ForzaTrack{83, "track83", "JPN", 16.479990234375, 30},        // Fujimi Kaido (Full Circuit Reverse)
    ForzaTrack{1630, "track1630", "USA", 3.735292724609375, 42},  // Grand Oak Raceway (National)
    ForzaTrack{1631, "track1631", "USA", 2.624392333984375, 42},  // Grand Oak Raceway (Club)
    ForzaTrack{1632, "track1632", "USA", 3.734325927734375, 45},  // Grand Oak Raceway (National Reversed)
    ForzaTrack{1640, "track1640", "JPN", 4.28197998046875, 34},   // Hakone (Grand Prix)
    ForzaTrack{1641, "track1641", "JPN", 3.316053955078125, 34},  // Hakone (Club)
    ForzaTrack{1643, "track1643", "JPN", 3.315131103515625, 34},  // Hakone (Club Reversed)
    ForzaTrack{250, "track250", "DEU", 4.574021484375, 40},       // Hockenheimring (Full)
    ForzaTrack{251, "track251", "DEU", 3.692314208984375, 40},    // Hockenheimring (National)
    ForzaTrack{252, "track252", "DEU", 2.638890869140625, 40},    // Hockenheimring (Short)
    ForzaTrack{1110, "track1110", "USA", 2.415322265625, 28},     // Homestead-Miami Speedway (Oval)
    ForzaTrack{1111, "track1111", "USA", 3.5568359375, 28},       // Homestead-Miami Speedway (Road)
    ForzaTrack{231, "track231", "USA", 4.023197998046875, 36},    // Indianapolis Motor Speedway (Oval)
    ForzaTrack{232, "track232", "USA", 3.9253134765625, 45},      // Indianapolis Motor Speedway (Grand Prix)
    ForzaTrack{1590, "track1590", "ZAF", 4.52974169921875, 28},   // Kyalami Grand Prix Circuit
    ForzaTrack{0, "track0", "USA", 3.6027373046875, 61},          // Laguna Seca (Full)
    ForzaTrack{1, "track1", "USA", 2.96192626953125, 35},         // Laguna Seca (Short)
    ForzaTrack{100, "track100", "FRA", 13.62655859375, 48},       // Le Mans (Full)
    ForzaTrack{101, "track101", "FRA", 13.535388671875, 48},      // Le Mans (Old Mulsanne)
    ForzaTrack{880, "track880", "USA", 2.4153017578125, 21},      // Lime Rock Park (Full)
    ForzaTrack{882, "track882", "USA", 2.36626171875, 21},        // Lime Rock Park (South Chicane)
    ForzaTrack{883, "track883", "USA", 2.41515283203125, 21},     // Lime Rock Park (Full Alt)
    ForzaTrack{67, "track67", "USA", 4.81360986328125, 37},       // Maple Valley (Full)
    ForzaTrack{68, "track68", "USA", 1.85216796875, 37},          // Maple Valley (Short)
    ForzaTrack{70, "track70", "USA", 1.8512005615234375, 37},     // Maple Valley (Short Reversed)
    ForzaTrack{1450, "track1450", "USA", 3.622556640625, 30},     // Mid-Ohio Sports Car Course
    ForzaTrack{1452, "track1452", "USA", 2.817922119140625, 30},  // Mid-Ohio Sports Car Course (Short)
    ForzaTrack{35, "track35", "ITA", 5.2466416015625, 22},        // Mugello Circuit (Full)
    ForzaTrack{36, "track36", "ITA", 2.57602392578125, 22},       // Mugello Circuit (Club)
    ForzaTrack{31, "track31", "DEU", 25.378638671875, 36},        // Nürburgring (Full)
    ForzaTrack{32, "track32", "DEU", 20.830474609375, 37},        // Nürburgring (Nordschleife)
    ForzaTrack{33, "track33", "DEU", 5.14877099609375, 37},       // Nürburgring (Grand Prix)
    ForzaTrack{34, "track34", "DEU", 3.62970556640625, 37},       // Nürburgring (Sprint)
    ForzaTrack{3, "track3", "USA", 6.51569189453125, 36},         // Road America (Full)
    ForzaTrack{5, "track5", "USA", 3.52043212890625, 36},         // Road America (East Route)
    ForzaTrack{16, "track16", "USA", 4.088362548828125, 35},      // Road Atlanta (Grand Prix)
    ForzaTrack{17, "track17", "USA", 2.8821044921875, 35},        // Road Atlanta (Short)
    ForzaTrack{40, "track40", "USA", 5.95527880859375, 34},       // Sebring International Raceway (Full)
    ForzaTrack{42, "track42", "USA", 3.21903271484375, 34},       // Sebring International Raceway (Short)
    ForzaTrack{21, "track21", "GBR", 5.89175146484375, 36},       // Silverstone Racing Circuit (Grand Prix)
    ForzaTrack{22, "track22", "GBR", 2.639473876953125, 34},      // Silverstone Racing Circuit (National)
    ForzaTrack{23, "track23", "GBR", 2.979785888671875, 36},     // Silverstone Racing Circuit (International)
    ForzaTrack{1620, "track1620", "USA", 4.4745966796875, 37},   // Sunset Peninsula (Full)
    ForzaTrack{1621, "track1621", "USA", 3.12280322265625, 37},  // Sunset Peninsula (Club)
    ForzaTrack{1622, "track1622", "USA", 4.4742666015625, 37},   // Sunset Peninsula (Full Reverse)
    ForzaTrack{1623, "track1623", "USA", 3.122935546875, 37},    // Sunset Peninsula (Club Reverse)
    ForzaTrack{1624, "track1624", "USA", 3.927311767578125, 35}, // Sunset Peninsula (Oval)
    ForzaTrack{37, "track37", "JPN", 5.80976708984375, 30},      // Suzuka Circuit (Full)
    ForzaTrack{38, "track38", "JPN", 2.253766357421875, 30},     // Suzuka Circuit (East)
    ForzaTrack{990, "track990", "USA", 5.260171875, 22},         // Virginia International Raceway (Full)
    ForzaTrack{991, "track991", "USA", 3.6205986328125, 22},     // Virginia International Raceway (North)
    ForzaTrack{992, "track992", "USA", 2.660853515625, 15},      // Virginia International Raceway (South)
    ForzaTrack{995, "track995", "USA", 6.59850634765625, 22},  // Virginia International Raceway (Grand West)
    ForzaTrack{996, "track996", "USA", 6.75996435546875, 22},  // Virginia International Raceway (Grand East)
    ForzaTrack{870, "track870", "USA", 5.55236328125, 32},     // Watkins Glen (Full)
    ForzaTrack{873, "track873", "USA", 3.94310205078125, 32},  // Watkins Glen (Short)
    ForzaTrack{510, "track510", "ARE", 5.28000146484375, 52},  // Yas Marina Circuit (Full)
    ForzaTrack{511, "track511", "ARE", 3.000190673828125, 52}, // Yas Marina Circuit (North)
    ForzaTrack{512, "track512", "ARE", 2.190637451171875, 29}, // Yas Marina Circuit (South)
    ForzaTrack{513, "track513", "ARE", 2.291108154296875, 52}, // Yas Marina Circuit (North Corkscrew)
}};

// Ids 33 to 38 are absent.
constexpr std::array<F1Track, 36> kF1Tracks{{
    F1Track{0, "Albert Park Circuit", "AUS", 5.278, 23},
    F1Track{1, "Circuit Paul Ricard", "FRA", 5.842, 25},
    F1Track{2, "Shanghai International Circuit", "CHN", 5.451, 24},
    F1Track{3, "Bahrain International Circuit", "BHR", 5.412, 22},
    F1Track{4, "Circuit de Barcelona-Catalunya", "ESP", 4.657, 23},
    F1Track{5, "Circuit de Monaco", "MCO", 3.337, 27},
    F1Track{6, "Circuit Gilles Villeneuve", "CAN", 4.361, 24},
    F1Track{7, "Silverstone Circuit", "GBR", 5.891, 23},
    F1Track{8, "Hockenheimring Baden-Württemberg", "DEU", 4.574, 23},
    F1Track{9, "Hungaroring", "HUN", 4.381, 22},
    F1Track{10, "Circuit de Spa-Francorchamps", "BEL", 7.004, 24},
    F1Track{11, "Autodromo Nazionale Monza", "ITA", 5.793, 22},
    F1Track{12, "Marina Bay Street Circuit", "SGP", 4.928, 26},
    F1Track{13, "Suzuka International Racing Course", "JPN", 5.807, 23},
    F1Track{14, "Yas Marina Circuit", "ARE", 5.281, 24},
    F1Track{15, "Circuit of The Americas", "USA", 5.513, 23},
    F1Track{16, "Autódromo José Carlos Pace", "BRA", 4.309, 21},
    F1Track{17, "Red Bull Ring", "AUT", 4.318, 20},
    F1Track{18, "Sochi Autodrom", "RUS", 5.848, 25},
    F1Track{19, "Autódromo Hermanos Rodríguez", "MEX", 4.304, 22},
    F1Track{20, "Baku City Circuit", "AZE", 6.003, 26},
    F1Track{21, "Bahrain International Circuit (Short)", "BHR", 3.543, 22},
    F1Track{22, "Silverstone Circuit (Short)", "GBR", 2.977, 23},
    F1Track{23, "Circuit of The Americas (Short)", "USA", 3.426, 23},
    F1Track{24, "Suzuka International Racing Course (Short)", "JPN", 2.243, 23},
    F1Track{25, "Hanoi Street Circuit", "VNM", 5.613, 24},
    F1Track{26, "Circuit Zandvoort", "NLD", 4.259, 23},
    F1Track{27, "Autodromo Internazionale Enzo e Dino Ferrari", "ITA", 4.909, 24},
    F1Track{28, "Autódromo Internacional do Algarve", "PRT", 4.653, 23},
    F1Track{29, "Jeddah Corniche Circuit", "SAU", 6.174, 25},
    F1Track{30, "Miami International Autodrome", "USA", 5.412, 24},
    F1Track{31, "Las Vegas Strip Circuit", "USA", 6.201, 26},
    F1Track{32, "Lusail International Circuit", "QAT", 5.419, 23},
    F1Track{39, "Silverstone Circuit (Reverse)", "GBR", 5.891, 23},
    F1Track{40, "Red Bull Ring (Reverse)", "AUT", 4.318, 20},
    F1Track{41, "Circuit Zandvoort (Reverse)", "NLD", 4.259, 23},
}};

constexpr std::array<F1Team, 48> kF1Teams{{
    F1Team{0, "Mercedes"},
    F1Team{1, "Ferrari"},
    F1Team{2, "Red Bull Racing"},
    F1Team{3, "Williams"},
    F1Team{4, "Aston Martin"},
    F1Team{5, "Alpine"},
    F1Team{6, "Racing Bulls"},
    F1Team{7, "Haas"},
    F1Team{8, "McLaren"},
    F1Team{9, "Sauber"},
    F1Team{41, "F1 Generic"},
    F1Team{104, "F1 Custom Team"},
    F1Team{129, "Konnersport"},
    F1Team{142, "APXGP '24"},
    F1Team{143, "ART Grand Prix"},
    F1Team{144, "Campos Racing"},
    F1Team{145, "Carlin"},
    F1Team{146, "PHM Racing"},
    F1Team{147, "DAMS"},
    F1Team{148, "Hitech"},
    F1Team{149, "MP Motorsport"},
    F1Team{150, "Prema Racing"},
    F1Team{151, "Trident"},
    F1Team{152, "Van Amersfoort Racing"},
    F1Team{153, "Virtuosi Racing"},
    F1Team{154, "APXGP '25"},
    F1Team{155, "Konnersport '24"},
    F1Team{158, "ART Grand Prix '24"},
    F1Team{159, "Campos Racing '24"},
    F1Team{160, "Rodin Motorsport '24"},
    F1Team{161, "AIX Racing '24"},
    F1Team{162, "DAMS '24"},
    F1Team{163, "Hitech '24"},
    F1Team{164, "MP Motorsport '24"},
    F1Team{165, "Prema Racing '24"},
    F1Team{166, "Trident '24"},
    F1Team{167, "Van Amersfoort Racing '24"},
    F1Team{168, "Invicta Virtuosi '24"},
    F1Team{185, "Mercedes '24"},
    F1Team{186, "Ferrari '24"},
    F1Team{187, "Red Bull Racing '24"},
    F1Team{188, "Williams '24"},
    F1Team{189, "Aston Martin '24"},
    F1Team{190, "Alpine '24"},
    F1Team{191, "RB '24"},
    F1Team{192, "Haas '24"},
    F1Team{193, "McLaren '24"},
    F1Team{194, "Sauber '24"},
}};

constexpr std::array<ClassColor, 36> kClassColors{{
    ClassColor{"E", 0xFFC7368E},
    ClassColor{"D", 0xFF127F85},
    ClassColor{"C", 0xFFBB7A00},
    ClassColor{"B", 0xFFC54E00},
    ClassColor{"A", 0xFF992800},
    ClassColor{"S", 0xFF613BBF},
    ClassColor{"R", 0xFF025BB6},
    ClassColor{"P", 0xFF0D8640},
    ClassColor{"X", 0xFF405B42},
    ClassColor{"F1 Modern", 0xFFE10600},
    ClassColor{"F1 Classic", 0xFFFFD700},
    ClassColor{"F2", 0xFF00D2BE},
    ClassColor{"F1 Generic", 0xFFFF6800},
    ClassColor{"Beta", 0xFF9B4DCA},
    ClassColor{"Esports", 0xFF0090FF},
    ClassColor{"F1 World", 0xFF00C49F},
    ClassColor{"F1 Elimination", 0xFFFF1E00},
    ClassColor{"LMDh", 0xFFE10600},
    ClassColor{"GT3", 0xFF0090FF},
    ClassColor{"GT4", 0xFF00D2BE},
    ClassColor{"MX-5", 0xFFFF6800},
    ClassColor{"GT", 0xFFFFD700},
    ClassColor{"N-GT", 0xFFFFA500},
    ClassColor{"LMP", 0xFF9B4DCA},
    ClassColor{"GT1", 0xFFFF1E00},
    ClassColor{"Group C", 0xFF00C49F},
    ClassColor{"Sports Car 70", 0xFFDC143C},
    ClassColor{"GTO", 0xFF4169E1},
    ClassColor{"992 Trophy", 0xFF32CD32},
    ClassColor{"964 Trophy", 0xFF20B2AA},
    ClassColor{"Track Day", 0xFFFF69B4},
    ClassColor{"LMH", 0xFFE10600},
    ClassColor{"LMGT3", 0xFF019032},
    ClassColor{"LMP2", 0xFF004086},
    ClassColor{"LMP3", 0xFF2A053C},
    ClassColor{"GTE", 0xFFFFD700},
}};

template <typename Row>
const Row* findBy(std::span<const Row> rows, std::int64_t key, std::int64_t Row::*field) {
    const auto it = std::find_if(rows.begin(), rows.end(), [&](const Row& row) { return row.*field == key; });
    return it == rows.end() ? nullptr : &*it;
}

} // namespace

std::span<const ForzaTrack> forzaTracks() {
    return kForzaTracks;
}
const ForzaTrack* findForzaTrack(std::int64_t ordinal) {
    return findBy(forzaTracks(), ordinal, &ForzaTrack::ordinal);
}

std::span<const F1Track> f1Tracks() {
    return kF1Tracks;
}
const F1Track* findF1Track(std::int64_t id) {
    return findBy(f1Tracks(), id, &F1Track::id);
}

std::span<const F1Team> f1Teams() {
    return kF1Teams;
}
std::optional<std::string_view> f1TeamName(std::int64_t id) {
    if (const auto* team = findBy(f1Teams(), id, &F1Team::id)) {
        return team->name;
    }
    return std::nullopt;
}

std::span<const ClassColor> classColors() {
    return kClassColors;
}

} // namespace halvex::catalog
