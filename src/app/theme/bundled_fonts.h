#pragma once

// The text faces that ship inside the program (Readex Pro, Noto Sans and the
// overlay's display face, Ferrite Core DX, registered under the family name
// "Nasalization" that the overlay's panels use; all under the SIL Open Font
// License; fonts/ holds the files and their licences). Nothing is fetched at
// run time.
//
// Neither face has CJK glyphs. Chinese texts take theirs from a system face
// with Simplified Chinese forms: Noto Sans CJK SC (Debian's fonts-noto-cjk, a
// dependency in tools/install-deps) or, where that is missing, one of the
// faces Windows and macOS carry; it is made the substitute of both bundled
// faces, so that Qt's font merging draws the glyphs they lack with it.

#include <QString>

namespace halvex::app {

// Adds every bundled face to the application's font database and sets the CJK
// face as their substitute, once per process; later calls do nothing. Needs a
// QGuiApplication.
void registerBundledFonts();

// The installed face that Chinese texts are drawn with; empty when the system
// has none of them (Chinese then shows as boxes; a warning says so).
QString cjkFallbackFace();

QString bundledFaceReadexPro();
QString bundledFaceNotoSans();
// The overlay's display face (gear, speed and rpm of the mini dashboard).
QString bundledFaceNasalization();

} // namespace halvex::app
