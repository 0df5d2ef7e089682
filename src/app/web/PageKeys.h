#pragma once
// The page's keys (KeyboardEvent.code, the key's place whatever the layout) as the game's, and
// the walking keys held down now as the stick.
#include <string>
#include <vector>

#include "app/desktop/GameInput.h"

namespace td {

GameKey pageKey(const std::string& code, bool ctrl, bool shift);

class PageKeys {
public:
    void down(const std::string& code);
    void up(const std::string& code);
    void clear() { held_.clear(); }
    // The push of the walking keys held down (not yet clamped).
    Vec2 stick() const;

private:
    std::vector<std::string> held_;
};

}  // namespace td
