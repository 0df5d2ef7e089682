#include "game/world/ObjectiveBoard.h"

#include <algorithm>
#include <cctype>
#include <string_view>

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

// The heading "Objective" over a panel only names what the panel's other lines state.
constexpr std::string_view kHeading = "IDOBJECTIVE";

const LocalizedText* textOf(const GameObject& o) {
    auto* l = o.get<LocalizedText>();
    return l && o.get<Text>() ? l : nullptr;
}

}  // namespace

void ObjectiveBoard::start() {
    // Once per scene: the days' panels are all in it from the start, most of them inactive.
    auto add = [&](GameObject* o) {
        if (std::find(sources_.begin(), sources_.end(), o) == sources_.end()) sources_.push_back(o);
    };
    engine().forEachObject([&](GameObject& o) {
        const LocalizedText* l = textOf(o);
        if (&o == &object() || !l) return;
        if (l->textId != kHeading) {
            if (namesAnObjective(l->textId)) add(&o);
            return;
        }
        // Under the heading, the lines beside it are the objective, whatever their texts are called.
        if (!o.parent()) return;
        for (const auto& beside : o.parent()->children())
            if (const LocalizedText* b = textOf(*beside); b && b->textId != kHeading) add(beside.get());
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
