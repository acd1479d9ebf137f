/*
 * Answers QML's questions about where a page opens by walking up the parent items, reading the
 * context's window and handing its size to placeModal.
 */
#include "app/navigation/navigation_support.h"

#include "app/navigation/modal_placement.h"

#include <limits>

#include <QQuickWindow>

namespace halvex::app {

NavigationSupport::NavigationSupport(QObject* parent)
    : QObject(parent) {}

QQuickItem* NavigationSupport::nearestNavigator(QQuickItem* context) const {
    for (QQuickItem* item = context; item != nullptr; item = item->parentItem()) {
        // inherits() goes by class name and covers base classes, so a QML type built on StackView
        // matches too.
        if (item->inherits("QQuickStackView")) {
            return item;
        }
    }
    return nullptr;
}

QQuickItem* NavigationSupport::windowItem(QQuickItem* context) const {
    if (context == nullptr || context->window() == nullptr) {
        return nullptr;
    }
    return context->window()->contentItem();
}

QVariantMap NavigationSupport::placement(QQuickItem* context, double widthFactor,
                                         const QVariant& heightFactor) const {
    // Without a window the size stays NaN, which placeModal answers with a dialog and not a bottom
    // sheet.
    QSizeF window(std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN());
    if (context != nullptr && context->window() != nullptr) {
        window = context->window()->size();
    }
    std::optional<double> height;
    if (heightFactor.isValid() && !heightFactor.isNull()) {
        height = heightFactor.toDouble();
    }
    const auto placed = placeModal(window, widthFactor, height);
    return {{"dialog", placed.dialog}, {"inset", placed.inset},        {"x", placed.page.x()},
            {"y", placed.page.y()},    {"width", placed.page.width()}, {"height", placed.page.height()}};
}

} // namespace halvex::app
