#include "app/ui/qml_modules.h"

#include "app/live_views/live_views.h"
#include "app/navigation/navigation_support.h"
#include "app/theme/theme_provider.h"
#include "app/widgets/session_labels.h"

#include <QQmlEngine>

// Halvex.Window has no C++ type of its own; its generated registration keeps it linked.
void qml_register_types_Halvex_Window();

namespace halvex::app {

QString qmlImportPath() {
    return QStringLiteral("qrc:/halvex/qml");
}

void addQmlImportPath(QQmlEngine& engine) {
    // Naming one type of each module keeps its library linked even where the
    // linker drops libraries nothing calls into.
    (void)ThemeProvider::staticMetaObject.className();
    (void)SessionLabels::staticMetaObject.className();
    (void)NavigationSupport::staticMetaObject.className();
    (void)LiveViews::staticMetaObject.className();
    // Read through volatile, so that an optimising build keeps the reference.
    static void (*volatile window)() = &qml_register_types_Halvex_Window;
    (void)window;
    engine.addImportPath(qmlImportPath());
}

} // namespace halvex::app
