import QtQuick

// What the track list binds to (app/stats/select_track_presenter.h): the
// first sixteen tracks of the catalogue by name, each with the icons of its
// games in the order of their display names.
QtObject {
    property var tracks: [
        { name: "Albert Park Circuit", countryCode: "AUS", tappable: true, icons: [{ gameId: 2, ordinal: 0, icon: "F1_Icon", label: "F1" }] },
        { name: "Autodromo Internazionale Enzo e Dino Ferrari", countryCode: "ITA", tappable: true, icons: [{ gameId: 2, ordinal: 27, icon: "F1_Icon", label: "F1" }, { gameId: 3, ordinal: 19, icon: "PMR_Icon", label: "PMR" }] },
        { name: "Autodromo Internazionale del Mugello (Club)", countryCode: "ITA", tappable: true, icons: [{ gameId: 0, ordinal: 36, icon: "FM_Icon", label: "FM" }] },
        { name: "Autodromo Internazionale del Mugello (Full)", countryCode: "ITA", tappable: true, icons: [{ gameId: 0, ordinal: 35, icon: "FM_Icon", label: "FM" }] },
        { name: "Autodromo Nazionale Monza", countryCode: "ITA", tappable: true, icons: [{ gameId: 2, ordinal: 11, icon: "F1_Icon", label: "F1" }, { gameId: 3, ordinal: 24, icon: "PMR_Icon", label: "PMR" }] },
        { name: "Autódromo Hermanos Rodríguez", countryCode: "MEX", tappable: true, icons: [{ gameId: 2, ordinal: 19, icon: "F1_Icon", label: "F1" }] },
        { name: "Autódromo Internacional do Algarve", countryCode: "PRT", tappable: true, icons: [{ gameId: 2, ordinal: 28, icon: "F1_Icon", label: "F1" }] },
        { name: "Autódromo José Carlos Pace", countryCode: "BRA", tappable: true, icons: [{ gameId: 2, ordinal: 16, icon: "F1_Icon", label: "F1" }, { gameId: 3, ordinal: 27, icon: "PMR_Icon", label: "PMR" }] },
        { name: "Bahrain International Circuit", countryCode: "BHR", tappable: true, icons: [{ gameId: 2, ordinal: 3, icon: "F1_Icon", label: "F1" }] },
        { name: "Bahrain International Circuit (Short)", countryCode: "BHR", tappable: true, icons: [{ gameId: 2, ordinal: 21, icon: "F1_Icon", label: "F1" }] },
        { name: "Baku City Circuit", countryCode: "AZE", tappable: true, icons: [{ gameId: 2, ordinal: 20, icon: "F1_Icon", label: "F1" }] },
        { name: "Brands Hatch Circuit (Grand Prix)", countryCode: "GBR", tappable: true, icons: [{ gameId: 0, ordinal: 860, icon: "FM_Icon", label: "FM" }] },
        { name: "Brands Hatch Circuit (Indy)", countryCode: "GBR", tappable: true, icons: [{ gameId: 0, ordinal: 861, icon: "FM_Icon", label: "FM" }] },
        { name: "Canadian Tire Motorsport Park (Grand Prix)", countryCode: "CAN", tappable: true, icons: [{ gameId: 3, ordinal: 3, icon: "PMR_Icon", label: "PMR" }] },
        { name: "Circuit Gilles Villeneuve", countryCode: "CAN", tappable: true, icons: [{ gameId: 2, ordinal: 6, icon: "F1_Icon", label: "F1" }] },
        { name: "Circuit Paul Ricard", countryCode: "FRA", tappable: true, icons: [{ gameId: 2, ordinal: 1, icon: "F1_Icon", label: "F1" }] }
    ]
    signal trackSelected(var trackOrdinal, int gameId)
    function select(index) { return false }
}
