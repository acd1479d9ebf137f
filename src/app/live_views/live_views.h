#pragma once

// "LiveViews" in QML: what the live views' QML files look up: the waiting
// view's help page and the sliding app bar's offset.

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace halvex::app {

class LiveViews : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit LiveViews(QObject* parent = nullptr);

    // The game's connection help page on the product's web site (the build
    // setting HALVEX_WEBSITE_URL). An index outside the games reads as Forza
    // Motorsport, whose page is the general one.
    Q_INVOKABLE QUrl helpPageUrl(int game) const;
    // The bar's offset as a fraction of its height at the controller value.
    Q_INVOKABLE double slidingAppBarOffset(double value) const;
};

} // namespace halvex::app
