#pragma once

// Whether every visible text of a drawn window fits where it is painted: for
// each Text (and Label) item, what its text needs against its box, and its
// painted line against the clip of the items around it and the window.
//
// A text misfits when
//   - it does not elide and its content is wider than its box (less its
//     padding): it paints over what is beside it;
//   - it elides and is cut (`truncated`), unless it is one of the few texts
//     meant to elide (kMeantToElide in the source, each with its reason);
//   - its painted line is partly outside a clipping item around it or the
//     window, across its width. A text wholly outside is not shown and not
//     reported; a sideways-scrolling Flickable's content is meant to pass
//     the Flickable's edges and the window's, and a text's height is not
//     checked.

#include <QString>
#include <QStringList>

class QQuickWindow;

namespace halvex::app::testing {

// One line per misfit: the text, what it needs and what it has, and the QML
// file that declares it, e.g.
// `"Rundenzeit" needs 84.0 px, has 60.0 px (Text in LapRow.qml)`.
QStringList textsThatDoNotFit(QQuickWindow& window);

} // namespace halvex::app::testing
