#include "app/theme/bundled_fonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QLoggingCategory>

namespace halvex::app {
namespace {

Q_LOGGING_CATEGORY(lcFonts, "halvex.ui")

const QString kFontFolder = QStringLiteral(":/halvex/fonts");

} // namespace

void registerBundledFonts() {
    static const bool registered = [] {
        const auto files = QDir(kFontFolder).entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name);
        if (files.isEmpty()) {
            qCWarning(lcFonts) << "[Theme] No bundled fonts in" << kFontFolder;
        }
        for (const auto& file : files) {
            if (QFontDatabase::addApplicationFont(kFontFolder + '/' + file) < 0) {
                qCWarning(lcFonts) << "[Theme] Cannot load the bundled font" << file;
            }
        }
        return true;
    }();
    (void)registered;
}

QString bundledFaceReadexPro() {
    return QStringLiteral("Readex Pro");
}

QString bundledFaceNotoSans() {
    return QStringLiteral("Noto Sans");
}

} // namespace halvex::app
