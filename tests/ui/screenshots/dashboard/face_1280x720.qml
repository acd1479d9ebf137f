import QtQuick
import Halvex.Dashboard

// The built-in face at its reference size, with the app bar, live values of
// a replayed Forza Motorsport lap, and a recording running.
DashboardPage {
    width: 1280
    height: 720
    animate: false
    presenter: FakeDashboardPresenter {}
}
