#pragma once
// On each form hand-out zone (tag "formgive"): the form that appears on the candidate's table
// and the candidate who starts filling it in. No behaviour of its own; `playercheck` does the
// hand-out and the level director reads the same bindings to hide the forms later.
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace td {

class FormActive : public Component {
public:
    Ref<GameObject> formToactive;
    Ref<GameObject> writingAnim;
};

}  // namespace td
