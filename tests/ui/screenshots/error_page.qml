import QtQuick
import Halvex.Window

// The page that stands in for a screen that failed to build.
ErrorPage {
    width: 640
    height: 400
}
