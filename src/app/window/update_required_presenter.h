#pragma once

// The update-required page: shown over the loading screen when this build
// is older than the oldest one the service still accepts. It cannot be left:
// going back (the back key, Escape) is taken and changes nothing, and no
// other page of the start replaces it. Its one button starts the update
// where the platform has a way to; on the desktop, where new builds come
// through the self-updater, it has no action.

#include <functional>

#include <QObject>

namespace halvex::app {

class UpdateRequiredPresenter : public QObject {
    Q_OBJECT
    // Whether the button does anything here.
    Q_PROPERTY(bool canUpdate READ canUpdate CONSTANT)

public:
    // Null: the button has no action (the desktop).
    explicit UpdateRequiredPresenter(std::function<void()> startUpdate = {}, QObject* parent = nullptr);

    bool canUpdate() const { return static_cast<bool>(startUpdate_); }

    // The button.
    Q_INVOKABLE void update();
    // A request to go back: always taken, the page stays.
    Q_INVOKABLE bool handleBack() { return true; }

private:
    std::function<void()> startUpdate_;
};

} // namespace halvex::app
