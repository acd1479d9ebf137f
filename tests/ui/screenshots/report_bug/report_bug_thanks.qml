import QtQuick
import Halvex.Account
import "../account"

// A 1024 × 768 window with the problem report handed over: the thank-you
// dialog over the form.
Item {
    width: 1024
    height: 768

    FeedbackFormPage {
        x: 272
        y: 154
        width: 480
        height: 460
        presenter: FakeFeedbackForm { text: "The overlay flickers in full screen."; thanksShown: true }
    }
}
