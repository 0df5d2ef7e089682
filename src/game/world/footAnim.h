#pragma once
// The guide arrow: its pieces (the children) light up one by one, every half second of real
// time, stay for 6.5 s and vanish together; a new pass begins every 7 s. Passes overlap, and
// an earlier pass's end hides the pieces a newer one has shown. Once the arrow is hidden its
// animation stops for good.
#include "platform/Component.h"
#include "platform/Routine.h"

namespace td {

class footAnim : public Component {
public:
    static constexpr double kPassInterval = 7.0;  // game time
    static constexpr double kPieceDelay = 0.5;    // real time
    static constexpr double kShowFor = 6.5;       // real time

    void start() override;
    void onDisable() override;
    void ArrowAgain();

private:
    Routine onePass();
};

}  // namespace td
