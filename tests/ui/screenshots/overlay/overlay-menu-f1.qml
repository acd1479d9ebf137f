import QtQuick

// The menu's pages for F1 25 in °F: the tyres at four wears (white, yellow,
// brown, red) and temperatures, a three-stop plan with F1 badges, the fuel to
// add in orange-red and three positions lost.
MenuPages {
    tempUnits: "fahrenheit"
    values: ({
        game: 2, // GameId.F125
        wear: [12.4, 55, 65, 71],
        temp: [95.5, 88, 105, 110],
        avgWear: [2.36, 2.8, 3.1, 3.4],
        startingTire: 0,
        totalLaps: 20,
        lapNumber: 12,
        strategy: [{tire: 0, laps: 6, pitLap: 6}, {tire: 2, laps: 7, pitLap: 13}, {tire: 4, laps: 7}],
        currentStint: 1,
        stintLapsLeft: 1,
        fuelLapsLeft: 6,
        fuelPerLap: 0.025,
        fuel: 0.15,
        pitStopTime: 24,
        bestLapTime: 83.456,
        bestStintLapTime: 84.012,
        optimalLapTime: 82.987,
        averageLapTime: 85.25,
        startPosition: 4,
        racePosition: 7
    })
}
