/*
 * Passes the actions on a row, named by its target id, to the port and shows the port's list. An
 * action changes no row here: the port announces its new list, and reload takes it into the model.
 */
#include "app/settings/udp_targets_presenter.h"

#include "model/required.h"

#include <stdexcept>
#include <utility>

namespace halvex::app {

UdpTargetsPresenter::UdpTargetsPresenter(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , deps_(std::move(dependencies)) {
    model::required(deps_.port, "UdpTargetsPresenter", "the targets port");
    if (!deps_.chooseForEditor) {
        throw std::invalid_argument("UdpTargetsPresenter needs the editor's choice");
    }
    connect(deps_.port, &UdpTargetsPort::targetsChanged, this, &UdpTargetsPresenter::reload);
    reload();
}

void UdpTargetsPresenter::reload() {
    // Taken before the rows change, so that emptyChanged goes out only when the list becomes empty
    // or stops being so.
    const bool wasEmpty = empty();
    rows_.setTargets(deps_.port->targets());
    if (empty() != wasEmpty) {
        emit emptyChanged();
    }
}

// The port may answer at once with a new list: it is handed copies, never
// the rows themselves.
void UdpTargetsPresenter::toggle(const QString& targetId) {
    if (const auto* target = rows_.find(targetId)) {
        const model::UdpTarget switched = *target;
        deps_.port->toggle(switched);
    }
}

void UdpTargetsPresenter::remove(const QString& targetId) {
    if (const auto* target = rows_.find(targetId)) {
        const model::UdpTarget gone = *target;
        deps_.port->deleteUndoable(gone);
    }
}

void UdpTargetsPresenter::edit(const QString& targetId) {
    if (const auto* target = rows_.find(targetId)) {
        // The choice is stored before the signal, because a directly connected page may open the
        // editor inside the emit and needs it by then.
        deps_.chooseForEditor(*target);
        emit editorRequested();
    }
}

void UdpTargetsPresenter::add() {
    deps_.chooseForEditor(std::nullopt);
    emit editorRequested();
}

void UdpTargetsPresenter::close() {
    // Cuts every connection from the port to this object; the rows stay as they last were.
    disconnect(deps_.port, nullptr, this, nullptr);
}

} // namespace halvex::app
