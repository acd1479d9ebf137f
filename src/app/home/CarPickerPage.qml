import QtQuick

// The car picker as a page of its own, opened from another screen with the
// car it starts on; its presenter comes from the home composition and
// follows a replaced car table.
PickACar {
    id: picker

    property QtObject screen: null
    property int currentCode: 0

    Component.onCompleted: presenter = screen ? screen.newCarPicker(currentCode, picker) : null
}
