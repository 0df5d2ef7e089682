#pragma once
// An object that belongs to some days only, inside a screen that every day shares: on the
// first frame it would be live on another day it switches itself off for the rest of the
// scene. The posted-ads panel carries one OK button per family of days that post, each
// closing the panel with its own day's completion step.
#include <vector>

#include "platform/Component.h"

namespace td {

class ShownOnDays : public Component {
public:
    std::vector<int> days;  // day numbers, 1-20
    void awake() override;
};

}  // namespace td
