#pragma once

// What a screen object makes for each page the shell builds (a presenter
// and the ports it was made over), kept until the page's item goes. Then
// the page's close runs at once (its timers stop) and the objects are
// released on the next turn of the event loop, so that bindings torn down
// with the item still find them; the presenter goes before what it was made
// over. Main thread only.

#include <functional>
#include <memory>
#include <vector>

#include <QObject>

namespace halvex::app {

class PageObjects {
public:
    // The queued releases are delivered through `context`'s thread and stop
    // with it.
    explicit PageObjects(QObject& context);
    ~PageObjects();
    PageObjects(const PageObjects&) = delete;
    PageObjects& operator=(const PageObjects&) = delete;

    // Keeps `presenter` (owned by C++, never by QML) and `over` until `owner`
    // is destroyed; returns the presenter.
    QObject* keep(QObject& owner, std::unique_ptr<QObject> presenter, std::function<void()> close = {},
                  std::vector<std::shared_ptr<void>> over = {});

    // The program ends: every page's close runs; pages already gone are
    // released now.
    void closeAll();

private:
    struct Page;

    void gone(Page* page);
    void releaseGone();

    QObject& context_;
    std::vector<std::unique_ptr<Page>> pages_;
};

} // namespace halvex::app
