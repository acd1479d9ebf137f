import QtQuick
import Halvex.Dashboard

// The wide layout (2560 x 1080, over 1.85 : 1) in full-screen mode, the gear
// box flashing at the redline.
DashboardPage {
    width: 2560
    height: 1080
    animate: false
    presenter: FakeDashboardPresenter {
        fullScreen: true
        flashing: true
        atRedline: true
        rpm: 8200
        rpmText: "8200"
        deltaText: "+0.123"
        deltaCard: "#F9172B"
        deltaTextColor: "white"
        pitKind: "inThisLap"
        fuelLapsText: "2"
        fuelAlarm: true
        fuelIconColor: "#F9172B"
        fuelAmount: "6.4%"
    }
}
