/*
 * Keeps a copy of the port's profiles and active selection and presents it as rows. Each action
 * passes its request to the port or the editor's choice; those that change the port then call
 * reload, which is also connected to the port's changed signal. Ids from the page are looked up in
 * the copied list first, so an id no longer there does nothing.
 */
#include "app/shift_profiles/shift_lights_presenter.h"

#include <algorithm>
#include <stdexcept>

#include <QVariantMap>

namespace halvex::app {

ShiftLightsPresenter::ShiftLightsPresenter(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , deps_(std::move(dependencies)) {
    if (deps_.port == nullptr || !deps_.chooseForEditor) {
        throw std::invalid_argument("the shift-lights settings need their port and the editor's choice");
    }
    connect(deps_.port, &ShiftProfilesPort::changed, this, &ShiftLightsPresenter::reload);
    reload();
}

void ShiftLightsPresenter::reload() {
    if (closed_) {
        return;
    }
    // Without an answer the previous rows and loading_ stay, while the selection below is still
    // refreshed.
    if (auto read = deps_.port->profiles()) {
        // Filtered before the copy is kept, so listed() cannot find a profile pending deletion
        // either.
        std::erase_if(*read, [this](const auto& profile) { return deps_.port->pendingDeletion(profile); });
        profiles_ = std::move(*read);
        loading_ = false;
    }
    active_ = deps_.port->active();
    emit changed();
}

QString ShiftLightsPresenter::activeName() const {
    return active_ ? QString::fromStdString(active_->name) : QString();
}

QVariantList ShiftLightsPresenter::rows() const {
    QVariantList rows;
    rows.reserve(static_cast<qsizetype>(profiles_.size()));
    for (const auto& profile : profiles_) {
        rows.append(QVariantMap{
            {QStringLiteral("id"), QString::fromStdString(profile.id.toHex())},
            {QStringLiteral("name"), QString::fromStdString(profile.name)},
            {QStringLiteral("active"), active_.has_value() && active_->id == profile.id},
        });
    }
    return rows;
}

// Points into profiles_, so the result holds only until the next reload.
const model::ShiftProfile* ShiftLightsPresenter::listed(const QString& id) const {
    const std::string hex = id.toStdString();
    const auto it =
        std::find_if(profiles_.begin(), profiles_.end(), [&](const auto& p) { return p.id.toHex() == hex; });
    return it != profiles_.end() ? &*it : nullptr;
}

void ShiftLightsPresenter::chooseAutomatic() {
    if (!closed_) {
        deps_.port->select(std::nullopt);
        reload();
    }
}

void ShiftLightsPresenter::choose(const QString& id) {
    if (const auto* profile = closed_ ? nullptr : listed(id)) {
        deps_.port->select(*profile);
        reload();
    }
}

void ShiftLightsPresenter::add() {
    if (!closed_) {
        deps_.chooseForEditor(std::nullopt);
        emit editorRequested();
    }
}

void ShiftLightsPresenter::edit(const QString& id) {
    if (const auto* profile = closed_ ? nullptr : listed(id)) {
        deps_.chooseForEditor(*profile);
        emit editorRequested();
    }
}

void ShiftLightsPresenter::remove(const QString& id) {
    if (const auto* profile = closed_ ? nullptr : listed(id)) {
        // Copied because a changed signal during deleteUndoable would run reload and replace the
        // list the pointer leads into.
        const model::ShiftProfile gone = *profile;
        deps_.port->deleteUndoable(gone);
        reload();
    }
}

void ShiftLightsPresenter::close() {
    // Nothing resets this; the signal stays connected, but reload returns at once.
    closed_ = true;
}

} // namespace halvex::app
