/*
 * Turns the choices made on the settings sheet into writes to the shared settings and the layouts
 * object, then emits signals so that the page reads again. The rows of faces are rebuilt from both
 * on each read, so no copy of them can go stale. A change made to the layouts elsewhere arrives
 * through a listener held from construction to destruction. The layouts pointer may be null, so
 * each use of it is guarded.
 */
#include "app/dashboard/dashboard_settings_presenter.h"

#include "app/dashboard/dashboard_presenter.h"

#include <QVariantMap>

namespace halvex::app {

using model::DashboardStyle;

DashboardSettingsPresenter::DashboardSettingsPresenter(model::SharedPreferences& settings,
                                                       DashboardLayouts* layouts, model::TextLookup texts,
                                                       QObject* parent)
    : QObject(parent)
    , settings_(settings)
    , layouts_(layouts)
    , texts_(texts ? std::move(texts) : model::keyAsText()) {
    // Any stored type other than lastLap reads as "bestLap". The text is kept here because the
    // property returns this copy, which chooseReferenceLap then updates.
    referenceLap_ = settings_.referenceLap() == model::ReferenceLapType::lastLap ? QStringLiteral("lastLap")
                                                                                 : QStringLiteral("bestLap");
    if (layouts_ != nullptr) {
        // The callback captures this, so the returned token is kept for the destructor to remove
        // it.
        layoutsListener_ = layouts_->addChangeListener([this] { emit facesChanged(); });
    }
}

DashboardSettingsPresenter::~DashboardSettingsPresenter() {
    // The layouts object must still be alive here; a callback left behind would run on a destroyed
    // presenter.
    if (layouts_ != nullptr) {
        layouts_->removeChangeListener(layoutsListener_);
    }
}

QVariantList DashboardSettingsPresenter::faces() const {
    const auto style = settings_.dashboardStyle();
    QVariantList rows;
    rows.append(QVariantMap{
        {QStringLiteral("id"), QStringLiteral("default")},
        {QStringLiteral("name"), QString::fromUtf8(DashboardPresenter::kBuiltInFaceName)},
        {QStringLiteral("custom"), false},
        // Without custom layouts a stored "custom" style shows this face too.
        {QStringLiteral("selected"),
         style == DashboardStyle::modern || (layouts_ == nullptr && style == DashboardStyle::custom)}});
    if (layouts_ == nullptr) {
        return rows;
    }
    // A custom row needs both the custom style and the active id. With the modern style and layout
    // "a" active, only the built-in row is selected.
    const auto active = layouts_->activeLayoutId();
    for (const auto& layout : layouts_->layouts()) {
        rows.append(QVariantMap{
            {QStringLiteral("id"), QString::fromStdString(layout.id)},
            {QStringLiteral("name"), QString::fromStdString(layout.name)},
            {QStringLiteral("custom"), true},
            {QStringLiteral("selected"), style == DashboardStyle::custom && active == layout.id}});
    }
    return rows;
}

void DashboardSettingsPresenter::chooseReferenceLap(const QString& name) {
    // Any name but "lastLap" stores bestLap, including an unknown or empty one.
    const auto type = name == QStringLiteral("lastLap") ? model::ReferenceLapType::lastLap
                                                        : model::ReferenceLapType::bestLap;
    settings_.setReferenceLap(type);
    referenceLap_ =
        type == model::ReferenceLapType::lastLap ? QStringLiteral("lastLap") : QStringLiteral("bestLap");
    emit referenceLapChanged();
}

// The active layout is left as it is; the change of style alone moves the selection to the
// built-in row.
void DashboardSettingsPresenter::selectBuiltIn() {
    settings_.setDashboardStyle(DashboardStyle::modern);
    emit styleChanged();
    emit facesChanged();
}

void DashboardSettingsPresenter::selectLayout(const QString& id) {
    // The style is stored first, so if the layouts report the change during setActiveLayout,
    // faces() already sees the custom style.
    settings_.setDashboardStyle(DashboardStyle::custom);
    if (layouts_ != nullptr) {
        layouts_->setActiveLayout(id.toStdString());
    }
    emit styleChanged();
    emit facesChanged();
}

void DashboardSettingsPresenter::addLayout() {
    if (layouts_ == nullptr) {
        return;
    }
    // Counted before the new layout exists: with two layouts, the new name ends in 3.
    const auto count = layouts_->layouts().size();
    layouts_->createLayout(texts_("newLayoutName", {}) + " " + std::to_string(count + 1));
    settings_.setDashboardStyle(DashboardStyle::custom);
    emit styleChanged();
    emit facesChanged();
}

void DashboardSettingsPresenter::deleteLayout(const QString& id) {
    if (layouts_ == nullptr) {
        return;
    }
    layouts_->deleteLayout(id.toStdString());
    emit styleChanged();
    emit facesChanged();
}

void DashboardSettingsPresenter::editLayout(const QString& id) {
    emit closeRequested();
    if (layouts_ != nullptr) {
        layouts_->setActiveLayout(id.toStdString());
    }
    settings_.setDashboardStyle(DashboardStyle::custom);
    emit styleChanged();
    // Comes last, so a directly connected handler finds the layout active and the custom style
    // stored.
    emit editorRequested(id);
}

} // namespace halvex::app
