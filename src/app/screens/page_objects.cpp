/*
 * Keeps presenters alive for the objects that show them. When an owner is destroyed, its page's
 * close function runs at once, but the page itself is deleted later from the event loop of
 * context_.
 */
#include "app/screens/page_objects.h"

#include <utility>

#include <QQmlEngine>

namespace halvex::app {

struct PageObjects::Page {
    // In this order, so that the presenter goes first.
    std::vector<std::shared_ptr<void>> over;
    std::unique_ptr<QObject> presenter;
    std::function<void()> close;
    QMetaObject::Connection ownerGone;
    bool gone = false;

    // Stops a later destroyed signal from reaching a page that no longer exists.
    ~Page() { QObject::disconnect(ownerGone); }
};

PageObjects::PageObjects(QObject& context)
    : context_(context) {}

PageObjects::~PageObjects() {
    pages_.clear();
}

QObject* PageObjects::keep(QObject& owner, std::unique_ptr<QObject> presenter, std::function<void()> close,
                           std::vector<std::shared_ptr<void>> over) {
    // The page holds it; this object owns it.
    QQmlEngine::setObjectOwnership(presenter.get(), QQmlEngine::CppOwnership);
    auto page = std::make_unique<Page>();
    page->over = std::move(over);
    page->presenter = std::move(presenter);
    page->close = std::move(close);
    // Stays valid when pages_ grows, because the vector moves the unique_ptrs and not the pages.
    Page* kept = page.get();
    page->ownerGone = QObject::connect(&owner, &QObject::destroyed, &context_, [this, kept] { gone(kept); });
    pages_.push_back(std::move(page));
    return kept->presenter.get();
}

void PageObjects::gone(Page* page) {
    if (page->close) {
        page->close();
    }
    page->gone = true;
    // Queued because the owner is still being destroyed and its children may still use the
    // presenter.
    QMetaObject::invokeMethod(
        &context_, [this] { releaseGone(); }, Qt::QueuedConnection);
}

void PageObjects::releaseGone() {
    std::erase_if(pages_, [](const auto& page) { return page->gone; });
}

void PageObjects::closeAll() {
    for (const auto& page : pages_) {
        if (page->close) {
            page->close();
        }
    }
    // Pages whose owner still lives are closed but kept.
    releaseGone();
}

} // namespace halvex::app
