import QtQuick

// The menu's pages for Forza Motorsport in °C: temperatures arriving in °F
// shown with one decimal, compound discs, a plan cut to six stints from the
// current one, Pit In this lap and two positions gained.
MenuPages {
    tempUnits: "celsius"
    values: ({
        game: 0, // GameId.ForzaMotorsport
        wear: [0, 49.9, -5, 120],
        temp: [200, 185, 230, 150],
        avgWear: [1.2, 1.25, 0, 1.9],
        startingTire: 2,
        totalLaps: 80,
        lapNumber: 31,
        strategy: [{tire: 2, laps: 10, pitLap: 10}, {tire: 4, laps: 10, pitLap: 20},
                   {tire: 0, laps: 10, pitLap: 30}, {tire: 2, laps: 10, pitLap: 40},
                   {tire: 4, laps: 10, pitLap: 50}, {tire: 0, laps: 10, pitLap: 60},
                   {tire: 2, laps: 10, pitLap: 70}, {tire: 4, laps: 10}],
        currentStint: 3,
        stintLapsLeft: 0,
        fuelLapsLeft: 4,
        fuelPerLap: 0.0236,
        fuel: 0.6,
        pitStopTime: 31,
        bestLapTime: 101.5,
        bestStintLapTime: 102.25,
        optimalLapTime: 100.875,
        averageLapTime: 103.0,
        startPosition: 9,
        racePosition: 7
    })
}
