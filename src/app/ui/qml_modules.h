#pragma once

// Where the app's QML modules live: Halvex.Theme, Halvex.Widgets,
// Halvex.Navigation, Halvex.Window and Halvex.LiveViews, each built from its
// feature folder into the resources
// under qrc:/halvex/qml. An engine that loads the app's QML needs this import
// path; the modules' types register when their libraries load.

#include <QString>

class QQmlEngine;

namespace halvex::app {

QString qmlImportPath();

void addQmlImportPath(QQmlEngine& engine);

} // namespace halvex::app
