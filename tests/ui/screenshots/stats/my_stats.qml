import QtQuick
import Halvex.Stats

// "My Stats" over a month of Forza Motorsport races, two classes chosen.
UserStatsPage {
    width: 900
    height: 1240
    presenter: FakeUserStats {}
}
