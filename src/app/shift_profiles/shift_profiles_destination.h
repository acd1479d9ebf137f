#pragma once

// The screen object of the shift-lights settings and the profile editor
// ("ShiftLightsSettings", "EditShiftProfile"): the port over the store and
// the selected profile, made once, and a presenter for each page the shell
// makes (newShiftLights for a ShiftLightsBody wherever it sits,
// newProfileEditor, newCarPicker for the editor's vehicle), each living
// until its page's item goes. The body chooses what the next editor opens
// with; the editor page then asks for its presenter. Main thread only.

#include "app/navigation/snackbar_host.h"
#include "app/screens/page_objects.h"
#include "app/shift_profiles/shift_profiles_port.h"

#include <functional>
#include <memory>
#include <optional>

#include <QObject>

namespace halvex::app {

class ShiftProfilesDestination : public QObject {
    Q_OBJECT

public:
    struct Dependencies {
        std::unique_ptr<ShiftProfilesPort> port{}; // required
        SnackbarHost* snackbars = nullptr;         // null: no snackbars
        // Whether the signed-in user sees the beta games in the car picker;
        // null: no.
        std::function<bool()> betaTester{};
    };

    // Throws std::invalid_argument without a required dependency.
    explicit ShiftProfilesDestination(Dependencies dependencies, QObject* parent = nullptr);
    ~ShiftProfilesDestination() override;

    // A presenter for the page whose root item is `owner`; null after
    // close() or without an owner.
    Q_INVOKABLE QObject* newShiftLights(QObject* owner);
    // The editor of what a body chose last (a new profile when nothing was
    // chosen); the choice is used once.
    Q_INVOKABLE QObject* newProfileEditor(QObject* owner);
    // The car picker, starting on `currentCode`.
    Q_INVOKABLE QObject* newCarPicker(qint64 currentCode, QObject* owner);

    void close();

private:
    Dependencies deps_;
    std::optional<model::ShiftProfile> editorProfile_;
    PageObjects pages_{*this};
    bool closed_ = false;
};

} // namespace halvex::app
