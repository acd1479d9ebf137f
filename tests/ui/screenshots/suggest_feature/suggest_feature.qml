import QtQuick
import Halvex.Account
import "../account"

// The suggestion form at the dialog's width: a long idea that scrolls
// after ten lines, and the validator's text under an empty field.
Row {
    width: 1000
    height: 520
    spacing: 40

    FeedbackFormPage {
        width: 480
        height: parent.height
        presenter: FakeFeedbackForm {
            titleKey: "suggestFeatureTitle"; hintKey: "suggestFeatureHint"; sendKey: "suggestFeatureSend"
            text: "A darker theme for night races.\nTyre temperatures on the overlay.\nA lap delta bar.\n"
                  + "Fuel per lap in the strategy view.\nSector colours on the track map.\n"
                  + "A bigger gear display.\nExport to the clipboard.\nMore languages.\nBrake bias notes.\n"
                  + "Pit window hints.\nRain tyre advice.\nOne more line at the end."
        }
    }
    FeedbackFormPage {
        width: 480
        height: parent.height
        presenter: FakeFeedbackForm {
            titleKey: "suggestFeatureTitle"; hintKey: "suggestFeatureHint"; sendKey: "suggestFeatureSend"
            errorKey: "suggestFeatureValidator"
        }
    }
}
