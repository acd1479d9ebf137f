/*
 * Serves the connection settings, the list of forwarding targets and the target editor from two
 * ports made once in the constructor. The list and the editor share one port, and the target to
 * edit passes between them through editorTarget_: the list's presenter stores it, and the next
 * editor made takes it. After close() no page gets a presenter.
 */
#include "app/settings/connection_destination.h"

#include "app/settings/connection_settings_presenter.h"
#include "app/settings/edit_udp_target_presenter.h"
#include "app/settings/udp_targets_presenter.h"
#include "model/required.h"

#include <stdexcept>
#include <utility>

namespace halvex::app {

ConnectionDestination::ConnectionDestination(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , deps_(std::move(dependencies)) {
    model::required(deps_.clock.get(), "ConnectionDestination", "the clock");
    model::required(deps_.reporter.get(), "ConnectionDestination", "the crash reporter");
    if (!deps_.udpTargets) {
        throw std::invalid_argument("ConnectionDestination needs the forwarding targets' edits");
    }
    // A missing plugin setup is replaced here, so the settings presenter can be given a pointer
    // that is not null.
    if (!deps_.plugin) {
        deps_.plugin = std::make_unique<NotCheckedLmuPluginSetup>();
    }
    // Both ports get the same udpTargets, so it is passed on from deps_ without being moved out.
    connection_ = std::make_unique<DataControllerConnectionPort>(DataControllerConnectionPort::Dependencies{
        .data = deps_.data,
        .settings = deps_.settings,
        .services = deps_.services,
        .udpTargets = deps_.udpTargets,
        .deviceAddresses = deps_.deviceAddresses,
    });
    targets_ = std::make_unique<StoredUdpTargetsPort>(StoredUdpTargetsPort::Dependencies{
        .data = deps_.data,
        .edits = deps_.udpTargets,
        .settings = deps_.settings,
    });
}

ConnectionDestination::~ConnectionDestination() {
    close();
}

QObject* ConnectionDestination::newConnectionSettings(QObject* owner) {
    if (closed_ || owner == nullptr) {
        return nullptr;
    }
    SnackbarHost* snackbars = deps_.snackbars;
    auto presenter = std::make_unique<ConnectionSettingsPresenter>(ConnectionSettingsPresenter::Dependencies{
        .port = connection_.get(),
        .plugin = deps_.plugin.get(),
        .clock = deps_.clock,
        .reporter = deps_.reporter,
        .snackbar = snackbars != nullptr ? std::function<void(Snackbar)>([snackbars](Snackbar snackbar) {
            snackbars->show(std::move(snackbar));
        })
                                         : std::function<void(Snackbar)>(),
        .websiteUrl = deps_.websiteUrl,
        .openUrl = deps_.openUrl,
        .openFolder = {},
    });
    auto* made = presenter.get();
    return pages_.keep(*owner, std::move(presenter), [made] { made->close(); });
}

QObject* ConnectionDestination::newUdpTargets(QObject* owner) {
    if (closed_ || owner == nullptr) {
        return nullptr;
    }
    auto presenter = std::make_unique<UdpTargetsPresenter>(UdpTargetsPresenter::Dependencies{
        .port = targets_.get(),
        .chooseForEditor =
            [this](std::optional<model::UdpTarget> target) { editorTarget_ = std::move(target); },
    });
    auto* made = presenter.get();
    return pages_.keep(*owner, std::move(presenter), [made] { made->close(); });
}

QObject* ConnectionDestination::newTargetEditor(QObject* owner) {
    if (closed_ || owner == nullptr) {
        return nullptr;
    }
    // The exchange empties editorTarget_ as it reads it. Choosing a target and opening the editor
    // passes that target; opening another editor without a new choice passes none, not the earlier
    // one.
    auto presenter = std::make_unique<EditUdpTargetPresenter>(EditUdpTargetPresenter::Dependencies{
        .port = targets_.get(), .target = std::exchange(editorTarget_, {})});
    // Kept without a close callback, unlike the other two presenters, so closing the pages calls
    // nothing on the editor first.
    return pages_.keep(*owner, std::move(presenter));
}

void ConnectionDestination::close() {
    // Raised before the pages close, so a request arriving during closeAll() is refused.
    closed_ = true;
    pages_.closeAll();
}

} // namespace halvex::app
