import QtQuick
// Forza Motorsport before the start line with the engine damaged: the
// starting-race inputs with Medium and 12 laps, the damage column, no fuel
// (no glow), a delta of -0.456.
TimingPanels {
    liveState: "forzaDamaged"
}
