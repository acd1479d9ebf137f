// Every QML module of the app is there for an engine in every build: the
// list generated from the module declarations names each, and each imports.
// A library the linker dropped shows here as "module ... is not installed".

#include "app/screens/qml_modules.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

TEST(QmlModules, EveryModuleOfTheAppImports) {
    const QStringList uris = qmlModuleUris();
    // The shell's and the dashboard's among them: the home shell imports both.
    EXPECT_TRUE(uris.contains(QStringLiteral("Halvex.Home")));
    EXPECT_TRUE(uris.contains(QStringLiteral("Halvex.Dashboard")));
    QStringList unique = uris;
    EXPECT_EQ(unique.removeDuplicates(), 0);
    for (const QString& uri : uris) {
        QQmlEngine engine;
        addQmlImportPath(engine);
        QQmlComponent component(&engine);
        component.setData(("import QtQuick\nimport " + uri + "\nItem {}\n").toUtf8(), QUrl());
        EXPECT_TRUE(component.isReady())
            << uri.toStdString() << ": " << component.errorString().toStdString();
    }
}

} // namespace
} // namespace halvex::app
