#pragma once
// On each door the aiming cross can operate: whether it is open. `mousetoscreen` reads and
// writes it.
#include "platform/Component.h"

namespace td {

class doorButtons : public Component {
public:
    bool doorOpen = false;
};

}  // namespace td
