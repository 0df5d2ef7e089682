#pragma once
// A stand-in for the level director in world tests: it offers the director's steps that the
// world calls and writes down each call. It is registered under its own class name and made
// the "LevelControl" instance, so it never collides with the real director's class.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Engine.h"

namespace td::test {

class DirectorStandIn : public Component {
public:
    std::vector<std::string> calls;
    void awake() override { engine().setInstance("LevelControl", this); }

    template <std::size_t N>
    void record();
};

// Every director step a world controller may call.
inline constexpr const char* kDirectorSteps[] = {
    "Level1ConrolDisActive",  "Level3ConrolDisActive",
    "Level13ConrolDisActive", "Level17ConrolDisActive",
    "Level4ConrolDisActive",  "Level6ConrolDisActive",
    "Level18ConrolDisActive", "bossSittingView",
    "bossSittingView12",      "bossSittingView13",
    "bossSittingView16",      "bossSittingView17",
    "bossSittingView20",      "Level16Shopping",
    "Level9HRControl",        "CgInstructionStart",
    "CgSittingStart",         "bossSittingViewDev",
    "bossSittingViewLvl9",    "bossSittingViewLvl8",
    "DevInstructionStart",    "DevSittingStart",
    "FormDistributionDone",   "FormDistributionDoneDev",
    "FormDistributionDoneQA", "CamOnFront",
    "DepartmentWiseCamOn",    "DoorSound",
};

template <std::size_t N>
void DirectorStandIn::record() {
    calls.emplace_back(kDirectorSteps[N]);
}

}  // namespace td::test
