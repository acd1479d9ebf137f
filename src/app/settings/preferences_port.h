#pragma once

// What the preferences screen reaches beyond the settings it writes: the
// overlay process (whether it runs, the switch's toggle, the restart after a
// refresh-rate change), the telemetry reception's restart, and the display
// language, which every open screen shows at once. The program's is
// DataControllerPreferencesPort (preferences_ports.h); tests give a fake.

#include <string>

namespace halvex::app {

class PreferencesPort {
public:
    virtual ~PreferencesPort() = default;

    // An overlay process in normal mode runs (the data controller holds one).
    virtual bool overlayRunning() const = 0;
    // Starts the overlay process when none runs, else ends it; done when it
    // returns, a failure reported and not passed on.
    virtual void toggleOverlay() = 0;
    // Ends the running overlay process; nothing when none runs.
    virtual void endOverlay() = 0;
    // Starts the overlay process in normal or editing mode.
    virtual void initOverlay(bool editing) = 0;
    // Closes the game socket and starts the reception again with the
    // current settings.
    virtual void restartTelemetry() = 0;
    // Stores the code in "displayLanguage" and switches every open screen
    // to the language.
    virtual void changeLanguage(const std::string& code) = 0;
};

} // namespace halvex::app
