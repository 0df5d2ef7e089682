#pragma once
// A small controller that lets a button of the scene data choose a language directly. It
// only selects: saving the choice and refreshing the menu's own labels is the menu's work.
#include "platform/Component.h"

namespace td {

class GameManager : public Component {
public:
    void SelectLanguage(int language);
};

}  // namespace td
