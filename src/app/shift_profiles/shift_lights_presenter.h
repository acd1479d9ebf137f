#pragma once

// The shift-lights settings body: which profile drives the shift lights
// ("Automatic": none, the live parts work the points out themselves), and the
// stored profiles to add, edit and delete with undo. The list is read again
// whenever the port tells a change (the open, a deletion and its undo, a
// save, the selection); a profile pending deletion is left out everywhere.
// Until the first read has an answer the body is `loading`. Choosing sets the
// active profile and the setting "selectedShiftProfile" together ("" for
// Automatic). Adding or editing chooses what the editor opens with and asks
// for it (editorRequested). Main thread only.

#include "app/shift_profiles/shift_profiles_port.h"

#include <functional>
#include <optional>
#include <vector>

#include <QObject>
#include <QString>
#include <QVariantList>

namespace halvex::app {

class ShiftLightsPresenter : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool automaticActive READ automaticActive NOTIFY changed)
    // The active profile's name; empty for Automatic.
    Q_PROPERTY(QString activeName READ activeName NOTIFY changed)
    // {id, name, active}, by name: the profiles not pending deletion, which
    // are also the pull-down's entries after "Automatic".
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)

public:
    struct Dependencies {
        ShiftProfilesPort* port = nullptr; // required
        // What the next editor opens with: a stored profile, or none for a
        // new one.
        std::function<void(std::optional<model::ShiftProfile>)> chooseForEditor{}; // required
    };

    // Throws std::invalid_argument without a required dependency.
    explicit ShiftLightsPresenter(Dependencies dependencies, QObject* parent = nullptr);

    bool loading() const { return loading_; }
    bool automaticActive() const { return !active_.has_value(); }
    QString activeName() const;
    QVariantList rows() const;

    // setCurrentShiftProfile with none, or with the listed profile of `id`.
    Q_INVOKABLE void chooseAutomatic();
    Q_INVOKABLE void choose(const QString& id);
    Q_INVOKABLE void add();
    Q_INVOKABLE void edit(const QString& id);
    Q_INVOKABLE void remove(const QString& id);

    // The page goes: nothing is read any more.
    void close();

signals:
    void changed();
    void editorRequested();

private:
    void reload();
    const model::ShiftProfile* listed(const QString& id) const;

    Dependencies deps_;
    std::vector<model::ShiftProfile> profiles_;
    std::optional<model::ShiftProfile> active_;
    bool loading_ = true;
    bool closed_ = false;
};

} // namespace halvex::app
