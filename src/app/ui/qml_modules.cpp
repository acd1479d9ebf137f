#include "app/ui/qml_modules.h"

#include "app/live_views/live_views.h"
#include "app/navigation/navigation_support.h"
#include "app/theme/theme_provider.h"
#include "app/widgets/session_labels.h"

#include <QQmlEngine>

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
    engine.addImportPath(qmlImportPath());
}

} // namespace halvex::app
