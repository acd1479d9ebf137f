import QtQuick
import Halvex.Theme
import Halvex.Widgets
import Halvex.Navigation
import Halvex.Settings
import Halvex.Home

// The shift-profile editor: the name as the title with the close button;
// then the name field, the vehicle (the car picker opens over the editor),
// the illustration of the lights (white, amber and red at 6 : 3 : 2, the
// optimal shift and the redline in percent under them), the maximum rpm, the
// redline and the optimal shift, each a slider and a value box, the ten
// gears, and Save. A value box opens the value dialog, which applies every
// text at once and closes with Done, Enter or Escape. Everything binds to
// the presenter (edit_shift_profile_presenter.h).
GradientScaffold {
    id: page

    property QtObject presenter: null
    // The shift-profile screens' object, for the car picker's presenter.
    property QtObject screen: null

    signal closeRequested()

    readonly property bool ready: presenter !== null

    function openCarPicker() {
        Navigation.showModal(page, carPicker, { widthFactor: 0.5 })
    }

    Component {
        id: carPicker
        PickACar {
            id: picker
            Component.onCompleted: presenter = page.screen ? page.screen.newCarPicker(page.presenter.vehicle, picker)
                                                           : null
            Connections {
                target: picker.presenter
                function onPicked(code) {
                    page.presenter.setVehicle(code)
                    Navigation.closeModal(picker)
                }
            }
            onCloseRequested: Navigation.closeModal(picker)
        }
    }

    component SectionLabel: Text {
        width: parent ? parent.width : 0
        textFormat: Text.PlainText
        color: "#C4C4C4"
        font.family: Theme.faceNotoSans
        font.pixelSize: 13
        font.weight: Font.DemiBold
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
    component Heading: Text {
        width: parent ? parent.width : 0
        textFormat: Text.PlainText
        color: "white"
        font.family: Theme.faceReadexPro
        font.pixelSize: 18
        font.weight: Font.DemiBold
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
    component ValueBox: Rectangle {
        id: box
        property string text: ""
        signal tapped()
        width: 120
        height: 34
        radius: 8
        color: Qt.rgba(1, 1, 1, 0.06)
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.2)
        Text {
            anchors.fill: parent
            anchors.leftMargin: 6
            anchors.rightMargin: 6
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
            text: box.text
            color: "white"
            font.family: Theme.faceNotoSans
            font.pixelSize: 14
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
            elide: Text.ElideRight
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: box.tapped()
        }
    }
    component SliderRow: Item {
        id: sliderRow
        property alias from: slider.from
        property alias to: slider.to
        property alias value: slider.value
        property alias boxText: box.text
        signal moved(real value)
        signal boxTapped()
        width: parent ? parent.width : 0
        height: 40
        RpmSlider {
            id: slider
            anchors.left: parent.left
            anchors.right: box.left
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            onMoved: (value) => sliderRow.moved(value)
        }
        ValueBox {
            id: box
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            onTapped: sliderRow.boxTapped()
        }
    }

    Item {
        id: header
        width: parent.width
        height: 64
        Text {
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - 120)
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            text: page.ready ? page.presenter.name : ""
            color: "white"
            font.family: Theme.faceReadexPro
            font.pixelSize: 18
            font.weight: Font.DemiBold
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        CloseButton {
            objectName: "closeShiftProfileEditor"
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            onClicked: page.closeRequested()
        }
    }

    Flickable {
        id: scroll
        objectName: "shiftProfileForm"
        y: header.height
        width: parent.width
        height: parent.height - y
        contentHeight: form.implicitHeight + 40
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: form
            x: 20
            width: scroll.width - 40
            spacing: 10

            SectionLabel { text: qsTrId("editShiftProfileName") }
            SettingsField {
                objectName: "shiftProfileNameField"
                width: parent.width
                text: page.ready ? page.presenter.name : ""
                error: page.ready && page.presenter.nameError !== ""
                input.horizontalAlignment: TextInput.AlignLeft
                onEdited: (text) => { page.presenter.name = text }
            }
            Text {
                visible: page.ready && page.presenter.nameError !== ""
                width: parent.width
                textFormat: Text.PlainText
                text: visible ? qsTrId(page.presenter.nameError) : ""
                color: "#FF5252"
                font.family: Theme.faceNotoSans
                font.pixelSize: 12
                wrapMode: Text.Wrap
            }

            SectionLabel { text: qsTrId("editShiftProfileVehicle") }
            Rectangle {
                objectName: "shiftProfileVehicleButton"
                width: parent.width
                height: 46
                radius: 10
                color: "#2E2A2A"
                Text {
                    anchors.left: parent.left
                    anchors.leftMargin: 14
                    anchors.right: vehicleArrow.left
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: !page.ready || page.presenter.vehicleGeneral ? qsTrId("editShiftProfileVehicleGeneral")
                                                                       : page.presenter.vehicleName
                    color: "white"
                    font.family: Theme.faceNotoSans
                    font.pixelSize: 15
                    elide: Text.ElideRight
                }
                SvgBox {
                    id: vehicleArrow
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16
                    height: 16
                    opacity: 0.7
                    source: "qrc:/halvex/qml/Halvex/ShiftProfiles/icons/chevron.svg"
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: page.openCarPicker()
                }
            }

            Item { width: 1; height: 6 }
            Heading { text: qsTrId("editShiftProfileCarSettings") }

            // The lights: fixed proportions, only the labels follow the values.
            Item {
                width: parent.width
                height: 76
                Text {
                    x: 0
                    textFormat: Text.PlainText
                    text: "0 RPM"
                    color: "#C4C4C4"
                    font.family: Theme.faceNotoSans
                    font.pixelSize: 11
                }
                Text {
                    anchors.right: parent.right
                    textFormat: Text.PlainText
                    text: "Max RPM"
                    color: "#C4C4C4"
                    font.family: Theme.faceNotoSans
                    font.pixelSize: 11
                }
                Row {
                    id: bar
                    y: 18
                    width: parent.width
                    height: 14
                    readonly property real unit: width / 11
                    Rectangle { width: bar.unit * 6; height: parent.height; color: "white" }
                    Rectangle { id: amber; width: bar.unit * 3; height: parent.height; color: "#F5A40D" }
                    Rectangle { width: bar.unit * 2; height: parent.height; color: "#F9172B" }
                }
                Text {
                    x: bar.unit * 6
                    y: bar.y + bar.height + 6
                    width: bar.unit * 3 - 4
                    textFormat: Text.PlainText
                    text: qsTrId("shiftLightsSettingsShiftLightsImage")
                          .replace("@value", page.ready ? page.presenter.optimalShiftPercent : 0)
                    color: "#F5A40D"
                    font.family: Theme.faceNotoSans
                    font.pixelSize: 11
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                Text {
                    x: bar.unit * 9
                    y: bar.y + bar.height + 6
                    width: bar.unit * 2
                    textFormat: Text.PlainText
                    text: qsTrId("shiftLightsSettingsRedlineImage")
                          .replace("@value", page.ready ? page.presenter.redlinePercent : 0)
                    color: "#F9172B"
                    font.family: Theme.faceNotoSans
                    font.pixelSize: 11
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
            }

            SectionLabel { text: qsTrId("editShiftProfileCarMaxRpm") }
            SliderRow {
                objectName: "shiftProfileMaxRpm"
                from: page.ready ? page.presenter.minRpm : 3000
                to: page.ready ? page.presenter.maxRpmLimit : 18000
                value: page.ready ? page.presenter.maxRpm : 0
                boxText: page.ready ? page.presenter.maxRpmText : ""
                onMoved: (value) => page.presenter.setMaxRpm(value)
                onBoxTapped: page.presenter.openDialog("maxRpm", 0)
            }
            SectionLabel { text: qsTrId("editShiftProfileRedline") }
            SliderRow {
                objectName: "shiftProfileRedline"
                from: 0
                to: 100
                value: page.ready ? page.presenter.redlinePosition : 0
                boxText: page.ready ? page.presenter.redlineRpmText : ""
                onMoved: (value) => page.presenter.setRedlinePosition(value)
                onBoxTapped: page.presenter.openDialog("redline", 0)
            }
            SectionLabel { text: qsTrId("editShiftProfileOptimalShift") }
            SliderRow {
                objectName: "shiftProfileOptimalShift"
                from: 0
                to: 100
                value: page.ready ? page.presenter.optimalShiftPosition : 0
                boxText: page.ready ? page.presenter.optimalShiftRpmText : ""
                onMoved: (value) => page.presenter.setOptimalShiftPosition(value)
                onBoxTapped: page.presenter.openDialog("optimalShift", 0)
            }

            Item { width: 1; height: 6 }
            Heading { text: qsTrId("editShiftProfileGearRpm") }
            Repeater {
                model: page.ready ? page.presenter.gears : []
                delegate: Column {
                    required property var modelData
                    width: form.width
                    spacing: 2
                    SectionLabel {
                        text: qsTrId("editShiftProfileGearNumber").replace("@number", modelData.gear)
                    }
                    SliderRow {
                        from: 0
                        to: page.presenter.maxRpm
                        value: modelData.value
                        boxText: modelData.text !== "" ? modelData.text : qsTrId("editShiftProfileNotConfigured")
                        onMoved: (value) => page.presenter.setGear(modelData.gear, value)
                        onBoxTapped: page.presenter.openDialog("gear", modelData.gear)
                    }
                }
            }

            Item { width: 1; height: 8 }
            SettingsButton {
                objectName: "saveShiftProfile"
                width: parent.width
                text: qsTrId("editShiftProfileSave")
                onClicked: page.presenter.save()
            }
        }
    }

    // The value dialog over the editor.
    Rectangle {
        id: dialogBarrier
        objectName: "shiftProfileValueDialog"
        anchors.fill: parent
        visible: page.ready && page.presenter.dialogOpen
        color: Qt.rgba(0, 0, 0, 0.54)
        onVisibleChanged: if (visible) { field.input.selectAll(); field.input.forceActiveFocus() }
        // Taps outside the dialog do not close it.
        MouseArea { anchors.fill: parent }

        Rectangle {
            anchors.centerIn: parent
            width: Math.min(parent.width - 40, 320)
            height: dialogColumn.implicitHeight + 40
            radius: 16
            color: "#2E2A2A"
            Column {
                id: dialogColumn
                x: 20
                y: 20
                width: parent.width - 40
                spacing: 14
                Text {
                    width: parent.width
                    textFormat: Text.PlainText
                    text: !page.ready || page.presenter.dialogTitleKey === "" ? ""
                          : qsTrId(page.presenter.dialogTitleKey).replace("@number", page.presenter.dialogGear)
                    color: "white"
                    font.family: Theme.faceReadexPro
                    font.pixelSize: 17
                    font.weight: Font.DemiBold
                    wrapMode: Text.Wrap
                }
                Item {
                    width: parent.width
                    height: 40
                    SettingsField {
                        id: field
                        objectName: "shiftProfileValueField"
                        text: page.ready ? page.presenter.dialogText : ""
                        anchors.left: parent.left
                        anchors.right: suffix.left
                        anchors.rightMargin: 8
                        height: parent.height
                        maximumLength: 6
                        inputMethodHints: Qt.ImhDigitsOnly
                        validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
                        onEdited: (text) => page.presenter.dialogEdited(text)
                        // Escape is not the text input's: it comes up to here.
                        Keys.onEscapePressed: (event) => { page.presenter.closeDialog(); event.accepted = true }
                        Connections {
                            target: field.input
                            function onAccepted() { page.presenter.closeDialog() }
                        }
                    }
                    Text {
                        id: suffix
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: "RPM"
                        color: "#C4C4C4"
                        font.family: Theme.faceNotoSans
                        font.pixelSize: 14
                    }
                }
                // Done: the field applied every text already.
                Rectangle {
                    objectName: "shiftProfileValueDone"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 44
                    height: 44
                    radius: 22
                    color: Theme.accent
                    SvgBox {
                        anchors.centerIn: parent
                        width: 20
                        height: 20
                        source: "qrc:/halvex/qml/Halvex/ShiftProfiles/icons/check.svg"
                    }
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: page.presenter.closeDialog()
                    }
                }
            }
        }
    }
}
