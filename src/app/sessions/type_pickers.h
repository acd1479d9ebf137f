#pragma once

// The two small pickers through which the user classifies stored data:
// SelectLapTypePresenter sets or clears one stored lap's type (nine rows,
// "None" clears it), SelectSessionTypePresenter one stored session's type
// (six rows). A tap on a row writes at once through the session edits,
// even when the value is the current one, and asks the page to close; the
// close button only closes. Neither hands a result back: the lists see the
// change through the store's notifications. The rows come from the one
// table the recording start's question uses too (app/widgets/type_choices.h).
//
// Other screens open them with a lap or a session of theirs (the laps list,
// the lap insights): SessionsDestination::newLapTypePicker and
// newSessionTypePicker make the presenter, and SelectLapType.qml and
// SelectSessionType.qml of Halvex.Sessions lay it out in Navigation.showModal
// (width factor 0.5, height factor 0.75). UI thread only.

#include "library/session_store_services.h"
#include "model/fm_lap.h"
#include "model/fm_session.h"

#include <functional>

#include <QObject>
#include <QString>
#include <QVariantList>

namespace halvex::app {

using StoreServicesAccess = std::function<library::SessionStoreServices*()>;

class SelectLapTypePresenter : public QObject {
    Q_OBJECT
    // lapTypeChoiceRows(): {type, name, label, badge, iconColor, icon}.
    Q_PROPERTY(QVariantList rows READ rows CONSTANT)

public:
    SelectLapTypePresenter(StoreServicesAccess services, model::FMLap lap, QObject* parent = nullptr);

    QVariantList rows() const;
    const model::FMLap& lap() const { return lap_; }

    // Row `row` of the table: the lap's type set (or cleared), then closed.
    // A row outside the table only closes.
    Q_INVOKABLE void choose(int row);
    // The close button: nothing is edited.
    Q_INVOKABLE void close();

signals:
    void closeRequested();

private:
    StoreServicesAccess services_;
    model::FMLap lap_;
};

class SelectSessionTypePresenter : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString titleKey READ titleKey CONSTANT)
    // sessionTypeChoiceRows(): {type, name, label, badge, iconColor, icon}.
    Q_PROPERTY(QVariantList rows READ rows CONSTANT)

public:
    // `editing`: opened from a session list ("Select the type of session").
    SelectSessionTypePresenter(StoreServicesAccess services, model::FMSession session, bool editing,
                               QObject* parent = nullptr);

    QString titleKey() const;
    QVariantList rows() const;
    const model::FMSession& session() const { return session_; }

    Q_INVOKABLE void choose(int row);
    Q_INVOKABLE void close();

signals:
    void closeRequested();

private:
    StoreServicesAccess services_;
    model::FMSession session_;
    bool editing_;
};

} // namespace halvex::app
