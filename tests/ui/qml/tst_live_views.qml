import QtQuick
import QtTest
import Halvex.Widgets
import Halvex.LiveViews

// The live views laid out in QML: the pedal bar, the sliding app bar and the
// compound disc.
Item {
    width: 400
    height: 300

    AccelBrakeBar {
        id: pedals
        barWidth: 100
    }

    Column {
        y: 40
        width: 300
        SlidingAppBar {
            id: sliding
            width: 300
            duration: 100
            Rectangle { id: appBar; width: 300; height: 56; color: "grey" }
        }
        Rectangle { id: below; width: 300; height: 20; color: "orange" }
    }

    TireCompoundWidget {
        id: compound
        y: 200
        tire: TireType.OneStintMedium
        size: 30
    }

    TestCase {
        name: "LiveViews"
        when: windowShown

        function child(item, name) {
            for (let i = 0; i < item.children.length; ++i) {
                if (item.children[i].objectName === name)
                    return item.children[i]
            }
            return null
        }

        function test_pedalFillsOverlapWithTheBrakeOnTop() {
            pedals.throttleFraction = 0.6
            pedals.brakeFraction = 0.6
            const throttle = child(pedals, "throttle")
            const brake = child(pedals, "brake")
            compare(throttle.x, 0)
            compare(throttle.width, 60)
            compare(brake.x, 40)
            compare(brake.width, 60)
            compare(throttle.x + throttle.width - brake.x, 20)
            // Red where they meet: the brake lies on top.
            const image = grabImage(pedals)
            compare(image.pixel(50, 9), Qt.rgba(0xF9 / 255, 0x17 / 255, 0x2B / 255, 1))
        }

        function test_pedalsAtZeroShowTheBareTrack() {
            pedals.throttleFraction = 0
            pedals.brakeFraction = 0
            verify(!child(pedals, "throttle").visible)
            verify(!child(pedals, "brake").visible)
            verify(child(pedals, "track").visible)
        }

        function test_hidingIsImmediateShowingSlidesIn() {
            compare(sliding.height, 56)
            sliding.shown = false
            verify(!appBar.visible)
            compare(sliding.height, 56) // the page keeps the bar's space
            compare(below.y, 56)
            tryCompare(sliding, "value", 1)
            sliding.shown = true
            verify(appBar.visible)
            verify(sliding.value > 0.5) // starts slid up ...
            tryCompare(sliding, "value", 0) // ... and slides into place
            compare(appBar.parent.y, 0)
        }

        function test_compoundDiscShowsItsLetterInItsColour() {
            compare(compound.compoundColor, Qt.rgba(0xC2 / 255, 0x93 / 255, 0xE9 / 255, 1))
            compare(TireColorHelper.compoundLetter(TireType.OneStintMedium), "M")
            compound.isActive = false
            fuzzyCompare(compound.compoundColor.a, 0.5, 0.01)
            compare(compound.implicitWidth, 35)
        }
    }
}
