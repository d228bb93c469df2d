#pragma once
// Gives the mediation SDK's stand-in the game's clock and a main-thread timer (the run's
// real time, so ads load and play on while the game is paused).
class AdsBridge {
public:
    static void Connect();
};
