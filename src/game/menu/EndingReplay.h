#pragma once
// The main menu's way back to the ending: its button shows only once the ending has been seen
// (the saved key `endingSeen`), and opens the ending so that it leads back to the menu.
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace td {

class EndingReplay : public Component {
public:
    Ref<GameObject> endingBtn;

    void start() override;
    void WatchEnding();
};

}  // namespace td
