#pragma once
// The objective line of the HUD: remembers the last objective a day's panel put before the
// player (any live text whose identifier names an objective, or that stands beside a
// panel's heading "Objective"), so that it stays readable while
// the player walks. It only reads: it sets no text and calls no step, so the days run as they
// did; the window draws the line while the walking controls are shown.
#include <string>
#include <vector>

#include "platform/Component.h"

namespace td {

class GameObject;
class Text;

class ObjectiveBoard : public Component {
public:
    // The objective as the player last read it (in the player's language), or empty.
    const std::string& objective() const { return objective_; }
    // Whether the line is to be shown now: an objective is known, the panel that states it is
    // closed, and the player walks.
    bool showing() const;

    void start() override;
    void lateUpdate() override;

private:
    std::vector<GameObject*> sources_;
    GameObject* walkingControls_ = nullptr;
    std::string objective_;
    bool panelUp_ = false;
};

}  // namespace td
