#pragma once
// The fade overlay's look: the director shows the veil for its 1.5 s and takes it away again;
// while it is up this controller eases its image's opacity so the picture fades rather than
// blinks. A cut (a day's start, a change of view) is hidden at once and eases back into the
// new view; a closing fade eases to black and back before the level-complete panel. It runs on
// game time, so a pause holds the fade where it is.
#include "platform/Component.h"

namespace td {

class FadeVeil : public Component {
public:
    enum class Kind { Cut, Through };

    // The next showing: its curve and how long the director keeps it up. A showing that is
    // not told is a cut of 1.5 s.
    void nextShowing(Kind kind, double seconds) {
        kind_ = kind;
        seconds_ = static_cast<float>(seconds);
    }
    // The opacity `t` seconds into a showing of `seconds` (0 transparent, 1 black).
    static float opacity(Kind kind, float t, float seconds);

    void onEnable() override;
    void onDisable() override { nextShowing(Kind::Cut, kDefaultSeconds); }
    void update() override { apply(); }

private:
    void apply();
    static constexpr float kDefaultSeconds = 1.5f;
    Kind kind_ = Kind::Cut;
    float seconds_ = kDefaultSeconds;
    double shownAt_ = 0.0;
};

}  // namespace td
