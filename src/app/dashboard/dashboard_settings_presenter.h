#pragma once

// The dashboard settings sheet: the reference lap (best or last lap of the
// session, stored in "referenceLap" at once) and the faces: the built-in one
// and the user's custom layouts, each selectable, custom ones editable and
// deletable, and a new layout added. Choosing a face writes
// "dashboardStyle" and tells the dashboard behind the sheet (styleChanged).

#include "app/dashboard/dashboard_ports.h"
#include "model/shared_preferences.h"
#include "model/text_lookup.h"

#include <QObject>
#include <QString>
#include <QVariantList>

namespace halvex::app {

class DashboardSettingsPresenter : public QObject {
    Q_OBJECT
    // One map per row: id ("default" for the built-in face), name, custom, selected.
    Q_PROPERTY(QVariantList faces READ faces NOTIFY facesChanged)
    // Whether "+" can make a custom layout: only with the custom layouts.
    Q_PROPERTY(bool canAddLayout READ canAddLayout CONSTANT)
    // "bestLap" or "lastLap".
    Q_PROPERTY(QString referenceLap READ referenceLap NOTIFY referenceLapChanged)

public:
    // `layouts` may be null: the built-in face alone, nothing to add.
    DashboardSettingsPresenter(model::SharedPreferences& settings, DashboardLayouts* layouts,
                               model::TextLookup texts, QObject* parent = nullptr);
    ~DashboardSettingsPresenter() override;

    QVariantList faces() const;
    QString referenceLap() const { return referenceLap_; }

    Q_INVOKABLE void chooseReferenceLap(const QString& name);
    Q_INVOKABLE void selectBuiltIn();
    Q_INVOKABLE void selectLayout(const QString& id);
    // "New Layout" and the number of layouts plus one.
    bool canAddLayout() const { return layouts_ != nullptr; }
    Q_INVOKABLE void addLayout();
    Q_INVOKABLE void deleteLayout(const QString& id);
    // Closes the sheet first, then makes the layout active and asks for its editor.
    Q_INVOKABLE void editLayout(const QString& id);

signals:
    void facesChanged();
    void referenceLapChanged();
    void styleChanged();
    void closeRequested();
    void editorRequested(const QString& layoutId);

private:
    model::SharedPreferences& settings_;
    DashboardLayouts* layouts_;
    model::TextLookup texts_;
    QString referenceLap_;
    int layoutsListener_ = 0;
};

} // namespace halvex::app
