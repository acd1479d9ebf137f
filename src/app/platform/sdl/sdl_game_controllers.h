#pragma once

// The controller services over SDL2's joystick and game-controller API, on
// every platform.
//
// Only SDL's joystick and game-controller subsystems are started (no video,
// no audio, no signal handlers of SDL's own), with background events allowed:
// the game has the focus while the user drives. SDL keeps one event queue per
// process, so a process makes one of these (the input helper's, shared with
// everything that reads controllers).
//
// A device SDL maps as a game controller and takes for a pad is a pad; every
// other device (wheels, pedals, button boxes, unmapped pads) is a generic
// controller. Ids are SDL's joystick instance ids. The event stream does not
// end while the object lives.
//
// When SDL cannot start, every listing, subscription and pad opening throws
// GameControllerError with SDL's reason, and pumps do nothing.

#include "app/platform/game_controllers.h"

#include <memory>
#include <vector>

namespace halvex::platform {

class SdlGameControllers final : public GameControllerService, public PadService {
public:
    SdlGameControllers();
    ~SdlGameControllers() override;
    SdlGameControllers(const SdlGameControllers&) = delete;
    SdlGameControllers& operator=(const SdlGameControllers&) = delete;

    void listControllers(std::function<void(std::vector<GameController>)> answer) override;
    std::unique_ptr<ControllerSubscription> subscribe(Subscriber subscriber) override;
    void pump() override;

    std::vector<ControllerId> connectedPads() override;
    std::unique_ptr<PadReader> openPad(ControllerId pad) override;

    struct State;

private:
    std::shared_ptr<State> state_;
};

} // namespace halvex::platform
