#pragma once

// What the forwarding target screens read and change: the stored targets
// shown (those whose deletion is pending left out), their edits with the
// undo window, and what a new target is made of. The program's port is
// StoredUdpTargetsPort (settings_ports.h) over UdpTargetEdits.
//
// UI thread only.

#include "model/udp_target.h"

#include <string>
#include <vector>

#include <QObject>

namespace halvex::app {

class UdpTargetsPort : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    enum class Stored {
        stored,
        loopsBack,     // this machine on a port the program listens on
        sameAsAnother, // another target has its address and port
        notStored,     // the database could not take it now (reported)
    };

    virtual std::vector<model::UdpTarget> targets() const = 0;
    virtual void toggle(const model::UdpTarget& target) = 0;
    // Hidden at once, deleted unless undone within the undo window (the
    // undo snackbar is the edits').
    virtual void deleteUndoable(const model::UdpTarget& target) = 0;

    // Whether forwarding to the target would come back to this program.
    virtual bool loopsBack(const model::UdpTarget& target) const = 0;
    virtual bool sameAsAnother(const model::UdpTarget& target) const = 0;
    virtual Stored add(const model::UdpTarget& target) = 0;
    virtual Stored update(const model::UdpTarget& target) = 0;

    // The signed-in user's id, a new target's owner.
    virtual std::string ownerId() const = 0;
    // The text of the "updPort" setting, which a new target's port follows.
    virtual std::string updPortSetting() const = 0;

signals:
    void targetsChanged();
};

} // namespace halvex::app
