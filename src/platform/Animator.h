#pragma once
// An animation component: named boolean flags, integer parameters, a played state and an
// enabled switch. The game sets them; the front-end draws the character accordingly.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Component.h"

namespace td {

class Animator final : public Component {
public:
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;
    void setInteger(std::string_view name, int value);
    int getInteger(std::string_view name) const;
    void play(std::string_view state);
    const std::string& state() const { return state_; }
    double stateSince() const { return stateSince_; }  // game time the state was played

    // The engine's enabled flag doubles as the animation switch; this also records an `anim`.
    void setAnimationEnabled(bool on);

    std::string initialState = "Idle";
    std::string rig = "person";  // how the front-end draws it: person, door, arrow, ...
    void awake() override;

private:
    std::vector<std::pair<std::string, bool>> bools_;
    std::vector<std::pair<std::string, int>> ints_;
    std::string state_;
    double stateSince_ = 0.0;
};

}  // namespace td
