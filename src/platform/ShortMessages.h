#pragma once
// Short on-screen messages (a "toast"): a text shown for some seconds over the game.
#include <string_view>

namespace td {

class ShortMessages {
public:
    virtual ~ShortMessages() = default;
    virtual void show(std::string_view text, double seconds) = 0;
};

}  // namespace td
