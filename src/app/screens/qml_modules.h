#pragma once

// Where the app's QML modules live: each module declared with
// halvex_add_qml_module (cmake/HalvexQml.cmake) is built from its feature
// folder into the resources under qrc:/halvex/qml and linked into the app
// (qml_module_list.h). An engine that loads the app's QML needs this import
// path; the modules' types register when their libraries load.

#include <QString>
#include <QStringList>

class QQmlEngine;

namespace halvex::app {

QString qmlImportPath();

// The URI of every module ("Halvex.Theme", ...), in declaration order.
QStringList qmlModuleUris();

void addQmlImportPath(QQmlEngine& engine);

} // namespace halvex::app
