#pragma once

// The forwarding targets list: one row per target shown, following the
// port's list as it changes; a row's switch turns the target on or off, the
// delete action hides it at once with the undo window, a tap or the plus
// button chooses what the editor opens with (editorRequested: the page asks
// the shell for the editor). UI thread only.

#include "app/settings/udp_target_list_model.h"
#include "app/settings/udp_targets_port.h"

#include <functional>
#include <optional>

#include <QAbstractItemModel>
#include <QObject>
#include <QString>

namespace halvex::app {

class UdpTargetsPresenter : public QObject {
    Q_OBJECT
    // Rows: targetId, ip, port, enabled.
    Q_PROPERTY(QAbstractItemModel* targets READ targets CONSTANT)
    Q_PROPERTY(bool empty READ empty NOTIFY emptyChanged)

public:
    struct Dependencies {
        UdpTargetsPort* port = nullptr; // required
        // What the editor opens with: a target, or none for a new one.
        std::function<void(std::optional<model::UdpTarget>)> chooseForEditor{}; // required
    };

    // Throws std::invalid_argument without a required dependency.
    explicit UdpTargetsPresenter(Dependencies dependencies, QObject* parent = nullptr);

    QAbstractItemModel* targets() { return &rows_; }
    bool empty() const { return rows_.rowCount() == 0; }

    // By the row's target id; an id no row has changes nothing.
    Q_INVOKABLE void toggle(const QString& targetId);
    Q_INVOKABLE void remove(const QString& targetId);
    Q_INVOKABLE void edit(const QString& targetId);
    Q_INVOKABLE void add();

    // The page is gone: the list no longer follows the port.
    void close();

signals:
    void emptyChanged();
    void editorRequested();

private:
    void reload();

    Dependencies deps_;
    UdpTargetListModel rows_;
};

} // namespace halvex::app
