#pragma once

// The runner's side of the channel "halvex/background_sync": its method
// "setWindowsKeepAlive" with the bool true keeps the system and the display
// awake (one request, however often it is asked for); with false, no
// argument or an argument of any other type (the text "true" included) it
// releases that request. Every such call is answered true, also when the
// system refused (that is logged). Any other method is not implemented and
// changes nothing. The request is withdrawn when the window goes, before
// the UI engine stops.

#include "app/platform/keep_awake.h"
#include "app/shell/method_channel.h"

namespace halvex::runner {

class KeepAwakeChannel {
public:
    static constexpr const char* kChannelName = "halvex/background_sync";
    static constexpr const char* kMethod = "setWindowsKeepAlive";

    // Installs the handler on `channel`; both outlive this object.
    KeepAwakeChannel(app::MethodChannel& channel, platform::KeepAwake& keepAwake);
    // Closes the channel, withdrawing a request that is held.
    ~KeepAwakeChannel();
    KeepAwakeChannel(const KeepAwakeChannel&) = delete;
    KeepAwakeChannel& operator=(const KeepAwakeChannel&) = delete;

    app::MethodReply handle(const QString& method, const QVariant& argument);
    // The window is going: the request is withdrawn and the channel closed.
    void windowDestroyed();

    bool held() const { return held_; }

private:
    app::MethodChannel& channel_;
    platform::KeepAwake& keepAwake_;
    bool held_ = false;
};

} // namespace halvex::runner
