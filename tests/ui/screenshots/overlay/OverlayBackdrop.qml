import QtQuick

// A dark still in the colours of a racing game at dusk (sky, horizon,
// tarmac with its kerbs), for the overlay's cases: the overlay window is
// see-through, and the offscreen platform draws no alpha channel.
Item {
    Rectangle {
        width: parent.width
        height: parent.height * 0.45
        gradient: Gradient {
            GradientStop {
                position: 0.0
                color: "#1B2838"
            }
            GradientStop {
                position: 1.0
                color: "#4A5A6A"
            }
        }
    }
    Rectangle {
        y: parent.height * 0.45
        width: parent.width
        height: parent.height * 0.55
        gradient: Gradient {
            GradientStop {
                position: 0.0
                color: "#2E3236"
            }
            GradientStop {
                position: 1.0
                color: "#151719"
            }
        }
    }
    Repeater {
        model: 24

        Rectangle {
            required property int index

            x: index * parent.width / 24
            y: parent.height * 0.62
            width: parent.width / 48
            height: parent.height * 0.012
            color: index % 2 === 0 ? "#8C2A2A" : "#B8B8B8"
        }
    }
}
