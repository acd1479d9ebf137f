#pragma once

// What a panel's content binds to, one per panel for the screen's whole
// life (panel boxes come and go; this stays): the panel's row of the table
// (its title, refresh id and design size), whether its content is built at
// all (else the box is empty), and a count that rises each time the ticker
// announces the panel's refresh id, so that a content item rebuilds only
// then:
//
//     DeltaBarPanel { panel: content; readonly property int tick: panel.refreshCount }
//
// Main thread only.

#include "overlay/overlay_panels.h"

#include <QObject>
#include <QString>

namespace halvex::app {

class OverlayPanelContent final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString positionKey READ positionKey CONSTANT)
    Q_PROPERTY(QString refreshId READ refreshId CONSTANT)
    Q_PROPERTY(QString titleKey READ titleKey CONSTANT)
    Q_PROPERTY(double designWidth READ designWidth CONSTANT)
    Q_PROPERTY(double designHeight READ designHeight CONSTANT)
    Q_PROPERTY(bool built READ built NOTIFY builtChanged)
    Q_PROPERTY(int refreshCount READ refreshCount NOTIFY refreshed)

public:
    OverlayPanelContent(const overlay::OverlayPanel& panel, QObject* parent);

    const overlay::OverlayPanel& panel() const { return panel_; }
    QString positionKey() const;
    const QString& refreshId() const { return refreshId_; }
    QString titleKey() const;
    double designWidth() const { return panel_.reference.width; }
    double designHeight() const { return panel_.reference.height; }
    bool built() const { return built_; }
    int refreshCount() const { return refreshCount_; }

    // The screen's rebuild of the content: whether it is built now.
    void rebuild(bool built);
    // The ticker announced the panel's refresh id.
    void refresh(bool built);

signals:
    void builtChanged(bool built);
    void refreshed();

private:
    const overlay::OverlayPanel& panel_;
    // Compared with every id the ticker announces.
    QString refreshId_;
    bool built_ = false;
    int refreshCount_ = 0;
};

} // namespace halvex::app
