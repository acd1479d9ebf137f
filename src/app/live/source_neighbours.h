#pragma once

// The telemetry source's neighbours that own sockets, shared memory or a
// process of their own: auto-detection on every game's port, the Le Mans
// Ultimate shared-memory poll and the overlay process with its back-channel.
// Each has a null implementation, which the source uses until the real one
// is wired in; the nulls make no socket, poll nothing and run no overlay.

namespace halvex::app {

// Listening on every game's port at once until a datagram names the game.
class AutoDetectListener {
public:
    virtual ~AutoDetectListener() = default;
    // Closes the auto-detect sockets and stops the shared-memory probe.
    virtual void closeSockets() = 0;
    // Starts listening on every game's port. False when no socket could be
    // made: the source then opens the active game's own socket.
    virtual bool startListening() = 0;
};

// The Le Mans Ultimate source, which has no socket.
class LmuPoll {
public:
    virtual ~LmuPoll() = default;
    virtual void startPoll() = 0;
    virtual void stopPoll() = 0;
    // Cancels the poll timer and the shared-memory probe timer.
    virtual void cancelTimers() = 0;
};

// The overlay process and the requests it writes back.
class OverlayProcessLink {
public:
    virtual ~OverlayProcessLink() = default;
    // Whether the overlay process runs; a held overlay snapshot is sent only then.
    virtual bool overlayProcessRunning() const = 0;
    virtual void startBackChannel() = 0;
    // Cancels the back-channel poll timer and its race-on subscription.
    virtual void cancelBackChannel() = 0;
};

struct NullAutoDetectListener final : AutoDetectListener {
    void closeSockets() override {}
    bool startListening() override { return false; }
};

struct NullLmuPoll final : LmuPoll {
    void startPoll() override {}
    void stopPoll() override {}
    void cancelTimers() override {}
};

struct NullOverlayProcessLink final : OverlayProcessLink {
    bool overlayProcessRunning() const override { return false; }
    void startBackChannel() override {}
    void cancelBackChannel() override {}
};

} // namespace halvex::app
