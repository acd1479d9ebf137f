/*
 * Passes text to Qt's clipboard, looked up at each call and not held; without a clipboard the text
 * is dropped silently.
 */
#include "app/session_insights/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace halvex::app {

namespace {

class SystemClipboard final : public Clipboard {
public:
    void setText(const QString& text) override {
        if (auto* clipboard = QGuiApplication::clipboard()) {
            clipboard->setText(text);
        }
    }
};

} // namespace

std::unique_ptr<Clipboard> systemClipboard() {
    return std::make_unique<SystemClipboard>();
}

} // namespace halvex::app
