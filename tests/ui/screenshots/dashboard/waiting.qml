import QtQuick
import Halvex.Dashboard

// The page before telemetry arrives: the waiting view with the Forza
// Motorsport port, no record button, the built-in face alone in the title.
DashboardPage {
    width: 1280
    height: 720
    animate: false
    presenter: FakeDashboardPresenter {
        displayData: false
        recordButtonVisible: false
        showChevrons: false
    }
}
