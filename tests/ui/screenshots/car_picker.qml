import QtQuick
import Halvex.Home

// The car picker: Forza Motorsport with the general profile ticked, and
// Project Motor Racing searched for "gt3" with one car ticked, for a beta
// tester (three games).
Row {
    width: 1040
    height: 640
    spacing: 20

    component FakePicker: QtObject {
        property var games: [{ gameId: 0, name: "Forza Motorsport" }, { gameId: 3, name: "Project Motor Racing" }]
        property int selectedGame: 0
        property string searchText: ""
        property var rows: []
        function selectGame(id) {}
        function setSearchText(text) {}
        function pick(code) {}
    }

    PickACar {
        width: 510
        height: 640
        presenter: FakePicker {
            rows: [
                { code: 0, label: "", general: true, checked: true },
                { code: 2352, label: "2021 Acura NSX", general: false, checked: false },
                { code: 1287, label: "1992 Alfa Romeo 155 Q4", general: false, checked: false },
                { code: 3071, label: "2019 Aston Martin Vantage GT3", general: false, checked: false },
                { code: 3345, label: "2022 Audi R8 LMS Evo II GT3", general: false, checked: false },
                { code: 2787, label: "2020 BMW M2 Competition", general: false, checked: false },
                { code: 3112, label: "2017 Chevrolet Corvette C7.R", general: false, checked: false },
                { code: 3424, label: "2023 Ferrari 296 GT3", general: false, checked: false },
                { code: 2201, label: "2018 Ford GT", general: false, checked: false },
                { code: 3001, label: "2019 Honda Civic Type R", general: false, checked: false },
                { code: 3502, label: "2022 Lamborghini Huracán GT3 EVO2", general: false, checked: false }
            ]
        }
    }
    PickACar {
        width: 510
        height: 640
        presenter: FakePicker {
            games: [{ gameId: 0, name: "Forza Motorsport" }, { gameId: 3, name: "Project Motor Racing" },
                    { gameId: 4, name: "Le Mans Ultimate" }]
            selectedGame: 3
            searchText: "gt3"
            rows: [
                { code: 0, label: "", general: true, checked: false },
                { code: 1000005, label: "Ardent GT3 Evo", general: false, checked: true },
                { code: 1000009, label: "Kestrel GT3", general: false, checked: false }
            ]
        }
        Component.onCompleted: {}
    }
}
