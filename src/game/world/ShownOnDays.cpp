/*
 * On awake the day, one more than the saved level number, is looked up in the list: a saved 0 is
 * day 1, and an empty list hides the object on every day.
 */
#include "game/world/ShownOnDays.h"

#include <algorithm>

#include "game/state/SavedKeys.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"

namespace td {

TD_COMPONENT(ShownOnDays) { cls.field("days", &ShownOnDays::days); }

void ShownOnDays::awake() {
    const int today = saved::read(engine().store(), saved::levelNo) + 1;
    if (std::find(days.begin(), days.end(), today) == days.end()) object().setActive(false);
}

}  // namespace td
