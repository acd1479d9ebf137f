import QtQuick

// The settings hub as a rail destination, over the home composition's
// settings presenter.
SettingsMenu {
    property QtObject screen: null

    presenter: screen ? screen.settings : null
}
