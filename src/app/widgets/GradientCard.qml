import QtQuick
import QtQuick.Templates as T
import Halvex.Theme
import Halvex.Widgets

// The translucent card that groups content: a near-black diagonal gradient,
// a thin cool-white border and the faint orange of the accent under it. The
// card takes its content's implicit size plus the padding (the insets).
T.Pane {
    id: card

    property real radius: 10

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)
    padding: 0
    // The content is clipped to the card's rectangle; its corners lie inside
    // the padding on every card the pages build.
    clip: true

    background: GradientBox {
        stops: Theme.cardGradient
        radius: card.radius
        borderColor: Theme.cardBorder
        borderWidth: 1
        shadowColor: Theme.cardShadow
    }
}
