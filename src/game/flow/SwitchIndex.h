#pragma once
// The sound and music switches keep an index: 0 on, 1 off. A touch advances it; reaching 2
// wraps to 0. What a touch did, so the caller shows the matching image (and, for music,
// stops or restarts the tune first).
namespace td {

struct SwitchTouch {
    bool turnedOff = false;  // the index left 0
    bool turnedOn = false;   // the index wrapped back to 0
};

inline SwitchTouch advanceSwitch(int& index) {
    const int old = index;
    index = old + 1;
    SwitchTouch touch;
    touch.turnedOff = old == 0;
    // A scene value beyond 1 would otherwise grow for ever and the switch never come back on.
    if (index >= 2) {
        touch.turnedOn = true;
        index = 0;
    }
    return touch;
}

}  // namespace td
