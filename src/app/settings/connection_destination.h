#pragma once

// The screen object of the connection settings and the forwarding target
// screens ("ConnectionSettings", "UdpTargetsMenu", "EditUdpTarget"): the
// ports over the data controller, made once, and a presenter for each page
// the shell makes (newConnectionSettings, newUdpTargets, newTargetEditor),
// living until the page's item goes and released on the next turn of the
// event loop, so that bindings torn down with the item still find it.
//
// The targets list chooses what the next editor opens with (a target, or a
// new one); the editor page then asks for its presenter. Main thread only.

#include "app/controllers/data_controller.h"
#include "app/controllers/udp_target_edits.h"
#include "app/live/live_clock.h"
#include "app/navigation/snackbar_host.h"
#include "app/screens/page_objects.h"
#include "app/settings/lmu_plugin_setup.h"
#include "app/settings/settings_ports.h"
#include "model/crash_reporter.h"
#include "model/shared_preferences.h"

#include <functional>
#include <memory>
#include <optional>

#include <QObject>
#include <QStringList>
#include <QUrl>

namespace halvex::library {
class SessionStoreServices;
}

namespace halvex::app {

class ConnectionDestination : public QObject {
    Q_OBJECT

public:
    struct Dependencies {
        DataController* data = nullptr;               // required
        model::SharedPreferences* settings = nullptr; // required
        std::function<library::SessionStoreServices*()> services{};
        std::function<UdpTargetEdits*()> udpTargets{}; // required
        std::function<QStringList()> deviceAddresses{};
        std::shared_ptr<LiveClock> clock;               // required
        std::shared_ptr<model::CrashReporter> reporter; // required
        SnackbarHost* snackbars = nullptr;              // null: no snackbars
        QUrl websiteUrl{};
        std::function<void(const QUrl&)> openUrl{};
        // Null: NotCheckedLmuPluginSetup.
        std::unique_ptr<LmuPluginSetup> plugin{};
    };

    // Throws std::invalid_argument without a required dependency.
    explicit ConnectionDestination(Dependencies dependencies, QObject* parent = nullptr);
    ~ConnectionDestination() override;

    // A presenter for the page whose root item is `owner`; null after
    // close() or without an owner.
    Q_INVOKABLE QObject* newConnectionSettings(QObject* owner);
    Q_INVOKABLE QObject* newUdpTargets(QObject* owner);
    // The editor of what the targets list chose last (a new target when
    // nothing was chosen); the choice is used once.
    Q_INVOKABLE QObject* newTargetEditor(QObject* owner);

    // The program ends: every page's presenter stops, no page opens any more.
    void close();

private:
    Dependencies deps_;
    std::unique_ptr<DataControllerConnectionPort> connection_;
    std::unique_ptr<StoredUdpTargetsPort> targets_;
    std::optional<model::UdpTarget> editorTarget_;
    PageObjects pages_{*this};
    bool closed_ = false;
};

} // namespace halvex::app
