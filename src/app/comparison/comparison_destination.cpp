/*
 * Keeps one current comparison page, a presenter with the store port it reads through, and parks
 * replaced or closed pages in a list until the event loop turns. Opening builds the new page
 * completely, retires the old one and then signals; closing retires without a successor. Retiring
 * closes the presenter at once, while a queued call frees it later.
 */
#include "app/comparison/comparison_destination.h"

#include "model/fm_session.h"
#include "model/required.h"

#include <utility>

#include <QQmlEngine>

namespace halvex::app {

ComparisonDestination::ComparisonDestination(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , deps_(std::move(dependencies)) {
    model::required(deps_.runner, "ComparisonDestination", "the analysis runner");
    model::required(deps_.settings, "ComparisonDestination", "settings");
    model::required(deps_.clock.get(), "ComparisonDestination", "the clock");
    model::required(deps_.reporter.get(), "ComparisonDestination", "the crash reporter");
}

ComparisonDestination::~ComparisonDestination() {
    shutdown();
}

void ComparisonDestination::openComparison(const model::FMLap& lap1, const model::FMLap& lap2,
                                           const std::optional<CommunityLapMetadata>& metadata) {
    if (shutDown_) {
        return;
    }
    ComparisonEntry entry{
        .lap1 = lap1, .lap2 = lap2, .sessionGame = std::nullopt, .sharedLapMetadata = metadata};
    if (lap1.session && lap1.session->session) {
        entry.sessionGame = lap1.session->session->gameId();
    }
    const bool wasOpen = pageOpen();
    Page page;
    page.store = deps_.store ? deps_.store() : nullptr;
    // The port sits on the heap, so its address holds when the Page is moved and the presenter can
    // keep the raw pointer.
    page.presenter =
        std::make_unique<ComparisonPresenter>(ComparisonPresenter::Dependencies{.runner = deps_.runner,
                                                                                .settings = deps_.settings,
                                                                                .clock = deps_.clock,
                                                                                .reporter = deps_.reporter,
                                                                                .store = page.store.get(),
                                                                                .load = deps_.load},
                                              std::move(entry));
    // The page holds it; this object owns it.
    QQmlEngine::setObjectOwnership(page.presenter.get(), QQmlEngine::CppOwnership);
    if (page_.presenter) {
        // Moving the old page out first matters: assigning over a live page would free its store
        // before its presenter.
        retire(std::move(page_));
    }
    page_ = std::move(page);
    emit presenterChanged();
    if (!wasOpen) {
        emit pageOpenChanged();
    }
}

void ComparisonDestination::close() {
    if (!page_.presenter) {
        return;
    }
    retire(std::move(page_));
    // Done before the signals, so a handler of either one already reads a closed page and a null
    // presenter.
    page_ = {};
    // The page's items go first; its presenter after them.
    emit pageOpenChanged();
    emit presenterChanged();
}

void ComparisonDestination::shutdown() {
    // Set for good, so a later openComparison returns at once. The presenters are closed below but
    // not freed.
    shutDown_ = true;
    if (page_.presenter) {
        page_.presenter->close();
    }
    for (const auto& page : retired_) {
        page.presenter->close();
    }
}

void ComparisonDestination::retire(Page page) {
    page.presenter->close();
    retired_.push_back(std::move(page));
    // Several pages retired in one turn queue several calls; the first frees them all and the
    // others find an empty list.
    QMetaObject::invokeMethod(this, &ComparisonDestination::releaseRetired, Qt::QueuedConnection);
}

void ComparisonDestination::releaseRetired() {
    // Each presenter before its store port.
    for (auto& page : retired_) {
        page.presenter.reset();
    }
    retired_.clear();
}

} // namespace halvex::app
