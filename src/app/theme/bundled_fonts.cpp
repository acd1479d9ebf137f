/*
 * Registers the font files found in the program's resources with Qt and sets up the family
 * substitutions that the screens rely on. registerBundledFonts() does this once: it adds each
 * file, maps the overlay's family name to the display font, then asks cjkFallbackFace() for a
 * Chinese face to stand behind the two text faces. Problems are logged as warnings and never stop
 * the start.
 */
#include "app/theme/bundled_fonts.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QLoggingCategory>

namespace halvex::app {
namespace {

Q_LOGGING_CATEGORY(lcFonts, "halvex.ui")

const QString kFontFolder = QStringLiteral(":/halvex/fonts");
// The start of a file name, not a whole one: a font file beginning with it becomes the display
// face.
const QString kDisplayFile = QStringLiteral("FerriteCoreDX_");

// In order of preference: Debian's and the other Linux distributions' face
// first, then those of Windows and macOS. Only Simplified Chinese variants:
// the shared Han code points are drawn differently in the Japanese ones.
const QStringList kCjkFaces{QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Source Han Sans SC"),
                            QStringLiteral("Noto Sans SC"),     QStringLiteral("Microsoft YaHei"),
                            QStringLiteral("PingFang SC"),      QStringLiteral("WenQuanYi Micro Hei")};

} // namespace

// The order of kCjkFaces decides, not that of the installed fonts: with both "Microsoft YaHei" and
// "Noto Sans SC" present, the latter is returned. Case is ignored in the comparison, and the
// spelling of the list is returned.
QString cjkFallbackFace() {
    const auto installed = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
    for (const auto& face : kCjkFaces) {
        if (installed.contains(face, Qt::CaseInsensitive)) {
            return face;
        }
    }
    return {};
}

void registerBundledFonts() {
    // The initialiser of a local static runs once, even if threads call at the same time. Running
    // it again would add the fonts a second time.
    static const bool registered = [] {
        const auto files =
            QDir(kFontFolder)
                .entryList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files, QDir::Name);
        if (files.isEmpty()) {
            qCWarning(lcFonts) << "[Theme] No bundled fonts in" << kFontFolder;
        }
        for (const auto& file : files) {
            const int id = QFontDatabase::addApplicationFont(kFontFolder + '/' + file);
            // A negative id means Qt could not read the file; the remaining files are still tried.
            if (id < 0) {
                qCWarning(lcFonts) << "[Theme] Cannot load the bundled font" << file;
            } else if (file.startsWith(kDisplayFile)) {
                // The overlay's display face answers to the family its
                // panels name.
                const auto families = QFontDatabase::applicationFontFamilies(id);
                // A request for the overlay's family is answered with the first family the file
                // holds. front() needs the list not to be empty.
                if (!families.isEmpty()) {
                    QFont::insertSubstitution(bundledFaceNasalization(), families.front());
                }
            }
        }
        const auto cjk = cjkFallbackFace();
        if (cjk.isEmpty()) {
            qCWarning(lcFonts) << "[Theme] No font with Chinese glyphs is installed; looked for" << kCjkFaces;
        } else {
            // The display face is left out and gets no Chinese substitute here.
            for (const auto& face : {bundledFaceReadexPro(), bundledFaceNotoSans()}) {
                QFont::insertSubstitution(face, cjk);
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

QString bundledFaceNasalization() {
    return QStringLiteral("Nasalization");
}

} // namespace halvex::app
