import QtQuick
import Halvex.Navigation
import Halvex.Theme
import Halvex.Widgets

// The main window's screens from the start to the home shell, as the screen
// flow (app/window/screen_flow.h) names them: loading, sign-in, username, update
// required, and the home shell's place; the loading screen with its text stands over them while
// the window closes and the last laps are written.
Item {
    id: root

    property QtObject flow: null
    property QtObject auth: null
    property real topInset: 0
    // The home shell (Halvex.Home's HomeMenu over its presenters), given by the
    // composition; null keeps the placeholder first screen.
    property Component homeScreen: null

    readonly property string page: flow ? flow.page : "loading"

    // Leaving the home shell (a sign-out) closes every modal shown over it.
    onPageChanged: {
        if (page !== "home") {
            const open = Navigation.openPresenters.slice()
            for (let i = open.length - 1; i >= 0; --i)
                open[i].close()
        }
    }

    Loader {
        anchors.fill: parent
        focus: true
        sourceComponent: {
            switch (root.page) {
            case "signIn": return signIn
            case "onboarding": return onboarding
            case "loadingWithText": return loadingWithText
            case "home": return home
            case "updateRequired": return updateRequired
            default: return loading
            }
        }
    }

    Component {
        id: loading
        LoadingData { topInset: root.topInset }
    }
    Component {
        id: loadingWithText
        LoadingData { topInset: root.topInset; showText: true }
    }
    Component {
        id: signIn
        AuthScreen { topInset: root.topInset; auth: root.auth }
    }
    Component {
        id: onboarding
        OnboardingPage { topInset: root.topInset; presenter: root.flow ? root.flow.onboarding : null }
    }
    Component {
        id: updateRequired
        UpdateRequiredPage {
            topInset: root.topInset
            presenter: root.flow ? root.flow.updateRequired : null
        }
    }
    Component {
        id: home
        Loader {
            focus: true
            sourceComponent: root.homeScreen ? root.homeScreen : placeholderHome
        }
    }
    Component {
        id: placeholderHome
        FirstScreen { topInset: root.topInset }
    }

    LoadingData {
        anchors.fill: parent
        visible: root.flow ? root.flow.saving : false
        topInset: root.topInset
        showText: true
    }
}
