import QtQuick
import Halvex.Theme
import Halvex.Overlay

// The accelerometer panel at its design size (235 x 235): the g-circle with
// its dot, the smoothed longitudinal g above it and the lateral g to its
// right. Each rebuild moves the readouts a thirtieth of the way.
Item {
    id: accelerometer

    property QtObject panel: null
    property QtObject overlay: null
    // OverlayAccelerometerPresenter; the frame's unless given.
    property QtObject presenter: overlay && overlay.panels ? overlay.panels.accelerometer : null

    width: 235
    height: 235

    onPresenterChanged: if (presenter) presenter.rebuild()
    Connections {
        target: accelerometer.panel
        function onRefreshed() {
            if (accelerometer.presenter)
                accelerometer.presenter.rebuild();
        }
    }

    component Readout: Text {
        width: 60
        height: 22
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: "white"
        font.family: Theme.faceNotoSans
        font.pixelSize: 16
        font.weight: 600
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 8
        maximumLineCount: 1
        style: Text.Raised
        styleColor: "#73000000"
        textFormat: Text.PlainText
    }

    AccelerometerOverlay {
        objectName: "accelerometerCircle"
        anchors.centerIn: parent
        width: 140
        height: 140
        longitudinal: accelerometer.presenter ? accelerometer.presenter.longitudinal : 0
        lateral: accelerometer.presenter ? accelerometer.presenter.lateral : 0
    }
    // 180 above the centre line (its bottom inset), centred.
    Readout {
        objectName: "longitudinalG"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -90
        text: accelerometer.presenter ? accelerometer.presenter.longitudinalG : "0.00"
    }
    // 200 to the right (its left inset), centred.
    Readout {
        objectName: "lateralG"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: 100
        anchors.verticalCenter: parent.verticalCenter
        text: accelerometer.presenter ? accelerometer.presenter.lateralG : "0.00"
    }
}
