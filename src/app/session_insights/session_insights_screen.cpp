/*
 * Turns hexadecimal session ids into page objects or into a request for the modal route, refusing
 * malformed ids both ways. For the modal only the route goes to the shell, while the id waits in
 * modalSession_ to be read back. After close() the two ways answer null and false.
 */
#include "app/session_insights/session_insights_screen.h"

#include "model/object_id.h"

#include <stdexcept>
#include <utility>

namespace halvex::app {

SessionInsightsScreen::SessionInsightsScreen(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , deps_(std::move(dependencies)) {
    if (!deps_.makePage) {
        throw std::invalid_argument("the session insights screen needs its page factory");
    }
}

SessionInsightsScreen::~SessionInsightsScreen() {
    close();
}

QObject* SessionInsightsScreen::newPage(QObject* owner, const QString& sessionId, bool modal) {
    const auto id = model::ObjectId::fromHex(sessionId.toStdString());
    if (closed_ || owner == nullptr || !id) {
        return nullptr;
    }
    auto page = deps_.makePage(SessionInsightsEntry{.sessionId = *id, .modal = modal});
    if (!page) {
        return nullptr;
    }
    auto* made = page.get();
    return pages_.keep(*owner, std::move(page), [made] { made->close(); });
}

bool SessionInsightsScreen::openSessionInsights(const QString& sessionId) {
    if (closed_ || !deps_.openModal || !model::ObjectId::fromHex(sessionId.toStdString())) {
        return false;
    }
    // Stored first, because the page may ask for modalSession() while openModal is still running.
    modalSession_ = sessionId;
    return deps_.openModal(kRoute);
}

void SessionInsightsScreen::close() {
    if (closed_) {
        return;
    }
    // Set before closeAll(), so a newPage() or close() called during it is turned away.
    closed_ = true;
    pages_.closeAll();
}

} // namespace halvex::app
