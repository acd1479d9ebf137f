/*
 * Computes the status dot's discs, picks the help path and eases the app bar's offset, all without
 * state.
 */
#include "app/live_views/status_view_rules.h"

#include "app/widgets/loading_circle_math.h"

#include <algorithm>
#include <cmath>

namespace halvex::app {

std::array<StatusDisc, 3> liveStatusDiscs(double size, double t) {
    // std::clamp would pass a NaN through, so it is read as 0 first. At t = 0.25 the fade is 0.75.
    const double fade = 1.0 - std::clamp(std::isnan(t) ? 0.0 : t, 0.0, 1.0);
    return {{{10.0 * size, 0.8}, {15.0 * size, fade}, {20.0 * size, fade}}};
}

std::string_view waitingForDataHelpPath(model::GameId game) {
    switch (game) {
    case model::GameId::f125:
        return "help/connect-f1-25";
    case model::GameId::projectMotorRacing:
        return "help/connect-project-motor-racing";
    case model::GameId::forzaMotorsport:
    case model::GameId::forzaHorizon5:
    case model::GameId::lmu:
        break;
    }
    return "help/connect";
}

double slidingAppBarOffset(double value) {
    // The negated test also sends NaN to 0, so the curve only sees values strictly between 0 and
    // 1.
    if (!(value > 0.0)) {
        return 0.0;
    }
    if (value >= 1.0) {
        return -1.0;
    }
    return -cubicBezierEasing(0.4, 0.0, 0.2, 1.0, value);
}

} // namespace halvex::app
