#pragma once

// The text faces that ship inside the program (Readex Pro and Noto Sans, both
// under the SIL Open Font License; fonts/ holds the files and their licences).
// Nothing is fetched at run time.

#include <QString>

namespace halvex::app {

// Adds every bundled face to the application's font database, once per
// process; later calls do nothing. Needs a QGuiApplication.
void registerBundledFonts();

QString bundledFaceReadexPro();
QString bundledFaceNotoSans();

} // namespace halvex::app
