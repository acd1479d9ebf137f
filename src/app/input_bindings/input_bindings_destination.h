#pragma once

// The screen object of the input binding settings ("InputBindingSettings"):
// a presenter for each page the shell makes (newPage), over the main
// window's input binding manager, living until the page's item goes; its
// close then ends a running capture and resumes the manager at once. Without
// a manager (none was registered) no page gets a presenter. Main thread only.

#include "app/input/input_binding_manager.h"
#include "app/live/live_clock.h"
#include "app/navigation/snackbar_host.h"
#include "app/screens/page_objects.h"
#include "model/crash_reporter.h"
#include "model/shared_preferences.h"
#include "model/text_lookup.h"

#include <memory>

#include <QObject>

namespace halvex::app {

class InputBindingsDestination : public QObject {
    Q_OBJECT

public:
    struct Dependencies {
        InputBindingManager* manager = nullptr;         // null: no page gets a presenter
        model::SharedPreferences* settings = nullptr;   // required
        std::shared_ptr<LiveClock> clock;               // required
        std::shared_ptr<model::CrashReporter> reporter; // required
        SnackbarHost* snackbars = nullptr;              // null: no snackbars
        model::TextLookup texts;
    };

    explicit InputBindingsDestination(Dependencies dependencies, QObject* parent = nullptr);
    ~InputBindingsDestination() override;

    // A presenter for the page whose root item is `owner`; null after
    // close(), without an owner or without a manager.
    Q_INVOKABLE QObject* newPage(QObject* owner);

    // The program ends: every page's presenter closes, no page opens any more.
    void close();

private:
    Dependencies deps_;
    PageObjects pages_{*this};
    bool closed_ = false;
};

} // namespace halvex::app
