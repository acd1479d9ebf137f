/*
 * Gives a QML engine the resource path the app's modules are imported from, and turns the
 * generated module table into a list of URIs.
 */
#include "app/screens/qml_modules.h"

#include "app/screens/qml_module_list.h"

#include <QQmlEngine>

namespace halvex::app {

QString qmlImportPath() {
    return QStringLiteral("qrc:/halvex/qml");
}

QStringList qmlModuleUris() {
    QStringList uris;
    for (const QmlModuleEntry& module : qmlModules()) {
        uris << QString::fromLatin1(module.uri);
    }
    return uris;
}

void addQmlImportPath(QQmlEngine& engine) {
    engine.addImportPath(qmlImportPath());
}

} // namespace halvex::app
