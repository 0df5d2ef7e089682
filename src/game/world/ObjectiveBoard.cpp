#include "game/world/ObjectiveBoard.h"

#include <algorithm>
#include <cctype>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/LocalizedText.h"
#include "platform/Registry.h"
#include "platform/Ui.h"

namespace td {

TD_COMPONENT(ObjectiveBoard) {}

namespace {

// The text tables name the days' objectives Level1Obj, level4obj2, level19Objective, ...
bool namesAnObjective(std::string id) {
    std::transform(id.begin(), id.end(), id.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return id.find("obj") != std::string::npos;
}

}  // namespace

void ObjectiveBoard::start() {
    // Once per scene: the days' panels are all in it from the start, most of them inactive.
    engine().forEachObject([&](GameObject& o) {
        if (&o == &object()) return;
        if (auto* l = o.get<LocalizedText>(); l && o.get<Text>() && namesAnObjective(l->textId)) sources_.push_back(&o);
    });
    walkingControls_ = engine().find("joystick");
}

void ObjectiveBoard::lateUpdate() {
    panelUp_ = false;
    for (GameObject* o : sources_)
        if (o->live()) {
            panelUp_ = true;
            const std::string& text = o->get<Text>()->text();
            if (!text.empty()) objective_ = text;
        }
}

bool ObjectiveBoard::showing() const {
    return !objective_.empty() && !panelUp_ && walkingControls_ && walkingControls_->live();
}

}  // namespace td
